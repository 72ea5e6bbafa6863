// The steppers that test a pixel against a row of the depth buffer, and store its depth once it is drawn.
#pragma once

#include "core/pixelmap/addressing.h"
#include "render/raster/interpolation.h"
#include "render/raster/screen_vertex.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace kv {

inline constexpr int depth_bytes = 2;

/// The depth word runs from 0 at the hither plane to 0x80000000 at the yon plane, and the rounding of a
/// sliver's gradients can take it a little past either end. Below 0 it wraps round to just under 2^32, so
/// the words whose high half is this or more stand for depths below 0.
inline constexpr std::uint16_t first_wrapped_depth = 0xC000;

/// The depth-buffer value of a depth word: its high half, or 0 for a depth below the hither plane.
constexpr std::uint32_t BufferDepth(std::uint32_t word)
{
    const std::uint32_t high_half = word >> 16;
    return high_half < first_wrapped_depth ? high_half : 0;
}

struct NoDepth : Unchanging {
    explicit NoDepth(const auto&) {}

    static bool Passes(const std::uint8_t*, std::int32_t) { return true; }
    static void Store(std::uint8_t*, std::int32_t) {}
};

enum class DepthWrite { On, Off };

/// A pixel passes when `Compare` holds between its depth and the stored one.
template <class Compare, DepthWrite Write = DepthWrite::On>
class DepthTest : public Interpolant {
public:
    explicit DepthTest(const auto& shape) : Interpolant(shape.PlaneOf(&kv_screen_vertex::sz)) {}

    bool Passes(const std::uint8_t* row, std::int32_t x) const
    {
        return Compare{}(Depth(), LoadPixel<depth_bytes>(row + std::ptrdiff_t{x} * depth_bytes));
    }

    void Store(std::uint8_t* row, std::int32_t x) const
    {
        if (Write == DepthWrite::On)
            StorePixel<depth_bytes>(row + std::ptrdiff_t{x} * depth_bytes, Depth());
    }

private:
    std::uint32_t Depth() const { return BufferDepth(static_cast<std::uint32_t>(Value())); }
};

using DepthLess = DepthTest<std::less<>>;
using DepthLessEqual = DepthTest<std::less_equal<>>;
using DepthLessEqualNoWrite = DepthTest<std::less_equal<>, DepthWrite::Off>;

} // namespace kv
