/*
 * Opens a scene by filling `scene_state` in a fixed order, and answers whether one is open. The
 * renderer goes in first, since the projection and path steps take its name from there for their
 * failure reports. The later steps read what the earlier ones stored: the placement inverts the
 * camera path and multiplies by the projection. One flag in the library's state says that a scene
 * is open, and the renderer pointer says whose it is.
 */
#include "render/scene.h"

#include "core/math/vector.h"
#include "core/pixelmap/addressing.h"
#include "core/scene/actor_matrices.h"
#include "render/inverse.h"
#include "render/raster/target.h"

#include <kelvane/matrix.h>

namespace kv {

Scene scene_state;

namespace {

/// With half a pixel added, the whole part of a screen position is the nearest pixel.
Viewport ViewportOf(const kv_pixelmap& colour)
{
    // For a 640-wide pixelmap with `window_x` 10, the offset is 330.5, so x / w = -1 lands at
    // 10.5, whose whole part is column 10. `window_y` stays out of the offset.
    const std::int32_t half_width = colour.width / 2;
    const std::int32_t half_height = colour.height / 2;
    return {.x_scale = IntToScalar(half_width),
            .y_scale = -IntToScalar(half_height),
            .x_offset = IntToScalar(colour.window_x + half_width) + KV_ONE / 2,
            .y_offset = IntToScalar(half_height) + KV_ONE / 2};
}

bool SetProjection(const kv_actor& camera)
{
    if (camera.type != KV_ACTOR_CAMERA || !camera.type_record) {
        KvFailure("%s: not a camera actor", scene_state.renderer->scene_render_name);
        return false;
    }
    const std::uint8_t type = static_cast<const kv_camera*>(camera.type_record)->type;
    scene_state.perspective = type == KV_CAMERA_PERSPECTIVE;
    // Another camera type, or a camera without a projection, fails here with no report.
    return (type == KV_CAMERA_PERSPECTIVE || type == KV_CAMERA_PARALLEL) &&
           CameraToScreenMatrix4(&scene_state.camera_to_screen, &camera) != no_projection;
}

bool SetCameraPath(const kv_actor& world, const kv_actor& camera)
{
    if (camera.depth > max_camera_depth) {
        KvFailure("%s: camera is too deep in the hierarchy", scene_state.renderer->scene_render_name);
        return false;
    }
    auto& path = scene_state.camera_path;
    path = {};
    path[camera.depth].camera_to_actor = identity_matrix34;
    const kv_actor* ancestor = &camera;
    // For a camera at depth 2, the walk stores actors at 2 and 1, and matrices down to 0, the
    // root, whose actor stays null. It has to end on `world`; a parent chain that runs out early
    // ends on null and fails below.
    for (std::size_t depth = camera.depth; depth > 0 && ancestor; --depth, ancestor = ancestor->parent) {
        path[depth].actor = ancestor;
        path[depth - 1].camera_to_actor = path[depth].camera_to_actor;
        KvMatrix34PostTransform(&path[depth - 1].camera_to_actor, &ancestor->transform);
    }
    if (ancestor != &world) {
        KvFailure("camera is not in world hierachy");
        return false;
    }
    return true;
}

} // namespace

bool CheckColourPixelmap(const Renderer& renderer, const zb_render_type_set* set, const kv_pixelmap& colour)
{
    const char* problem = nullptr;
    if (!set)
        problem = "the renderer has not begun";
    else if (colour.width > max_window_size || colour.height > max_window_size)
        problem = "pixelmap is too big";
    else if (colour.type != set->colour_type)
        problem = "colour pixelmap has the wrong type";
    else if (!IsDirectlyAddressable(colour))
        problem = "colour pixelmap is not addressable";

    if (problem)
        KvFailure("%s: %s", renderer.scene_render_name, problem);
    return !problem;
}

void OpenScene(const Renderer& renderer, const zb_render_type_set& set, const kv_actor& world,
               const kv_actor& camera, const kv_pixelmap& colour)
{
    scene_state.renderer = &renderer;
    scene_state.render_type_set = &set;
    scene_state.viewport = ViewportOf(colour);
    scene_state.window_y = colour.window_y;
    // The first step that fails skips the rest and leaves the scene closed.
    kv_library_state.scene_open = SetProjection(camera) && SetCameraPath(world, camera) &&
                                  PlaceCameraAncestor(scene_state.placement, 0) && ZbSceneLightsSetup(world);
}

bool IsSceneOpen(const Renderer& renderer)
{
    return kv_library_state.scene_open && scene_state.renderer == &renderer;
}

void CloseScene(const Renderer& renderer)
{
    if (IsSceneOpen(renderer))
        kv_library_state.scene_open = false;
}

bool PlaceCameraAncestor(Placement& placement, std::size_t depth)
{
    // The path holds camera to actor, so its inverse is actor to view. A failure returns before
    // `placement` is touched.
    const std::optional<kv_matrix34> to_view = Inverse(scene_state.camera_path[depth].camera_to_actor);
    if (!to_view)
        return false;
    placement.model_to_view = *to_view;
    placement.model_to_screen = Product(*to_view, scene_state.camera_to_screen);
    return true;
}

} // namespace kv
