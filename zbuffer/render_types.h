// The Z-buffer renderer's render types.
#pragma once

#include "render/render_type.h"

namespace kv {

/// One set for each type of colour buffer. All go with a `KV_PMT_DEPTH_16` buffer.
extern const std::span<const zb_render_type_set> zb_render_type_sets;

} // namespace kv
