// Axis-aligned boxes.
#pragma once

#include <kelvane/types.h>

#include <algorithm>

namespace kv {

inline constexpr kv_bounds3 empty_bounds{{INT32_MAX, INT32_MAX, INT32_MAX},
                                         {INT32_MIN, INT32_MIN, INT32_MIN}};

/// Grows `bounds` to hold `other`.
constexpr void Merge(kv_bounds3& bounds, const kv_bounds3& other)
{
    for (std::size_t axis = 0; axis < 3; ++axis) {
        bounds.min[axis] = std::min(bounds.min[axis], other.min[axis]);
        bounds.max[axis] = std::max(bounds.max[axis], other.max[axis]);
    }
}

kv_vector3 Centre(const kv_bounds3& bounds);

/// From the centre to each side; 1.0 along an axis where the box is flat.
kv_vector3 HalfExtent(const kv_bounds3& bounds);

/// The box that holds `bounds` after it has gone through `m`.
kv_bounds3 BoundsTransform(const kv_bounds3& bounds, const kv_matrix34& m);

} // namespace kv
