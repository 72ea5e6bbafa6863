// The set-up of eight triangles at once, one to a lane. Most triangles fit a square one block wide, and
// take longer to set up than to paint. Their edges and planes here are exactly those of `Triangle`.
#pragma once

#include "render/raster/avx2/lanes.h"
#include "render/raster/avx2/steppers.h"
#include "render/raster/triangle_setup.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "render/raster/avx2/begin.h"

namespace kv {

using TriangleGroup = std::span<const ListedTriangle, 8>;

/// Besides the depth, it has the planes of `Members`.
template <TriangleRules Rules, const auto& Members>
class SmallTriangles {
public:
    /// The shape of one of the triangles, whose planes start at the top left pixel of its square.
    struct Shape {
        const SmallTriangles& all;
        std::size_t lane;

        /// False for a triangle that is too large, leaves the window, or needs more than 32 bits for a
        /// gradient or a change of depth. Nothing else here is of use then.
        bool IsSmall() const { return all.is_small_[lane]; }

        PixelVector Square() const { return {all.left_[lane], all.top_[lane]}; }

        /// 0 for a degenerate triangle.
        std::int32_t Rows() const { return all.rows_[lane]; }

        /// Its pixels in one row of the square.
        Words Mask(std::int32_t row) const
        {
            return MaskBetween(all.span_starts_[row][lane], all.span_ends_[row][lane]);
        }

        Plane PlaneOf(std::uint32_t kv_screen_vertex::* /*depth*/) const { return PlaneOfValue(0); }
        Plane PlaneOf(Member member) const
        {
            return PlaneOfValue(1 + (std::ranges::find(Members, member) - Members.begin()));
        }

        Plane PlaneOfValue(std::size_t k) const
        {
            const auto& [start, x_step, y_step] = all.planes_[k];
            return {start[lane], x_step[lane], y_step[lane]};
        }
    };

    SmallTriangles(TriangleGroup triangles, const Window& window)
    {
        Corner top = CornerOf(triangles, 0);
        Corner middle = CornerOf(triangles, 1);
        Corner bottom = CornerOf(triangles, 2);
        Sort(top, middle, bottom);

        edge_upper_ = Snap(middle) - Snap(top);
        edge_long_ = Snap(bottom) - Snap(top);
        area_ = Minus(Product(edge_upper_.x, edge_long_.y), Product(edge_long_.x, edge_upper_.y));
        PlaceSquare(Snap(top), window);

        // Between depths below 2^31 every change fits a lane.
        is_small_ &= (top.values[0] | middle.values[0] | bottom.values[0]) >= 0;
        for (std::size_t k = 0; k < planes_.size(); ++k)
            FitPlane(planes_[k], top.values[k], middle.values[k], bottom.values[k]);

        // A degenerate triangle of any size is a small one without rows.
        is_small_ |= area_ == 0;
        rows_ = edge_long_.y & is_small_ & (area_ != 0);
        TraceEdges();
    }

private:
    struct Offset {
        Lanes x, y;

        Offset operator-(const Offset& other) const { return {x - other.x, y - other.y}; }
    };

    struct Corner {
        Lanes sx, sy;
        std::array<Lanes, 1 + Members.size()> values; ///< The depth, then the members.
    };

    struct Planes {
        Lanes start, x_step, y_step;
    };

    template <class Component>
    static Lanes Gather(TriangleGroup triangles, int corner, Component kv_screen_vertex::*member)
    {
        const auto at = [&](int lane) { return Wrap(triangles[lane].corners[corner]->*member); };
        return Lanes{at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)};
    }

    static Corner CornerOf(TriangleGroup triangles, int corner)
    {
        Corner result{Gather(triangles, corner, &kv_screen_vertex::sx),
                      Gather(triangles, corner, &kv_screen_vertex::sy),
                      {Gather(triangles, corner, &kv_screen_vertex::sz)}};
        for (std::size_t k = 0; k < Members.size(); ++k)
            result.values[k + 1] = Gather(triangles, corner, Members[k]);
        return result;
    }

    static Offset Snap(const Corner& corner) { return {corner.sx >> 16, corner.sy >> 16}; }

    static void Exchange(Lanes where, Lanes& a, Lanes& b)
    {
        const Lanes difference = (a ^ b) & where;
        a ^= difference;
        b ^= difference;
    }

    static void Exchange(Lanes where, Corner& a, Corner& b)
    {
        Exchange(where, a.sx, b.sx);
        Exchange(where, a.sy, b.sy);
        for (std::size_t k = 0; k < a.values.size(); ++k)
            Exchange(where, a.values[k], b.values[k]);
    }

    /// As `SortCorners`: only a tie of the last two, above the first, is exchanged.
    static void Sort(Corner& a, Corner& b, Corner& c)
    {
        static_assert(Rules.sort == YSort::Tree);
        Exchange((c.sy < b.sy) | ((c.sy == b.sy) & (b.sy < a.sy)), b, c);
        Exchange(b.sy < a.sy, a, b);
        Exchange(c.sy < b.sy, b, c);
    }

    /// The square starts at the leftmost corner, or farther left if it would cross the window's border.
    void PlaceSquare(Offset top, const Window& window)
    {
        const Lanes leftmost = top.x + Min(Min(edge_upper_.x, edge_long_.x), Lanes{});
        const Lanes rightmost = top.x + Max(Max(edge_upper_.x, edge_long_.x), Lanes{});
        left_ = Min(leftmost, Lanes{} + (window.right - block_pixels));
        top_ = top.y;
        top_x_ = top.x - left_;
        is_small_ = (left_ >= window.left) & (rightmost <= left_ + block_pixels) & (top.y >= 0) &
                    (edge_long_.y <= block_pixels) & (top.y + edge_long_.y <= window.height);
    }

    void FitPlane(Planes& plane, Lanes at_top, Lanes at_middle, Lanes at_bottom)
    {
        static_assert(Rules.half_pixel == HalfPixel::RoundedUp);
        const Lanes to_middle = Minus(at_middle, at_top);
        const Lanes to_bottom = Minus(at_bottom, at_top);
        plane.x_step = CrossQuotient(to_middle, edge_long_.y, to_bottom, edge_upper_.y, area_);
        plane.y_step = CrossQuotient(to_bottom, edge_upper_.x, to_middle, edge_long_.x, area_);
        const Lanes half_step = plane.x_step - (plane.x_step >> 1);
        plane.start = Minus(Plus(at_top, half_step), Product(top_x_, plane.x_step));
        is_small_ &= (plane.x_step != no_quotient) & (plane.y_step != no_quotient);
    }

    /// A reciprocal is divided out here, and equals the entry of the table.
    static UnsignedLanes SlopeOf(Offset edge)
    {
        if constexpr (Rules.slope == EdgeSlope::ByDivision)
            return UnsignedLanes(SmallQuotient(Product(edge.x, Lanes{} + KV_ONE), edge.y));
        else
            return UnsignedLanes(Product(edge.x, SmallQuotient(Lanes{} + KV_ONE, edge.y)));
    }

    /// Finds the span of each row, for as many rows as the tallest triangle has.
    void TraceEdges()
    {
        const UnsignedLanes long_slope = SlopeOf(edge_long_);
        const UnsignedLanes upper_slope = SlopeOf(edge_upper_);
        const UnsignedLanes lower_slope = SlopeOf(edge_long_ - edge_upper_);
        UnsignedLanes long_x = UnsignedLanes(top_x_) * KV_ONE + KV_ONE / 2;
        UnsignedLanes upper_x = long_x;
        UnsignedLanes lower_x =
            long_x + UnsignedLanes(edge_upper_.x) * KV_ONE - UnsignedLanes(edge_upper_.y) * lower_slope;

        for (std::int32_t row = 0; Any(rows_ > row); ++row) {
            const UnsignedLanes short_x = edge_upper_.y > row ? upper_x : lower_x;
            span_starts_[row] = (area_ > 0 ? long_x : short_x) >> 16;
            span_ends_[row] = (area_ > 0 ? short_x : long_x) >> 16;
            long_x += long_slope;
            upper_x += upper_slope;
            lower_x += lower_slope;
        }
    }

    Offset edge_upper_, edge_long_;
    Lanes area_;
    Lanes left_, top_; ///< Of the square.
    Lanes top_x_;      ///< The top corner's column in the square.
    Lanes is_small_;
    Lanes rows_;
    std::array<Planes, 1 + Members.size()> planes_;
    std::array<UnsignedLanes, block_pixels> span_starts_, span_ends_; ///< By row, as columns of the square.
};

} // namespace kv

#include "render/raster/avx2/end.h"
