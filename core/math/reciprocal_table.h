// Reciprocals of pixel counts, with which the rasterisers turn a difference into a step by one multiply.
#pragma once

#include <kelvane/types.h>

#include <array>
#include <cstddef>

namespace kv {

/// The largest count in the table: an edge may span every row of the tallest colour buffer.
inline constexpr int max_reciprocal_count = 2048;

/// Entry n is 1.0 / n, rounded down. Entry 0 is 1.0.
inline constexpr auto reciprocal_table = [] {
    std::array<kv_scalar, max_reciprocal_count + 1> table{KV_ONE};
    for (std::size_t n = 1; n < table.size(); ++n)
        table[n] = KV_ONE / static_cast<kv_scalar>(n);
    return table;
}();

} // namespace kv
