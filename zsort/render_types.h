// The depth-sort renderer's render types.
#pragma once

#include "render/render_type.h"

namespace kv {

/// One set for each type of colour buffer.
extern const std::span<const zb_render_type_set> zs_render_type_sets;

} // namespace kv
