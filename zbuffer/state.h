// The Z-buffer renderer's one state record.
#pragma once

#include "render/raster/target.h"

#include <kelvane/rendering.h>

struct zb_render_type_set;

namespace kv {

/// All zero until the renderer begins, and after it ends.
struct ZbState {
    RasterTarget target;
    const zb_render_type_set* render_type_set = nullptr;
    void* renderer_anchor = nullptr;
    kv_render_bounds_fn bounds_callback = nullptr;
};

extern ZbState zb_state;

} // namespace kv
