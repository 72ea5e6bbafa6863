// Triangles drawn a block at a time. Every block lies wholly inside the window, and a mask says which of its
// pixels belong to the triangle.
#pragma once

#include "render/raster/avx2/perspective.h"
#include "render/raster/avx2/small_triangles.h"
#include "render/raster/avx2/steppers.h"
#include "render/raster/painter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "render/raster/avx2/begin.h"

namespace kv {

template <class Depth, class Source>
class BlockRasteriser {
public:
    /// For an untextured source.
    [[gnu::flatten, gnu::noinline]] static void Draw(const RasterTarget& target, const kv_screen_vertex& a,
                                                     const kv_screen_vertex& b, const kv_screen_vertex& c)
    {
        const Triangle<Source::rules> triangle(SortCorners<Source::rules.sort>(a, b, c));
        if (!triangle.IsDegenerate())
            PaintRows(target, triangle);
    }

    /// For an untextured source.
    static void DrawList(RasterTarget& target, std::span<const ListedTriangle> triangles)
    {
        constexpr std::size_t group_size = TriangleGroup::extent;
        for (; triangles.size() >= group_size; triangles = triangles.subspan(group_size))
            DrawGroup(target, triangles.first<group_size>(), group_size);

        if (!triangles.empty()) {
            std::array<ListedTriangle, group_size> padded;
            std::fill(std::ranges::copy(triangles, padded.begin()).out, padded.end(), triangles.back());
            DrawGroup(target, padded, triangles.size());
        }
    }

    /// For a triangle that has been set up, and is not degenerate.
    [[gnu::flatten]] static void PaintRows(const RasterTarget& target, auto& triangle)
    {
        BlockRasteriser rasteriser(target, triangle);
        WalkRows(triangle, rasteriser.buffers_, rasteriser);
    }

    /// Paints a span for `WalkRows`. A lambda in its place would not be compiled for AVX2 by every compiler.
    [[gnu::flatten]] void operator()(const Span& span)
    {
        const Row row = RowAt(buffers_, span.y);
        std::int32_t x = span.left;
        depth_.Start(span);
        source_.Start(span);
        for (; span.right - x > block_pixels; x += block_pixels) {
            Paint(row, x, all_pixels);
            Move(block_pixels);
        }

        // The last block moves left if it would cross the window's border.
        const std::int32_t last = std::min(x, buffers_.window.right - block_pixels);
        if (last != x) [[unlikely]]
            Move(last - x);
        Paint(row, last, MaskBetween(x - last, span.right - last));
    }

private:
    BlockRasteriser(const RasterTarget& target, auto& shape)
        : buffers_(target.buffers), depth_(shape), source_(target, shape)
    {
    }

    /// Draws the first `count`. The rest only fill their lanes.
    [[gnu::flatten, gnu::noinline]] static void DrawGroup(RasterTarget& target, TriangleGroup triangles,
                                                          std::size_t count)
    {
        using Group = SmallTriangles<Source::rules, Blockwise<Source>::members>;
        const Group group(triangles, target.buffers.window);
        for (std::size_t lane = 0; lane < count; ++lane) {
            const auto& [corners, flat_colour] = triangles[lane];
            target.SetFlatColour(flat_colour);
            const typename Group::Shape shape{group, lane};
            if (shape.IsSmall())
                BlockRasteriser(target, shape).PaintSquare(shape);
            else
                Draw(target, *corners[0], *corners[1], *corners[2]);
        }
    }

    /// One block a row. Nothing here branches but the loop.
    void PaintSquare(const auto& triangle)
    {
        const PixelVector square = triangle.Square();
        for (std::int32_t row = 0, rows = triangle.Rows(); row < rows; ++row) {
            Paint(RowAt(buffers_, square.y + row), square.x, triangle.Mask(row));
            depth_.StepDown();
            source_.StepDown();
        }
    }

    void Move(std::int32_t pixels)
    {
        depth_.Move(pixels);
        source_.Move(pixels);
    }

    void Paint(Row row, std::ptrdiff_t x, Words mask)
    {
        const Words visible = depth_.Passing(row.depth, x, mask);
        const Words drawn = source_.Draw(row.colour + x * Source::Format::bytes, visible);
        depth_.Keep(row.depth, x, drawn);
    }

    Buffers buffers_;
    Blockwise<Depth> depth_;
    Blockwise<Source> source_;
};

} // namespace kv

#include "render/raster/avx2/end.h"
