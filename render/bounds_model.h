// The box that the bounding styles draw in place of a model.
#pragma once

#include <kelvane/model.h>

namespace kv {

/// Moves the sides of the one built-in, prepared cube to those of `box`, names it and returns it. Its
/// diagonals are hidden, so the edge style shows twelve edges.
kv_model* ZbBoundsModelSet(const kv_bounds3& box, const char* identifier);

} // namespace kv
