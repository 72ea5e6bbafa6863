// The steppers that turn a texel into the colour that is drawn. `IsReady` says whether the target has the
// tables that one cannot do without.
#pragma once

#include "core/math/arithmetic.h"
#include "render/raster/interpolation.h"
#include "render/raster/screen_vertex.h"
#include "render/raster/target.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace kv {

struct Texel {
    std::uint32_t value;
    std::ptrdiff_t offset; ///< In bytes from the map's first texel.
};

/// A row for each light level, with an entry of `EntryBytes` bytes for each of the 256 texel values.
template <int EntryBytes>
class ShadeTable {
public:
    static constexpr std::int32_t columns = 256;

    static bool Suits(const MapView& table)
    {
        return table.pixel_bytes == EntryBytes && table.width >= columns;
    }

    /// In place of a table that does not suit, one that changes no texel.
    explicit ShadeTable(const MapView& table)
    {
        if (Suits(table)) {
            pixels_ = table.pixels;
            row_bytes_ = table.row_bytes;
            last_row_ = table.height - 1;
        }
    }

    /// Dither, and sampling beside a thin triangle, take a level beyond those of the corners.
    const std::uint8_t* Entry(std::int32_t level, std::uint32_t texel) const
    {
        return pixels_ + std::min(std::max(level, 0), last_row_) * row_bytes_ + texel * EntryBytes;
    }

private:
    static constexpr auto identity_ = [] {
        std::array<std::uint8_t, columns * EntryBytes> row{};
        for (std::size_t k = 0; k < row.size(); ++k)
            row[k] = static_cast<std::uint8_t>(k / EntryBytes);
        return row;
    }();

    const std::uint8_t* pixels_ = identity_.data();
    std::ptrdiff_t row_bytes_ = 0;
    std::int32_t last_row_ = 0;
};

struct Unshaded : Unchanging {
    static bool IsReady(const RasterTarget&) { return true; }

    Unshaded(const RasterTarget&, const auto&) {}

    static std::uint32_t Shade(Texel texel, const std::uint8_t*) { return texel.value; }
};

/// Through the row of the shade table that the interpolated `i` names.
template <class Level = Interpolant>
class Lit {
public:
    static bool IsReady(const RasterTarget&) { return true; }

    Lit(const RasterTarget& target, const auto& shape)
        : table_(target.shade_table), level_(shape.PlaneOf(&kv_screen_vertex::i))
    {
    }

    void Start(const Span& span) { level_.Start(span); }
    void Step() { level_.Step(); }

    std::uint32_t Shade(Texel texel, const std::uint8_t*) const
    {
        return *table_.Entry(ScalarToInt(level_.Value()), texel.value);
    }

private:
    ShadeTable<1> table_;
    Level level_;
};

/// Lit, and then mixed with the colour below by the blend table.
class LitAndBlended : public Lit<> {
public:
    static bool IsReady(const RasterTarget& target) { return target.blend_table_pixels != nullptr; }

    LitAndBlended(const RasterTarget& target, const auto& shape)
        : Lit(target, shape), blend_table_(target.blend_table_pixels)
    {
    }

    std::uint32_t Shade(Texel texel, const std::uint8_t* below) const
    {
        return blend_table_[std::uint32_t{*below} << 8 | Lit::Shade(texel, below)];
    }

private:
    const std::uint8_t* blend_table_;
};

/// Through the row of the shade table that a second map gives for the texel's place.
class LitByMap : public Unchanging {
public:
    static bool IsReady(const RasterTarget& target)
    {
        return target.shade_map_pixels && target.shade_row_table;
    }

    LitByMap(const RasterTarget& target, const auto&)
        : table_(target.shade_table), shade_map_(target.shade_map_pixels), rows_(target.shade_row_table)
    {
    }

    std::uint32_t Shade(Texel texel, const std::uint8_t*) const
    {
        return *table_.Entry(rows_[shade_map_[texel.offset]], texel.value);
    }

private:
    ShadeTable<1> table_;
    const std::uint8_t* shade_map_;
    const std::uint8_t* rows_;
};

/// A coloured light on an indexed texture. The texel goes through a table of 0x00RRGGBB entries three times:
/// in the row of the red level it takes the red byte, then likewise for green and for blue.
class LitInRgb : public RgbInterpolant {
public:
    static bool IsReady(const RasterTarget&) { return true; }

    LitInRgb(const RasterTarget& target, const auto& shape)
        : RgbInterpolant(shape), table_(target.shade_table)
    {
    }

    std::uint32_t Shade(Texel texel, const std::uint8_t*) const
    {
        const std::uint8_t after_red = table_.Entry(ScalarToInt(red.Value()), texel.value)[2];
        const std::uint8_t after_green = table_.Entry(ScalarToInt(green.Value()), after_red)[1];
        return table_.Entry(ScalarToInt(blue.Value()), after_green)[0];
    }

private:
    ShadeTable<4> table_;
};

} // namespace kv
