// The scene of the reflection demo: a teapot beside a turning earth and its moon.
#pragma once

#include "programs/mirrorspin/assets.h"

namespace kv::mirrorspin {

inline constexpr kv_scalar teapot_scale = KvScalar(0.7);

struct Scene {
    kv_actor* world;
    kv_actor* camera;
    kv_actor* pivot; ///< Carries all that follows, and the frame of the environment map.
    kv_actor* teapot;
    kv_actor* earth;
    kv_actor* moon;
    kv_actor* mirror_camera; ///< Looks from the teapot toward the spheres.
    kv_angle earth_spin;
    kv_angle moon_orbit;
};

Scene MakeScene(const Assets& assets);

/// Draws what the teapot sees into its environment map.
void RenderReflection(const Scene& scene, const Assets& assets);

/// Moves the earth and the moon on by one frame.
void MoveSpheres(Scene& scene);

} // namespace kv::mirrorspin
