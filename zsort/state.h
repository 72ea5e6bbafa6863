// The depth-sort renderer's one state record.
#pragma once

#include "render/raster/target.h"
#include "zsort/primitive_heap.h"

#include <kelvane/zsort.h>

struct zb_render_type_set;

namespace kv {

/// All zero until the renderer begins, and after it ends.
struct ZsState {
    RasterTarget target;
    const zb_render_type_set* render_type_set = nullptr;
    void* anchor = nullptr;
    PrimitiveHeap heap;
    kv_primitive_insert_fn primitive_callback = nullptr;

    // Per scene.
    std::uint32_t sort_mode = 0;
    kv_order_table* main_order_table = nullptr; ///< The world's.
    kv_order_table* order_table_list = nullptr; ///< The others that were inserted into, farthest first.

    /// Per model: how many buckets of its table there are to a unit of depth.
    kv_scalar bucket_scale = 0;
};

extern ZsState zs_state;

} // namespace kv
