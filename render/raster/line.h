// The line rasteriser. A point is a line of length zero.
#pragma once

#include "core/math/arithmetic.h"
#include "render/raster/interpolation.h"
#include "render/raster/painter.h"
#include "render/raster/screen_vertex.h"
#include "render/raster/target.h"
#include "render/raster/triangle_setup.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace kv {

/// The shape of a line. It runs rightwards if it is wider than it is tall, and otherwise downwards. To the
/// steppers it is a single span that starts at its first end.
class Line {
public:
    Line(const Window& window, const kv_screen_vertex& a, const kv_screen_vertex& b)
        : first_(EndInside(window, a)), last_(EndInside(window, b))
    {
        const PixelVector way = last_.pixel - first_.pixel;
        is_wide_ = std::abs(way.x) > std::abs(way.y);
        steps_ = std::max(std::abs(way.x), std::abs(way.y));
        if ((is_wide_ ? way.x : way.y) < 0)
            std::swap(first_, last_);
    }

    /// A single span has no long edge to follow.
    static std::int32_t WholeLongSlope() { return 0; }

    template <class Component>
    Plane PlaneOf(Component kv_screen_vertex::*member) const
    {
        const Component at_first = first_.vertex->*member;
        return {Wrap(at_first), GuardedQuotient(Change(at_first, last_.vertex->*member), steps_), 0};
    }

    /// Calls `draw(pixel)` from one end to the other. The walk moves sideways as early as it can: pixel k is
    /// k * sideways / steps aside, rounded up.
    template <class Draw>
    void WalkPixels(Draw&& draw) const
    {
        const PixelVector way = last_.pixel - first_.pixel;
        const std::int32_t sideways = std::abs(is_wide_ ? way.y : way.x);
        const PixelVector straight{is_wide_, !is_wide_};
        const PixelVector diagonal{way.x < 0 ? -1 : 1, way.y < 0 ? -1 : 1};

        PixelVector pixel = first_.pixel;
        std::int32_t error = 0;
        for (std::int32_t k = 0; k <= steps_; ++k) {
            draw(pixel);
            error += sideways;
            pixel = pixel + (error > 0 ? diagonal : straight);
            error -= error > 0 ? steps_ : 0;
        }
    }

private:
    struct End {
        const kv_screen_vertex* vertex;
        PixelVector pixel;
    };

    /// Clipping leaves ends on the window's borders, where they round to one pixel outside it. An end outside
    /// moves one pixel in; what is still outside is not drawn.
    static End EndInside(const Window& window, const kv_screen_vertex& vertex)
    {
        const PixelVector pixel = Snap(vertex);
        return {&vertex, {OneIn(pixel.x, window.left, window.right), OneIn(pixel.y, 0, window.height)}};
    }

    /// A coordinate one step nearer to the range [`first`, `end`) when it lies outside it.
    static std::int32_t OneIn(std::int32_t at, std::int32_t first, std::int32_t end)
    {
        return at < first ? at + 1 : at >= end ? at - 1 : at;
    }

    End first_;
    End last_;
    bool is_wide_;
    std::int32_t steps_; ///< One fewer than the pixels.
};

template <class Depth, class Source>
[[gnu::flatten]] void DrawLine(const RasterTarget& target, const kv_screen_vertex& a,
                               const kv_screen_vertex& b)
{
    const Buffers buffers = target.buffers;
    if (buffers.window.IsEmpty() || !Source::IsReady(target))
        return;

    const Window& window = buffers.window;
    const Line line(window, a, b);
    Painter<Depth, Source> painter(target, line);
    painter.Start(Span{});
    line.WalkPixels([&](PixelVector pixel) {
        if (pixel.x >= window.left && pixel.x < window.right && pixel.y >= 0 && pixel.y < window.height)
            painter.Paint(RowAt(buffers, pixel.y), pixel.x);
        else
            painter.Skip();
    });
}

template <class Depth, class Source>
void DrawPoint(const RasterTarget& target, const kv_screen_vertex& vertex)
{
    DrawLine<Depth, Source>(target, vertex, vertex);
}

} // namespace kv
