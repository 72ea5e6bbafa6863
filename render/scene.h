// The open scene: the viewport, the camera, and the matrices of the actor that is being drawn.
#pragma once

#include "render/lighting/lights.h"
#include "render/render_type.h"

#include <kelvane/actor.h>
#include <kelvane/library.h>
#include <kelvane/rendering.h>

#include <array>
#include <span>

namespace kv {

/// What the `sz` of a screen vertex holds.
enum class DepthWord {
    Fraction, ///< -z / w in 1.31, for a depth buffer.
    Distance, ///< -z in 16.16, for sorting.
};

/// A model actor that may be seen, with what it has inherited.
struct ModelActor {
    kv_actor* actor;
    kv_model* model;
    kv_material* material;
    kv_order_table* order_table; ///< Null for a renderer without ordering tables.
    std::uint8_t style;
    std::int32_t on_screen; ///< `KV_ONSCREEN_*`.
};

/// How a scene knows the renderer that opened it. Each renderer has one.
struct Renderer {
    const char* scene_render_name; ///< For reports.
    DepthWord depth_word;
    void (*model_actor_render)(const ModelActor& subject);
};

/// A point of clip space lands at offset + scale * x / w, and likewise for y.
struct Viewport {
    kv_scalar x_scale;
    kv_scalar y_scale; ///< Negative, since rows count downwards.
    kv_scalar x_offset;
    kv_scalar y_offset;
};

/// Where an actor stands.
struct Placement {
    kv_matrix34 model_to_view;
    kv_matrix4 model_to_screen;
    kv_matrix34 model_to_environment; ///< Kept only if the scene has an environment.
};

/// The camera, or one of its ancestors.
struct CameraAncestor {
    const kv_actor* actor; ///< Null for the root, and below the camera.
    kv_matrix34 camera_to_actor;
};

inline constexpr std::size_t max_camera_depth = 15;

struct Scene {
    const Renderer* renderer;
    const zb_render_type_set* render_type_set;
    Viewport viewport;
    std::int32_t window_y; ///< Of the colour pixelmap. Screen rows do not include it.

    bool perspective;
    kv_matrix4 camera_to_screen;
    std::array<CameraAncestor, max_camera_depth + 1> camera_path; ///< By depth.

    /// The world's, except while a model actor is drawn.
    Placement placement;

    SceneLights lights;
    bool has_environment;

    /// In clip space, where what is kept has a x + b y + c z + d w >= 0.
    std::array<kv_vector4, KV_MAX_CLIP_PLANES> screen_clip_planes;
    std::size_t nscreen_clip_planes;

    std::span<const kv_vector4> ClipPlanes() const
    {
        return {screen_clip_planes.data(), nscreen_clip_planes};
    }
};

/// Meaningful only while a scene is open.
extern Scene scene_state;

/// Reports a failure and returns false unless the renderer has begun with `set`, and can draw into `colour`.
bool CheckColourPixelmap(const Renderer& renderer, const zb_render_type_set* set, const kv_pixelmap& colour);

/// Opens a scene in a pixelmap that passed the check, unless that fails or the camera sees nothing.
void OpenScene(const Renderer& renderer, const zb_render_type_set& set, const kv_actor& world,
               const kv_actor& camera, const kv_pixelmap& colour);

bool IsSceneOpen(const Renderer& renderer);

/// Closes the renderer's scene, if it has one open.
void CloseScene(const Renderer& renderer);

/// Sets the view and screen matrices of the camera's ancestor at `depth`. Taking them from the camera
/// upwards is more exact than from the root downwards. False if the ancestor's space is flat.
bool PlaceCameraAncestor(Placement& placement, std::size_t depth);

} // namespace kv
