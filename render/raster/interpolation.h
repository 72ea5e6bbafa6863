// Spans, and the values that vary linearly along them.
//
// A rasteriser is put together from steppers. A stepper is made once per primitive, from the target and a
// shape (a triangle or a line) whose `PlaneOf` interpolates any member of the vertices. `Start` puts it on
// the first pixel of a span, and `Step` moves it to the next.
#pragma once

#include "core/math/arithmetic.h"
#include "render/raster/screen_vertex.h"

#include <kelvane/types.h>

#include <cstdint>

namespace kv {

/// The pixels `left` up to `right` of row `y`: at least one, and all inside the window.
struct Span {
    std::int32_t y;
    std::int32_t left;
    std::int32_t right;
    std::int32_t rows;          ///< From the shape's first vertex down to the span.
    std::int32_t columns;       ///< From that vertex across to `left`.
    std::int32_t edge_columns;  ///< From that vertex across to the triangle's long edge.
    std::int32_t dither_column; ///< Of `left` in an 8-bit buffer: its byte offset in the pixelmap, modulo 4.
};

/// A value that is linear over the screen.
struct Plane {
    std::int32_t start;  ///< At the pixel of the shape's first vertex.
    std::int32_t x_step; ///< For each pixel to the right.
    std::int32_t y_step; ///< For each row down.

    /// The value at the span's first pixel.
    constexpr std::int64_t At(const Span& span) const
    {
        return start + Wide(span.columns, x_step) + Wide(span.rows, y_step);
    }
};

/// The change of a component from one vertex to another.
constexpr std::int64_t Change(kv_scalar from, kv_scalar to)
{
    return Sub(to, from);
}

/// The same for depth, whose change from hither to yon is too large for a scalar.
constexpr std::int64_t Change(std::uint32_t from, std::uint32_t to)
{
    return std::int64_t{to} - from;
}

/// The base of a stepper that is the same at every pixel.
struct Unchanging {
    void Start(const Span&) {}
    void Step() {}
};

/// Steps a plane modulo 2^32, so that pixel k of a span has exactly the first value plus k steps.
class Interpolant {
public:
    explicit Interpolant(const Plane& plane) : plane_(plane) {}

    void Start(const Span& span) { value_ = Wrap(plane_.At(span)); }
    void Step() { value_ = Add(value_, plane_.x_step); }
    kv_scalar Value() const { return value_; }

private:
    Plane plane_;
    kv_scalar value_ = 0;
};

/// The red, green and blue of the vertices.
struct RgbInterpolant {
    explicit RgbInterpolant(const auto& shape)
        : red(shape.PlaneOf(&kv_screen_vertex::r)), green(shape.PlaneOf(&kv_screen_vertex::g)),
          blue(shape.PlaneOf(&kv_screen_vertex::b))
    {
    }

    void Start(const Span& span)
    {
        red.Start(span);
        green.Start(span);
        blue.Start(span);
    }

    void Step()
    {
        red.Step();
        green.Step();
        blue.Step();
    }

    Interpolant red;
    Interpolant green;
    Interpolant blue;
};

/// Steps a texture coordinate modulo a map's width or height, which need not divide 2^32.
class RepeatingInterpolant {
public:
    /// `edge_slope` is the slope of the shape's long edge in whole columns a row, rounded down.
    RepeatingInterpolant(const Plane& plane, std::int32_t edge_slope, std::int32_t texels)
        : plane_(plane), edge_slope_(edge_slope), period_(Wide(texels, KV_ONE)), step_(Reduce(plane.x_step))
    {
    }

    // A sliver's gradients may have wrapped, and then only their sums along the long edge are true. So the
    // value is taken down that edge, where each row moves `edge_slope_` columns or one more, and then across.
    void Start(const Span& span)
    {
        const kv_scalar row_step = Add(Times(edge_slope_, plane_.x_step), plane_.y_step);
        const kv_scalar longer_row_step = Add(row_step, plane_.x_step);
        const std::int32_t longer_rows = Sub(span.edge_columns, Times(span.rows, edge_slope_));
        value_ = Reduce(AddWide(plane_.start, Wide(Sub(span.rows, longer_rows), row_step),
                                Wide(longer_rows, longer_row_step),
                                Wide(span.columns - span.edge_columns, plane_.x_step)));
    }

    void Step()
    {
        value_ += step_;
        value_ -= value_ >= period_ ? period_ : 0;
    }

    std::int64_t Texel() const { return value_ >> 16; }

private:
    std::int64_t Reduce(std::int64_t value) const
    {
        const std::int64_t remainder = value % period_;
        return remainder < 0 ? remainder + period_ : remainder;
    }

    Plane plane_;
    std::int32_t edge_slope_;
    std::int64_t period_;
    std::int64_t step_;
    std::int64_t value_ = 0;
};

} // namespace kv
