// Fonts are drawn in the source as pictures, and turned into the tables of a `kv_font` at compile time:
//
//     constexpr kv::GlyphStrip strips[] = {
//         {"AI!", R"(
//             .#.  ###  #
//             ###  .#.  .
//             #.#  ###  #
//         )"},
//     };
//     constexpr kv::FontPicture picture = {.flags = KV_FONTF_PROPORTIONAL, .glyph_x = 3, .glyph_y = 3, ...};
//     constinit const kv_font tiny = kv::MakeFont<picture>();
#pragma once

#include <kelvane/font.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

namespace kv {

/// Glyphs side by side, parted by spaces: '#' is ink and '.' is none. Each is as wide as it is drawn. In
/// a fixed font a glyph may be drawn wider than the font, within the same bytes: what lies beyond is kept
/// in the glyph's bytes but never drawn.
struct GlyphStrip {
    std::string_view codes; ///< The character of each glyph, from the left.
    std::string_view picture;
};

/// A code that is drawn with the glyph of another, and takes no bytes of its own.
struct GlyphShare {
    std::uint8_t code;
    std::uint8_t glyph_of;
};

/// The first five members are those of `kv_font`.
struct FontPicture {
    std::uint32_t flags;
    std::uint16_t glyph_x;
    std::uint16_t glyph_y;
    std::uint16_t spacing_x;
    std::uint16_t spacing_y;
    std::int8_t blank_width; ///< The width of the blank glyph, which all codes without a picture share.
    std::span<const GlyphStrip> strips;
    std::span<const GlyphShare> shares = {};
};

/// The bytes in one row of a glyph.
constexpr int GlyphRowBytes(int width)
{
    return (width + 7) / 8;
}

namespace font_picture {

inline constexpr std::size_t code_count = 256;

template <std::size_t GlyphBytes>
struct Tables {
    std::array<std::int8_t, code_count> width{};
    std::array<std::uint16_t, code_count> encoding{};
    std::array<std::uint8_t, GlyphBytes> glyphs{};
};

/// Stops the compilation at a picture that is drawn wrong.
constexpr void Require(bool condition)
{
    if (!condition)
        std::abort();
}

/// Takes one row of one glyph from the front of `picture`. It is empty when the picture has no more.
constexpr std::string_view TakeRow(std::string_view& picture)
{
    while (!picture.empty() && picture.front() <= ' ')
        picture.remove_prefix(1);
    std::size_t width = 0;
    while (width < picture.size() && picture[width] > ' ')
        ++width;
    const std::string_view row = picture.substr(0, width);
    picture.remove_prefix(width);
    return row;
}

constexpr std::size_t GlyphBytes(const FontPicture& font)
{
    std::size_t bytes = GlyphRowBytes(font.blank_width) * font.glyph_y;
    for (GlyphStrip strip : font.strips) {
        for (std::size_t i = 0; i < strip.codes.size(); ++i)
            bytes += GlyphRowBytes(static_cast<int>(TakeRow(strip.picture).size())) * font.glyph_y;
    }
    return bytes;
}

constexpr void PackRow(std::string_view row, std::uint8_t* bytes)
{
    for (std::size_t x = 0; x < row.size(); ++x) {
        Require(row[x] == '#' || row[x] == '.');
        if (row[x] == '#')
            bytes[x / 8] |= 0x80 >> x % 8;
    }
}

/// The blank glyph comes first, then the others in the order in which they are drawn.
template <std::size_t Bytes>
constexpr Tables<Bytes> BuildTables(const FontPicture& font)
{
    Tables<Bytes> tables;
    tables.width.fill(font.blank_width);
    int next_offset = GlyphRowBytes(font.blank_width) * font.glyph_y;
    for (GlyphStrip strip : font.strips) {
        for (int y = 0; y < font.glyph_y; ++y) {
            for (const char character : strip.codes) {
                const auto code = static_cast<std::uint8_t>(character);
                const std::string_view row = TakeRow(strip.picture);
                const int width = static_cast<int>(row.size());
                if (y == 0) {
                    Require(tables.encoding[code] == 0);
                    Require((font.flags & KV_FONTF_PROPORTIONAL) != 0 ||
                            (width >= font.glyph_x && GlyphRowBytes(width) == GlyphRowBytes(font.glyph_x)));
                    tables.width[code] = static_cast<std::int8_t>(width);
                    tables.encoding[code] = static_cast<std::uint16_t>(next_offset);
                    next_offset += GlyphRowBytes(width) * font.glyph_y;
                }
                Require(width == tables.width[code]);
                PackRow(row, &tables.glyphs[tables.encoding[code] + y * GlyphRowBytes(width)]);
            }
        }
        Require(TakeRow(strip.picture).empty());
    }
    for (const GlyphShare share : font.shares) {
        Require(tables.encoding[share.code] == 0 && tables.encoding[share.glyph_of] != 0);
        tables.width[share.code] = tables.width[share.glyph_of];
        tables.encoding[share.code] = tables.encoding[share.glyph_of];
    }
    return tables;
}

template <const FontPicture& Picture>
inline constexpr auto tables_of = BuildTables<GlyphBytes(Picture)>(Picture);

} // namespace font_picture

template <const FontPicture& Picture>
consteval kv_font MakeFont()
{
    const auto& tables = font_picture::tables_of<Picture>;
    return {
        .flags = Picture.flags,
        .glyph_x = Picture.glyph_x,
        .glyph_y = Picture.glyph_y,
        .spacing_x = Picture.spacing_x,
        .spacing_y = Picture.spacing_y,
        .width = (Picture.flags & KV_FONTF_PROPORTIONAL) != 0 ? tables.width.data() : nullptr,
        .encoding = tables.encoding.data(),
        .glyphs = tables.glyphs.data(),
    };
}

} // namespace kv
