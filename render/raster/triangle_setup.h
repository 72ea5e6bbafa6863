// What every triangle shares: the order of its corners, its edges, its gradients and the walk over its rows.
//
// Corners are snapped to whole pixels. A triangle covers the rows from its top corner's to the one above its
// bottom corner's, and in each the columns from its left edge up to, not including, its right edge. An edge
// depends on its two ends alone, so triangles that share one cover each pixel along it once.
#pragma once

#include "core/math/arithmetic.h"
#include "core/math/reciprocal_table.h"
#include "render/raster/guarded_divide.h"
#include "render/raster/interpolation.h"
#include "render/raster/screen_vertex.h"
#include "render/raster/target.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace kv {

/// Which of two corners at the same height comes first. They differ only when the last two arguments tie
/// above the first: the tree then exchanges the two.
enum class YSort { Tree, Stable };

enum class EdgeSlope { ByReciprocal, ByDivision };

/// How half of an x gradient, which moves a value to the middle of its pixel, is rounded.
enum class HalfPixel { RoundedUp, Truncated, TowardLongEdge };

/// The roundings in which the families of triangles differ. Each of them changes pixels.
struct TriangleRules {
    YSort sort;
    EdgeSlope slope;
    HalfPixel half_pixel;
};

inline constexpr TriangleRules indexed_rules{YSort::Tree, EdgeSlope::ByReciprocal, HalfPixel::RoundedUp};
inline constexpr TriangleRules true_colour_rules{YSort::Tree, EdgeSlope::ByDivision, HalfPixel::RoundedUp};
inline constexpr TriangleRules any_size_rules{YSort::Stable, EdgeSlope::ByReciprocal, HalfPixel::Truncated};
inline constexpr TriangleRules perspective_rules{YSort::Stable, EdgeSlope::ByReciprocal,
                                                 HalfPixel::TowardLongEdge};

struct Corners {
    const kv_screen_vertex* top;
    const kv_screen_vertex* middle;
    const kv_screen_vertex* bottom;
};

/// Both sorts leave corners that are in order as they are.
template <YSort Sort>
Corners SortCorners(const kv_screen_vertex& a, const kv_screen_vertex& b, const kv_screen_vertex& c)
{
    // Each corner goes straight to its rank: a small triangle cannot afford a mispredicted branch.
    const bool b_above_a = b.sy < a.sy;
    const bool c_above_a = c.sy < a.sy;
    const bool c_wins_tie = Sort == YSort::Tree && b_above_a;
    const bool c_above_b = std::int64_t{c.sy} - c_wins_tie < b.sy;
    const kv_screen_vertex* ranked[] = {&a, &b, &c};
    ranked[b_above_a + c_above_a] = &a;
    ranked[!b_above_a + c_above_b] = &b;
    ranked[!c_above_a + !c_above_b] = &c;
    return {ranked[0], ranked[1], ranked[2]};
}

/// A position, or the way from one to another, in whole pixels.
struct PixelVector {
    std::int32_t x;
    std::int32_t y;

    friend constexpr PixelVector operator+(PixelVector a, PixelVector b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr PixelVector operator-(PixelVector a, PixelVector b) { return {a.x - b.x, a.y - b.y}; }
};

constexpr PixelVector Snap(const kv_screen_vertex& vertex)
{
    return {ScalarToInt(vertex.sx), ScalarToInt(vertex.sy)};
}

/// Columns a row, as a scalar. That of a level edge is never used.
template <EdgeSlope Rule>
constexpr kv_scalar SlopeOf(PixelVector edge)
{
    if constexpr (Rule == EdgeSlope::ByDivision)
        return Wrap(Wide(edge.x, KV_ONE) / std::max(edge.y, 1));
    else
        return Times(edge.x, edge.y <= max_reciprocal_count ? reciprocal_table[edge.y] : KV_ONE / edge.y);
}

/// The column of an edge on any row, rounded to the nearest with halves to the right.
class Edge {
public:
    constexpr Edge(PixelVector upper_end, kv_scalar slope)
        : at_row_0_(Add(IntToScalar(upper_end.x), KV_ONE / 2, Times(-upper_end.y, slope))), slope_(slope)
    {
    }

    constexpr std::int32_t Column(std::int32_t y) const
    {
        return ScalarToInt(Add(at_row_0_, Times(y, slope_)));
    }

private:
    kv_scalar at_row_0_;
    kv_scalar slope_;
};

/// The three edges of a triangle, and the pixels between them.
struct Outline {
    PixelVector top;
    std::int32_t middle_row;
    std::int32_t bottom_row;
    bool is_long_edge_left;
    Edge edge_long;
    Edge edge_upper;
    Edge edge_lower;

    /// The pixels of a row that lie inside the window, if there are any.
    std::optional<Span> SpanAt(const Buffers& buffers, std::int32_t y) const
    {
        const std::int32_t long_x = edge_long.Column(y);
        const std::int32_t short_x = y < middle_row ? edge_upper.Column(y) : edge_lower.Column(y);
        const std::int32_t left = std::max(is_long_edge_left ? long_x : short_x, buffers.window.left);
        const std::int32_t right = std::min(is_long_edge_left ? short_x : long_x, buffers.window.right);
        // Rounding can cross the two edges of a sliver. Such a row is empty, not reversed.
        if (left >= right)
            return std::nullopt;
        return Span{.y = y,
                    .left = left,
                    .right = right,
                    .rows = y - top.y,
                    .columns = left - top.x,
                    .edge_columns = long_x - top.x,
                    .dither_column = Wrap(buffers.colour_offset + y * buffers.colour_row_bytes + left) & 3};
    }
};

/// Calls `draw(span)` for each row of a triangle, from the top, that has pixels inside the window. It is
/// always inlined, so that it takes on the instruction set of its caller.
[[gnu::always_inline]] inline void WalkRows(const auto& triangle, const Buffers& buffers, auto&& draw)
{
    const Outline outline = triangle.Edges();
    const std::int32_t end = std::min(outline.bottom_row, buffers.window.height);
    for (std::int32_t y = std::max(outline.top.y, 0); y < end; ++y) {
        if (const std::optional<Span> span = outline.SpanAt(buffers, y))
            draw(*span);
    }
}

/// The shape of a triangle. Its long edge runs from the top corner to the bottom one, its upper edge from
/// the top corner to the middle one.
template <TriangleRules Rules>
class Triangle {
public:
    explicit Triangle(const Corners& corners)
        : corners_(corners), top_(Snap(*corners.top)), edge_upper_(Snap(*corners.middle) - top_),
          edge_long_(Snap(*corners.bottom) - top_),
          area_(Sub(Times(edge_upper_.x, edge_long_.y), Times(edge_long_.x, edge_upper_.y)))
    {
    }

    /// Whether the snapped corners lie on one line.
    bool IsDegenerate() const { return area_ == 0; }

    std::int32_t WholeLongSlope() const { return ScalarToInt(SlopeOf<Rules.slope>(edge_long_)); }

    /// The plane through a member's values at the snapped corners, sampled at the middle of each pixel's
    /// upper side.
    template <class Component>
    Plane PlaneOf(Component kv_screen_vertex::*member) const
    {
        const Component at_top = corners_.top->*member;
        const std::int64_t to_middle = Change(at_top, corners_.middle->*member);
        const std::int64_t to_bottom = Change(at_top, corners_.bottom->*member);
        return Centred({Wrap(at_top),
                        GuardedQuotient(to_middle * edge_long_.y - to_bottom * edge_upper_.y, area_),
                        GuardedQuotient(to_bottom * edge_upper_.x - to_middle * edge_long_.x, area_)});
    }

    Outline Edges() const
    {
        const PixelVector middle = top_ + edge_upper_;
        return {.top = top_,
                .middle_row = middle.y,
                .bottom_row = top_.y + edge_long_.y,
                .is_long_edge_left = IsLongEdgeLeft(),
                .edge_long = {top_, SlopeOf<Rules.slope>(edge_long_)},
                .edge_upper = {top_, SlopeOf<Rules.slope>(edge_upper_)},
                .edge_lower = {middle, SlopeOf<Rules.slope>(edge_long_ - edge_upper_)}};
    }

protected:
    bool IsLongEdgeLeft() const { return area_ > 0; }

    /// Moves the start of a plane half a pixel to the right.
    Plane Centred(Plane plane) const
    {
        std::int32_t half = plane.x_step / 2;
        if (Rules.half_pixel == HalfPixel::RoundedUp)
            half = plane.x_step - (plane.x_step >> 1);
        // From a long edge on the right, the middle of a pixel is one step on and half a step back.
        if (Rules.half_pixel == HalfPixel::TowardLongEdge && !IsLongEdgeLeft())
            half = plane.x_step - half;
        plane.start = Add(plane.start, half);
        return plane;
    }

    Corners corners_;
    PixelVector top_;
    PixelVector edge_upper_;
    PixelVector edge_long_;
    std::int32_t area_; ///< Doubled. Positive when the middle corner lies right of the long edge.
};

} // namespace kv
