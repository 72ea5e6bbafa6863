// The lights of a scene. Most are carried into each model's space, so that vertices and normals need not
// be carried out of it.
#pragma once

#include <kelvane/actor.h>
#include <kelvane/library.h>

#include <array>
#include <span>

namespace kv {

/// How a light is evaluated. The tables of term routines are in this order.
enum class LightTerm : std::uint8_t { Direct, Point, PointAttenuated, Spot, SpotAttenuated };

inline constexpr std::size_t light_term_count = 5;

struct zb_active_light {
    kv_light light_data;
    LightTerm term;
    kv_scalar inv_attenuation_c;
    kv_scalar cos_outer;
    kv_scalar cos_inner;

    kv_vector3 view_position;
    kv_vector3 view_direction; ///< Towards the light.

    // In the space that the light is evaluated in.
    kv_vector3 light_position;
    kv_vector3 light_direction; ///< Towards the light. A direct light's is scaled by `inv_attenuation_c`.
    kv_vector3 half_vector;     ///< A direct light's unit vector halfway between it and the eye.
};

class LightList {
public:
    void Clear() { count_ = 0; }
    void Add(const zb_active_light& light) { lights_[count_++] = light; }

    std::span<zb_active_light> All() { return {lights_.data(), count_}; }
    std::span<const zb_active_light> All() const { return {lights_.data(), count_}; }

private:
    std::array<zb_active_light, KV_MAX_LIGHTS> lights_;
    std::size_t count_;
};

struct SceneLights {
    LightList in_model_space;
    LightList in_view_space;
    bool single_light; ///< There is one light, a direct one in model space.
};

/// The view, from inside the model that is being drawn.
struct ModelSpace {
    kv_matrix34 view_to_model;
    kv_vector3 eye; ///< Where a perspective camera is, or the direction towards a parallel one.
    kv_vector3 eye_unit;
};

/// The direction towards the viewer, as view-space lights take it.
inline constexpr kv_vector3 view_space_eye{0, 0, KV_ONE};

/// Per scene, once the view is set: takes in the enabled lights, the environment and the enabled clip planes.
/// What is not under `world`, or is not what its slot is for, is left out. False after a failure.
bool ZbSceneLightsSetup(const kv_actor& world);

/// Per model: carries the model-space lights into the space of the current model.
void ZbModelLightsTransform(const ModelSpace& space);

} // namespace kv
