// The 4 x 4 ordered dither of texel positions and shade rows.
#pragma once

#include "core/math/arithmetic.h"
#include "render/raster/interpolation.h"

#include <cstdint>

namespace kv {

/// The offset of a pixel in sixteenths, 0 to 15. The pattern repeats in both directions.
constexpr std::int32_t DitherOffset(std::int32_t row, std::int32_t column)
{
    constexpr std::uint64_t matrix = 0xD140'8C95'A67B'3FE2; // A digit an entry, row by row.
    return static_cast<std::int32_t>(matrix >> (60 - 16 * (row & 3) - 4 * (column & 3)) & 15);
}

/// An interpolant plus the offset of its pixel, from the pattern moved by `Shift` rows and columns.
template <int Shift>
class DitheredInterpolant {
public:
    explicit DitheredInterpolant(const Plane& plane) : undithered_(plane) {}

    void Start(const Span& span)
    {
        undithered_.Start(span);
        row_ = span.y + Shift;
        column_ = span.dither_column + Shift;
    }

    void Step()
    {
        undithered_.Step();
        ++column_;
    }

    kv_scalar Value() const { return Add(undithered_.Value(), DitherOffset(row_, column_) * (KV_ONE / 16)); }

private:
    Interpolant undithered_;
    std::int32_t row_ = 0;
    std::int32_t column_ = 0;
};

using TexelDither = DitheredInterpolant<0>;

/// Moved, so that no pixel has the same offset for its shade as for its texel.
using ShadeDither = DitheredInterpolant<2>;

} // namespace kv
