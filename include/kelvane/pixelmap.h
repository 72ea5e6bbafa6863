// The one image record: colour and depth buffers, textures, palettes, shade tables and the screen.
//
// A colour is a pixel value: its low 1 to 4 bytes are stored lowest first, so 0x00RRGGBB lies in memory
// as B, G, R. Drawing adds the pixelmap's origin to the coordinates, in 16 bits, and clips to its edges.
// The packed types of under 8 bits can be copied, but not drawn into.
#pragma once

#include <kelvane/font.h>

#include <cstdint>

struct kv_pixelmap_context;

/// Pixel types.
enum : std::uint8_t {
    KV_PMT_INDEX_1,
    KV_PMT_INDEX_2,
    KV_PMT_INDEX_4,
    KV_PMT_INDEX_8,
    KV_PMT_RGB_555,
    KV_PMT_RGB_565,
    KV_PMT_RGB_888,
    KV_PMT_RGBX_888,
    KV_PMT_RGBA_8888,
    KV_PMT_YUYV_8888,
    KV_PMT_YUV_888,
    KV_PMT_DEPTH_16,
    KV_PMT_DEPTH_32,
    KV_PMT_ALPHA_8,
    KV_PMT_INDEXA_88,
};

/// What the pixels of a type hold: a set of these bits.
enum : std::uint16_t {
    KV_PMCAT_INDEX = 0x01,
    KV_PMCAT_RGB = 0x02,
    KV_PMCAT_DEPTH = 0x04,
    KV_PMCAT_ALPHA = 0x08,
    KV_PMCAT_YUV = 0x10,
};

/// Bits of `kv_pixelmap::flags`. Datafiles do not store them.
enum : std::uint8_t {
    KV_PMF_BANKED = 0x01,           ///< The pixels lie in banked video memory.
    KV_PMF_CONTIGUOUS = 0x02,       ///< Every byte of every row, padding too, belongs to this pixelmap.
    KV_PMF_WHOLE_PIXEL_ROWS = 0x04, ///< `row_bytes` is a whole number of pixels.
};

/// Flags of `KvPixelmapCreate`.
enum : std::uint32_t {
    KV_PMCREATE_BOTTOM_UP = 0x01, ///< Row 0 is the last row in memory.
};

/// Kinds of `KvPixelmapMatch`.
enum : std::uint8_t {
    KV_PMMATCH_OFFSCREEN, ///< A buffer of the same type.
    KV_PMMATCH_DEPTH_16,  ///< A depth buffer with an entry for each pixel of a row, padding included.
};

/// Pixel (x, y) lies at `pixels` + (`window_y` + y) * `row_bytes` + (`window_x` + x) * bytes per pixel.
struct kv_pixelmap {
    const char* identifier; ///< The name, or null.
    void* pixels;           ///< Row 0. For a screen, an offset in the video memory of its context.
    std::uint32_t reserved; ///< Always 0.
    kv_pixelmap* map;       ///< The palette of an indexed pixelmap, or null.
    std::int16_t row_bytes; ///< From one row to the next; negative when bottom-up.
    std::uint8_t type;      ///< `KV_PMT_*`.
    std::uint8_t flags;     ///< `KV_PMF_*`.
    std::uint16_t window_x; ///< Where pixel (0, 0) of a window lies among the pixels that it shares.
    std::uint16_t window_y;
    std::uint16_t width;
    std::uint16_t height;
    std::int16_t origin_x; ///< The pixel that drawing calls (0, 0).
    std::int16_t origin_y;
    const kv_pixelmap_context* context; ///< What draws into it; null for ordinary memory.
};

// Making and freeing. A new pixelmap is a resource of the library, and lasts until `KvPixelmapFree` or
// `KvEnd`.

/// Makes a pixelmap whose rows are padded to at least a multiple of 4 bytes. With null `pixels` it owns new,
/// cleared pixels; others stay the caller's. An unknown type, or a row above 32767 bytes, fails and gives
/// null.
kv_pixelmap* KvPixelmapCreate(std::uint8_t type, std::uint16_t width, std::uint16_t height, void* pixels,
                              std::uint32_t flags);

/// Makes a window on a rectangle of `parent`, cut to its edges; the parent's origin is not added. The window
/// shares the parent's pixels, name and palette, and must not be used once they are freed.
kv_pixelmap* KvPixelmapCreateWindow(const kv_pixelmap* parent, std::uint16_t x, std::uint16_t y,
                                    std::uint16_t width, std::uint16_t height);

/// Makes a memory pixelmap of the size and row order of `pixelmap`. Null for a kind not among `KV_PMMATCH_*`.
kv_pixelmap* KvPixelmapMatch(const kv_pixelmap* pixelmap, std::uint8_t kind);

/// Makes a memory pixelmap with a copy of the pixels, but not the name, palette or origin.
kv_pixelmap* KvPixelmapClone(const kv_pixelmap* pixelmap);

/// Frees a pixelmap and the pixels that it owns, but not its windows.
void KvPixelmapFree(kv_pixelmap* pixelmap);

// Pixel types.

/// The size of a pixel in bits.
std::uint16_t KvPixelTypeBits(const kv_pixelmap* pixelmap);

/// The unit in which datafiles store the pixels and reverse their bytes: 1 for packed and YUV types.
std::uint16_t KvPixelTypeBytes(const kv_pixelmap* pixelmap);

/// The `KV_PMCAT_*` bits of the type.
std::uint16_t KvPixelTypeCategory(const kv_pixelmap* pixelmap);

// Drawing.

/// Sets every pixel.
void KvPixelmapFill(kv_pixelmap* pixelmap, std::uint32_t colour);

/// Sets every pixel of the rectangle whose top left corner is (x, y).
void KvPixelmapRectangleFill(kv_pixelmap* pixelmap, std::int16_t x, std::int16_t y, std::uint16_t width,
                             std::uint16_t height, std::uint32_t colour);

/// Fills a rectangle that has changed since the last frame.
void KvPixelmapDirtyRectangleFill(kv_pixelmap* pixelmap, std::int16_t x, std::int16_t y, std::uint16_t width,
                                  std::uint16_t height, std::uint32_t colour);

/// Draws the outermost pixels of a rectangle.
void KvPixelmapRectangle(kv_pixelmap* pixelmap, std::int16_t x, std::int16_t y, std::uint16_t width,
                         std::uint16_t height, std::uint32_t colour);

/// Draws an outline in two colours. The corners that they share take the second.
void KvPixelmapRectangle2(kv_pixelmap* pixelmap, std::int16_t x, std::int16_t y, std::uint16_t width,
                          std::uint16_t height, std::uint32_t top_left_colour,
                          std::uint32_t bottom_right_colour);

/// Sets one pixel, if it lies inside the pixelmap.
void KvPixelmapPixelSet(kv_pixelmap* pixelmap, std::int16_t x, std::int16_t y, std::uint32_t colour);

/// The value of a pixel, or 0 outside the pixelmap.
std::uint32_t KvPixelmapPixelGet(const kv_pixelmap* pixelmap, std::int16_t x, std::int16_t y);

/// Draws a line with both of its ends.
void KvPixelmapLine(kv_pixelmap* pixelmap, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                    std::uint32_t colour);

/// Draws the set bits of a pattern whose rows are `stride` bytes apart. Bit b of row r, counted from the top
/// bit of its first byte, goes to (x + b, y + r) if `start_bit` <= b < `end_bit`.
void KvPixelmapCopyBits(kv_pixelmap* pixelmap, std::int16_t x, std::int16_t y, const std::uint8_t* bits,
                        std::int16_t stride, std::uint16_t start_bit, std::uint16_t end_bit,
                        std::uint16_t rows, std::uint32_t colour);

// Copying. Copies are clipped to both pixelmaps, which may overlap if they have the same `row_bytes`. Nothing
// is copied between pixels of different sizes, or between two different screens. Packed pixels move as the
// whole bytes that hold them, and only if they lie alike in their bytes on both sides.

/// Copies all that the two have in common, from pixel (0, 0) whatever their origins.
void KvPixelmapCopy(kv_pixelmap* destination, const kv_pixelmap* source);

/// Copies a rectangle, whose top left corner is given from the origin of each side.
void KvPixelmapRectangleCopy(kv_pixelmap* destination, std::int16_t destination_x, std::int16_t destination_y,
                             const kv_pixelmap* source, std::int16_t source_x, std::int16_t source_y,
                             std::uint16_t width, std::uint16_t height);

/// Copies a rectangle to the same place in `destination`, whose origin serves for both.
void KvPixelmapDirtyRectangleCopy(kv_pixelmap* destination, const kv_pixelmap* source, std::int16_t x,
                                  std::int16_t y, std::uint16_t width, std::uint16_t height);

/// Shows `back` on `screen`, and returns the buffer to draw the next frame into: `back` again.
kv_pixelmap* KvPixelmapDoubleBuffer(kv_pixelmap* screen, kv_pixelmap* back);

// Text. A null font is the default font of the pixelmap's context.

/// Draws one line of text with its top left corner at (x, y).
void KvPixelmapText(kv_pixelmap* pixelmap, std::int16_t x, std::int16_t y, std::uint32_t colour,
                    const kv_font* font, const char* text);

/// Draws printf-style text, cut to 511 characters.
[[gnu::format(printf, 6, 7)]] void KvPixelmapTextF(kv_pixelmap* pixelmap, std::int16_t x, std::int16_t y,
                                                   std::uint32_t colour, const kv_font* font,
                                                   const char* format, ...);

/// The width of a text in pixels, without the space after its last character: -1 for an empty text.
std::int32_t KvPixelmapTextWidth(const kv_pixelmap* pixelmap, const kv_font* font, const char* text);

/// The height of a line of text in pixels.
std::int32_t KvPixelmapTextHeight(const kv_pixelmap* pixelmap, const kv_font* font);
