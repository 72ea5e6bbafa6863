// The steppers that find a pixel's texel. `Offset` is in bytes from the map's first texel, and `Suits` says
// whether every such offset lies inside a given map.
#pragma once

#include "render/raster/interpolation.h"
#include "render/raster/perspective_setup.h"
#include "render/raster/pixel_formats.h"
#include "render/raster/screen_vertex.h"
#include "render/raster/target.h"
#include "render/raster/triangle_setup.h"

#include <cstddef>
#include <cstdint>

namespace kv {

constexpr bool IsPackedSquare(const MapView& map, std::int32_t size)
{
    return map.width == size && map.height == size && map.row_bytes == size && map.pixel_bytes == 1;
}

/// Affine, in a 256 x 256 map with packed rows.
template <class Coordinate = Interpolant>
class Wrap256 {
public:
    using Format = Index8;
    static constexpr TriangleRules rules = indexed_rules;

    static bool Suits(const MapView& map) { return IsPackedSquare(map, 256); }

    Wrap256(const MapView&, const auto& shape)
        : u_(shape.PlaneOf(&kv_screen_vertex::u)), v_(shape.PlaneOf(&kv_screen_vertex::v))
    {
    }

    void Start(const Span& span)
    {
        u_.Start(span);
        v_.Start(span);
    }

    void Step()
    {
        u_.Step();
        v_.Step();
    }

    std::ptrdiff_t Offset() const { return WholeByte(v_.Value()) << 8 | WholeByte(u_.Value()); }

private:
    Coordinate u_;
    Coordinate v_;
};

/// Affine, in a map of any size and row order.
template <class PixelFormat>
class WrapAnySize {
public:
    using Format = PixelFormat;
    static constexpr TriangleRules rules = any_size_rules;

    static bool Suits(const MapView& map) { return map.pixel_bytes == Format::bytes; }

    WrapAnySize(const MapView& map, const auto& shape)
        : u_(shape.PlaneOf(&kv_screen_vertex::u), shape.WholeLongSlope(), map.width),
          v_(shape.PlaneOf(&kv_screen_vertex::v), shape.WholeLongSlope(), map.height),
          row_bytes_(map.row_bytes)
    {
    }

    void Start(const Span& span)
    {
        u_.Start(span);
        v_.Start(span);
    }

    void Step()
    {
        u_.Step();
        v_.Step();
    }

    std::ptrdiff_t Offset() const { return v_.Texel() * row_bytes_ + u_.Texel() * Format::bytes; }

private:
    RepeatingInterpolant u_;
    RepeatingInterpolant v_;
    std::ptrdiff_t row_bytes_;
};

/// Perspective-correct, in a `Size` x `Size` map with packed rows.
template <std::int32_t Size>
class Perspective {
public:
    using Format = Index8;
    static constexpr TriangleRules rules = perspective_rules;

    static bool Suits(const MapView& map) { return IsPackedSquare(map, Size); }

    Perspective(const MapView&, PerspectiveTriangle& triangle) : triangle_(&triangle) {}

    void Start(const Span& span) { offset_ = triangle_->TexelOffsets(span); }
    void Step() { ++offset_; }
    std::ptrdiff_t Offset() const { return *offset_; }

private:
    PerspectiveTriangle* triangle_;
    const std::uint32_t* offset_ = nullptr;
};

} // namespace kv
