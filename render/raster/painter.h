// The one pixel body and the one span loop, for any depth test and colour source.
#pragma once

#include "core/pixelmap/addressing.h"
#include "render/raster/colour_sources.h"
#include "render/raster/depth_tests.h"
#include "render/raster/interpolation.h"
#include "render/raster/target.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace kv {

/// Column 0 of one row, in both buffers.
struct Row {
    std::uint8_t* colour;
    std::uint8_t* depth;
};

inline Row RowAt(const Buffers& buffers, std::int32_t y)
{
    return {buffers.colour_origin + y * buffers.colour_row_bytes,
            buffers.depth_origin + y * buffers.depth_row_bytes};
}

/// Holds copies of all that its pixels depend on. A store through a byte pointer could change anything
/// else, which would have to be loaded again for each pixel.
template <class Depth, class Source>
class Painter {
public:
    Painter(const RasterTarget& target, auto& shape) : depth_(shape), source_(target, shape) {}

    void Start(const Span& span)
    {
        depth_.Start(span);
        source_.Start(span);
    }

    /// Draws the current pixel in column `x`, unless it is hidden or transparent, and steps to the next.
    void Paint(Row row, std::int32_t x)
    {
        if (depth_.Passes(row.depth, x)) {
            std::uint8_t* const pixel = row.colour + std::ptrdiff_t{x} * pixel_bytes;
            if (const std::optional<std::uint32_t> colour = source_.Colour(pixel)) {
                depth_.Store(row.depth, x);
                StorePixel<pixel_bytes>(pixel, *colour);
            }
        }
        Skip();
    }

    /// Steps past the current pixel without drawing it.
    void Skip()
    {
        depth_.Step();
        source_.Step();
    }

    /// Spans do not depend on where the last one ended.
    void PaintSpan(Row row, const Span& span)
    {
        Start(span);
        for (std::int32_t x = span.left; x < span.right; ++x)
            Paint(row, x);
    }

private:
    static constexpr int pixel_bytes = Source::Format::bytes;

    Depth depth_;
    Source source_;
};

} // namespace kv
