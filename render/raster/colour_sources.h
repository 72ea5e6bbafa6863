// The steppers that give a pixel its colour. A source names the `Format` that it draws and the `rules` of
// its triangles. `Colour` takes the pixel's address, and gives nothing for a transparent pixel.
#pragma once

#include "core/pixelmap/addressing.h"
#include "render/raster/interpolation.h"
#include "render/raster/pixel_formats.h"
#include "render/raster/screen_vertex.h"
#include "render/raster/shading.h"
#include "render/raster/target.h"
#include "render/raster/texture_coordinates.h"
#include "render/raster/triangle_setup.h"

#include <concepts>
#include <cstdint>
#include <optional>

namespace kv {

/// The base of the sources that read no map.
template <class PixelFormat>
struct Untextured {
    using Format = PixelFormat;
    static constexpr bool is_indexed = std::same_as<Format, Index8>;
    static constexpr TriangleRules rules = is_indexed ? indexed_rules : true_colour_rules;

    static bool IsReady(const RasterTarget&) { return true; }
};

/// The target's flat index or flat colour.
template <class Format>
class Flat : public Untextured<Format>, public Unchanging {
public:
    Flat(const RasterTarget& target, const auto&)
    {
        const kv_colour colour = target.flat_colour;
        if constexpr (Flat::is_indexed)
            pixel_ = target.flat_index;
        else
            pixel_ = Format::Pack(colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF);
    }

    std::optional<std::uint32_t> Colour(const std::uint8_t*) const { return pixel_; }

private:
    std::uint32_t pixel_;
};

/// The interpolated `i`, as an index into a ramp of the palette.
class Ramp : public Untextured<Index8>, public Interpolant {
public:
    Ramp(const RasterTarget&, const auto& shape) : Interpolant(shape.PlaneOf(&kv_screen_vertex::i)) {}

    std::optional<std::uint32_t> Colour(const std::uint8_t*) const { return WholeByte(Value()); }
};

/// The interpolated `r`, `g` and `b`.
template <class Format>
class Smooth : public Untextured<Format>, public RgbInterpolant {
public:
    Smooth(const RasterTarget&, const auto& shape) : RgbInterpolant(shape) {}

    std::optional<std::uint32_t> Colour(const std::uint8_t*) const
    {
        return Format::Pack(WholeByte(red.Value()), WholeByte(green.Value()), WholeByte(blue.Value()));
    }
};

enum class ZeroTexel { Transparent, Opaque };

/// A texel of the material's colour map, shaded. Transparency is decided before shading.
template <class Coordinates, class Shading = Unshaded, ZeroTexel Zero = ZeroTexel::Transparent>
class Textured {
public:
    using Format = typename Coordinates::Format;
    static constexpr TriangleRules rules = Coordinates::rules;

    static bool IsReady(const RasterTarget& target)
    {
        return Coordinates::Suits(target.texture) && Shading::IsReady(target);
    }

    Textured(const RasterTarget& target, auto& shape)
        : texture_pixels_(target.texture.pixels), coordinates_(target.texture, shape), shading_(target, shape)
    {
    }

    void Start(const Span& span)
    {
        coordinates_.Start(span);
        shading_.Start(span);
    }

    void Step()
    {
        coordinates_.Step();
        shading_.Step();
    }

    std::optional<std::uint32_t> Colour(const std::uint8_t* pixel) const
    {
        const std::ptrdiff_t offset = coordinates_.Offset();
        const std::uint32_t texel = LoadPixel<Format::bytes>(texture_pixels_ + offset);
        if (Zero == ZeroTexel::Transparent && texel == 0)
            return std::nullopt;
        return shading_.Shade({texel, offset}, pixel);
    }

private:
    const std::uint8_t* texture_pixels_;
    Coordinates coordinates_;
    Shading shading_;
};

} // namespace kv
