// What both renderers tell a program about the models that they draw.
#pragma once

#include <kelvane/types.h>

struct kv_actor;
struct kv_material;
struct kv_model;

/// Where a box lies, relative to the view volume and the enabled clip planes.
enum : std::int32_t {
    KV_ONSCREEN_OUT = 0,
    KV_ONSCREEN_PARTIAL = 1,
    KV_ONSCREEN_IN = 2,
};

/// Told, after a model is drawn, which pixels it may have changed. `rectangle` is x min, y min, x max,
/// y max, all inclusive, and counts from the corner of the pixel memory, not of the window. The matrix and
/// the rectangle are valid only during the call, which may draw further actors into the scene.
using kv_render_bounds_fn = void (*)(kv_actor* actor, kv_model* model, kv_material* material,
                                     void* render_data, std::uint8_t style, const kv_matrix4* model_to_screen,
                                     const std::int32_t rectangle[4]);
