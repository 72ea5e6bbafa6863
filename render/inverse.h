// Inverses that can be relied on. They are the fixed-point inverses wherever those hold, and are worked out
// in floating point where a determinant is too small or too large for a scalar.
#pragma once

#include <kelvane/types.h>

#include <optional>

namespace kv {

/// Empty if the matrix flattens space. A translation too long for a scalar keeps only its direction.
std::optional<kv_matrix34> Inverse(const kv_matrix34& m);

/// For a camera's projection, which scales x and y and mixes only z with w. Empty if it flattens space.
std::optional<kv_matrix4> InverseProjection(const kv_matrix4& m);

} // namespace kv
