// The triangle rasterisers, affine and perspective-correct. Each named routine is one instantiation.
#pragma once

#include "render/raster/blocks.h"
#include "render/raster/painter.h"
#include "render/raster/perspective_setup.h"
#include "render/raster/screen_vertex.h"
#include "render/raster/target.h"
#include "render/raster/triangle_setup.h"

#if defined(__x86_64__)
#include "render/raster/avx2/block_rasteriser.h"
#endif

#include <cstdint>
#include <span>

namespace kv {

// The triangle is taken by plain reference because a PerspectiveTriangle rewrites its texel
// offsets for each span. It also relies on WalkRows going from the top down.
template <class Depth, class Source>
void PaintTriangle(const RasterTarget& target, auto& triangle)
{
    // Byte pointers may alias anything, so a local copy spares rereading the buffers after each
    // pixel written.
    const Buffers buffers = target.buffers;
    Painter<Depth, Source> painter(target, triangle);
    WalkRows(triangle, buffers, [&](const Span& span) { painter.PaintSpan(RowAt(buffers, span.y), span); });
}

/// Flattened, so that the whole set-up and every stepper live in registers.
template <class Depth, class Source>
[[gnu::flatten, gnu::noinline]] void
DrawTriangleByPixels(const RasterTarget& target, const kv_screen_vertex& a, const kv_screen_vertex& b,
                     const kv_screen_vertex& c)
{
    const Triangle<Source::rules> triangle(SortCorners<Source::rules.sort>(a, b, c));
    // Both tests come before the painter is built: the area divides every gradient, and steppers
    // such as LitAndBlended read through their table pointers without checking them.
    if (!triangle.IsDegenerate() && Source::IsReady(target))
        PaintTriangle<Depth, Source>(target, triangle);
}

template <class Depth, class Source>
void DrawTriangle(const RasterTarget& target, const kv_screen_vertex& a, const kv_screen_vertex& b,
                  const kv_screen_vertex& c)
{
    // For a source without a block form this branch is discarded at compile time, and
    // BlockRasteriser is not instantiated for it.
    if constexpr (HasBlockForm<Source>) {
        if (target.in_blocks)
            return BlockRasteriser<Depth, Source>::Draw(target, a, b, c);
    }
    DrawTriangleByPixels<Depth, Source>(target, a, b, c);
}

/// The target is a copy, which takes each triangle's flat colour.
template <class Depth, class Source>
void DrawTriangleList(RasterTarget target, std::span<const ListedTriangle> triangles)
{
    if constexpr (HasBlockForm<Source>) {
        if (target.in_blocks)
            return BlockRasteriser<Depth, Source>::DrawList(target, triangles);
    }
    for (const auto& [corners, flat_colour] : triangles) {
        // Both forms are set, since the list does not say which one the routine reads: 0x123456
        // gives index 0x56 and the colour whole.
        target.SetFlatColour(flat_colour);
        DrawTriangleByPixels<Depth, Source>(target, *corners[0], *corners[1], *corners[2]);
    }
}

enum class TexelPosition { Exact, Dithered };

/// `affine` draws the triangles for which perspective cannot be set up, and also, unless the texel position
/// is dithered, those on which it would not show.
template <class Depth, std::int32_t MapSize, class Shading, TexelPosition Position = TexelPosition::Exact>
[[gnu::flatten]] void DrawPerspectiveTriangle(const RasterTarget& target, zb_triangle_fn affine,
                                              const kv_screen_vertex& a, const kv_screen_vertex& b,
                                              const kv_screen_vertex& c)
{
    using Source = Textured<Perspective<MapSize>, Shading>;
    constexpr bool dithered = Position == TexelPosition::Dithered;

    const Corners corners = SortCorners<Source::rules.sort>(a, b, c);
    PerspectiveTriangle triangle(corners, MapSize, dithered);
    if (triangle.IsDegenerate() || !Source::IsReady(target))
        return;

    // SetUp needs a triangle that is not degenerate, and has to run before anything asks for texel
    // offsets.
    switch (triangle.SetUp()) {
    case PerspectiveTriangle::Method::Perspective:
        if constexpr (HasBlockForm<Source> && !dithered) {
            // Blocks need each texel to follow from its own position alone, which holds only while
            // Q is positive at every pixel. Otherwise the walk by pixels takes over, where a texel
            // may also depend on the one before it.
            if (target.in_blocks && triangle.StaysBeforeHorizon(target.buffers))
                return BlockRasteriser<Depth, Source>::PaintRows(target, triangle);
        }
        return PaintTriangle<Depth, Source>(target, triangle);
    case PerspectiveTriangle::Method::Affine:
        // The corners go on in sorted order. Both sorts leave such corners as they are, so the
        // affine routine ranks them the same way even if it breaks ties by the other rule.
        return affine(corners.top, corners.middle, corners.bottom);
    case PerspectiveTriangle::Method::Skip:
        return;
    }
}

} // namespace kv
