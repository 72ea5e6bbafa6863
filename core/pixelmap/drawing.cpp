// Fills, outlines, pixels, lines, bit patterns and text: each is clipped and handed to the pixelmap's
// context.
#include "core/pixelmap/clipping.h"
#include "core/pixelmap/font_picture.h"
#include "core/pixelmap/memory_operations.h"

#include <kelvane/file.h>
#include <kelvane/pixelmap.h>

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string_view>

using kv::AddOrigin;
using kv::ContextOf;
using kv::PixelPoint;
using kv::PixelRectangle;

namespace {

// Drawing and measuring text both use this gap, so `KvPixelmapTextWidth` agrees with what
// `KvPixelmapText` draws. The font's own `spacing_x` is not consulted.
constexpr int pixels_between_characters = 1;

// The caller picks `fill`, so plain and dirty fills share one clipping path. A 16-bit corner plus
// a 16-bit size cannot overflow the `int` sums.
void FillClipped(kv_pixelmap_context::rectangle_fn fill, kv_pixelmap* pixelmap, PixelPoint corner, int width,
                 int height, std::uint32_t colour)
{
    const PixelRectangle area = kv::ClipRectangle(*pixelmap, {corner.x, corner.y, width, height});
    if (!area.IsEmpty())
        fill(ContextOf(*pixelmap), pixelmap, area.x, area.y, area.width, area.height, colour);
}

/// `corner` is where bit 0 of the first row belongs.
void CopyBitsClipped(kv_pixelmap* pixelmap, PixelPoint corner, const std::uint8_t* bits, int stride,
                     int start_bit, int end_bit, int rows, std::uint32_t colour)
{
    // Bits run from `start_bit` up to but not including `end_bit`, so an `end_bit` at or below
    // `start_bit` gives an empty area and draws nothing.
    const PixelRectangle area =
        kv::ClipRectangle(*pixelmap, {corner.x + start_bit, corner.y, end_bit - start_bit, rows});
    if (area.IsEmpty())
        return;
    const std::ptrdiff_t hidden_rows = area.y - corner.y;
    const int first_bit = area.x - corner.x;
    const kv_pixelmap_context* context = ContextOf(*pixelmap);
    // Hidden rows are skipped by moving the pointer, but hidden columns need not fill whole bytes,
    // so they are skipped by bit number. The x passed on is therefore still that of bit 0 and may
    // be negative. With corner (-3, -2), stride 1 and bits 0 to 8, the pointer moves 2 bytes and
    // bits 3 to 8 land in columns 0 to 4.
    context->copy_bits(context, pixelmap, corner.x, area.y, bits + hidden_rows * stride, stride, first_bit,
                       first_bit + area.width, area.height, colour);
}

const kv_font& FontOrDefault(const kv_font* font, const kv_pixelmap* pixelmap)
{
    // A null font selects the one held by the pixelmap's context, which must then have one.
    return font ? *font : *ContextOf(*pixelmap)->font;
}

int GlyphWidth(const kv_font& font, std::uint8_t code)
{
    // The flag must be tested first: `MakeFont` leaves `width` null in a fixed font.
    return (font.flags & KV_FONTF_PROPORTIONAL) != 0 ? font.width[code] : font.glyph_x;
}

} // namespace

void KvPixelmapFill(kv_pixelmap* pixelmap, std::uint32_t colour)
{
    const kv_pixelmap_context* context = ContextOf(*pixelmap);
    // The whole pixelmap is filled, so no origin is added and only an empty size needs catching.
    if (pixelmap->width > 0 && pixelmap->height > 0)
        context->fill(context, pixelmap, colour);
}

void KvPixelmapRectangleFill(kv_pixelmap* pixelmap, std::int16_t x, std::int16_t y, std::uint16_t width,
                             std::uint16_t height, std::uint32_t colour)
{
    FillClipped(ContextOf(*pixelmap)->rectangle_fill, pixelmap, AddOrigin(*pixelmap, x, y), width, height,
                colour);
}

void KvPixelmapDirtyRectangleFill(kv_pixelmap* pixelmap, std::int16_t x, std::int16_t y, std::uint16_t width,
                                  std::uint16_t height, std::uint32_t colour)
{
    FillClipped(ContextOf(*pixelmap)->dirty_rectangle_fill, pixelmap, AddOrigin(*pixelmap, x, y), width,
                height, colour);
}

void KvPixelmapRectangle(kv_pixelmap* pixelmap, std::int16_t x, std::int16_t y, std::uint16_t width,
                         std::uint16_t height, std::uint32_t colour)
{
    const PixelPoint corner = AddOrigin(*pixelmap, x, y);
    const kv_pixelmap_context* context = ContextOf(*pixelmap);
    // The outline goes on unclipped, since the corner may be negative and the size may reach past
    // the edge. Cutting the rectangle here would draw a false side along the pixelmap's border
    // wherever it crosses.
    context->rectangle(context, pixelmap, corner.x, corner.y, width, height, colour);
}

void KvPixelmapRectangle2(kv_pixelmap* pixelmap, std::int16_t x, std::int16_t y, std::uint16_t width,
                          std::uint16_t height, std::uint32_t top_left_colour,
                          std::uint32_t bottom_right_colour)
{
    const PixelPoint corner = AddOrigin(*pixelmap, x, y);
    const kv_pixelmap_context* context = ContextOf(*pixelmap);
    // Unclipped for the same reason as in `KvPixelmapRectangle`.
    context->rectangle2(context, pixelmap, corner.x, corner.y, width, height, top_left_colour,
                        bottom_right_colour);
}

void KvPixelmapPixelSet(kv_pixelmap* pixelmap, std::int16_t x, std::int16_t y, std::uint32_t colour)
{
    const PixelPoint point = AddOrigin(*pixelmap, x, y);
    const kv_pixelmap_context* context = ContextOf(*pixelmap);
    if (kv::Contains(*pixelmap, point))
        context->pixel_set(context, pixelmap, point.x, point.y, colour);
}

std::uint32_t KvPixelmapPixelGet(const kv_pixelmap* pixelmap, std::int16_t x, std::int16_t y)
{
    const PixelPoint point = AddOrigin(*pixelmap, x, y);
    const kv_pixelmap_context* context = ContextOf(*pixelmap);
    // A point outside reads as 0, which the caller cannot tell from a pixel that holds 0.
    return kv::Contains(*pixelmap, point) ? context->pixel_query(context, pixelmap, point.x, point.y) : 0;
}

void KvPixelmapLine(kv_pixelmap* pixelmap, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                    std::uint32_t colour)
{
    // The origin is added before clipping, because `ClipLine` works in pixels counted from the
    // window's corner. It may swap the ends, so the context receives the left one first, whichever
    // way the caller gave them.
    const auto line = kv::ClipLine(*pixelmap, {AddOrigin(*pixelmap, x1, y1), AddOrigin(*pixelmap, x2, y2)});
    const kv_pixelmap_context* context = ContextOf(*pixelmap);
    if (line)
        context->line(context, pixelmap, line->from.x, line->from.y, line->to.x, line->to.y, colour);
}

void KvPixelmapCopyBits(kv_pixelmap* pixelmap, std::int16_t x, std::int16_t y, const std::uint8_t* bits,
                        std::int16_t stride, std::uint16_t start_bit, std::uint16_t end_bit,
                        std::uint16_t rows, std::uint32_t colour)
{
    // `start_bit` does not shift the pattern: bit n lands at x + n. With x = 10 and `start_bit` =
    // 3, the first column drawn is 13.
    CopyBitsClipped(pixelmap, AddOrigin(*pixelmap, x, y), bits, stride, start_bit, end_bit, rows, colour);
}

void KvPixelmapText(kv_pixelmap* pixelmap, std::int16_t x, std::int16_t y, std::uint32_t colour,
                    const kv_font* font, const char* text)
{
    const kv_font& face = FontOrDefault(font, pixelmap);
    // Text only moves right, so the loop can stop once the pen passes the right edge. Characters
    // left of the pixelmap must still be stepped over, as later ones may be visible. A line break
    // has no special treatment and is looked up like any other code.
    for (PixelPoint pen = AddOrigin(*pixelmap, x, y); *text != '\0' && pen.x < pixelmap->width; ++text) {
        // `char` may be signed, and a negative value would index before the start of the font's
        // tables.
        const auto code = static_cast<std::uint8_t>(*text);
        const int width = GlyphWidth(face, code);
        // `encoding` holds the byte offset of a glyph, whose rows take whole bytes: one for a
        // width of 5, two for a width of 9.
        CopyBitsClipped(pixelmap, pen, face.glyphs + face.encoding[code], kv::GlyphRowBytes(width), 0, width,
                        face.glyph_y, colour);
        pen.x += width + pixels_between_characters;
    }
}

void KvPixelmapTextF(kv_pixelmap* pixelmap, std::int16_t x, std::int16_t y, std::uint32_t colour,
                     const kv_font* font, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    // Longer text is cut to fit the buffer and still drawn, since the length returned is then
    // positive; only a formatting error, which is negative, draws nothing. No argument may point
    // into `kv_scratch_string`, because it is being overwritten.
    const int length = std::vsnprintf(kv_scratch_string, sizeof kv_scratch_string, format, arguments);
    va_end(arguments);
    if (length >= 0)
        KvPixelmapText(pixelmap, x, y, colour, font, kv_scratch_string);
}

std::int32_t KvPixelmapTextWidth(const kv_pixelmap* pixelmap, const kv_font* font, const char* text)
{
    const kv_font& face = FontOrDefault(font, pixelmap);
    // Starting one gap below zero cancels the gap added after the last character. Widths 3 and 5
    // give -1 + 4 + 6 = 9, and an empty text gives -1.
    std::int32_t width = -pixels_between_characters;
    for (const char character : std::string_view(text))
        width += GlyphWidth(face, static_cast<std::uint8_t>(character)) + pixels_between_characters;
    return width;
}

std::int32_t KvPixelmapTextHeight(const kv_pixelmap* pixelmap, const kv_font* font)
{
    // The height of a single row of characters, whatever the text.
    return FontOrDefault(font, pixelmap).glyph_y;
}
