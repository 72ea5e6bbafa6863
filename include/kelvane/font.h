// Bitmap fonts for the text operations of pixelmaps.
#pragma once

#include <cstdint>

enum : std::uint32_t {
    KV_FONTF_PROPORTIONAL = 0x01, ///< Each character has its own width.
};

/// A one-colour font of 256 characters. Sizes are in pixels. The font's maker owns the three tables.
struct kv_font {
    std::uint32_t flags;           ///< `KV_FONTF_*`.
    std::uint16_t glyph_x;         ///< The width of every glyph of a fixed font.
    std::uint16_t glyph_y;         ///< The height of every glyph.
    std::uint16_t spacing_x;       ///< The character cell, for laying out text. Drawing does not read it:
    std::uint16_t spacing_y;       ///< a character advances by its width and one pixel of space.
    const std::int8_t* width;      ///< The width of each character code; null in a fixed font.
    const std::uint16_t* encoding; ///< The byte offset in `glyphs` of each character code.
    const std::uint8_t* glyphs;    ///< Rows of (width + 7) / 8 bytes, the top bit leftmost, 1 for ink.
};

/// The default font: fixed, 3 by 5 pixels, with ASCII and the arrows and box drawing of code page 437.
extern const kv_font fnt3x5;
