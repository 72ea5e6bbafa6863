/*
 * Draws into and copies between pixelmaps whose pixels can be reached by pointer. Each operation
 * first checks that its pixelmaps are addressable, then turns coordinates into an address and a
 * signed stride for the pixel loops, which do the writing. Whole-pixelmap fills and copies take a
 * single run where the layout allows it and otherwise fall back on the rectangle versions. Nothing
 * here clips, so coordinates must already lie inside the pixelmap.
 */
#include "core/pixelmap/memory_operations.h"

#include "core/pixelmap/addressing.h"
#include "core/pixelmap/double_step_line.h"
#include "core/pixelmap/pixel_loops.h"

#include <algorithm>
#include <cstddef>

namespace kv {

// Both objects are constant-initialised, so ContextOf can hand out the context even while other
// static objects are being constructed.
constinit const kv_device memory_device = {"Memory Device"};
constinit const kv_pixelmap_context memory_context = LinearContext("Memory Context", &memory_device);

namespace {

bool IsDrawable(const kv_pixelmap& pixelmap)
{
    // Packed types have no whole bytes to a pixel, so they can be copied here but not drawn into.
    return IsDirectlyAddressable(pixelmap) && BytesPerPixel(pixelmap) != 0;
}

/// Whether the rows, with their padding, may be treated as a single row.
bool IsOneRun(const kv_pixelmap& pixelmap)
{
    constexpr int both = KV_PMF_CONTIGUOUS | KV_PMF_WHOLE_PIXEL_ROWS;
    // A window lacks the contiguous flag, because the bytes between its rows are pixels of its
    // parent. Bottom-up rows are refused because the address of (0, 0) is then in the last row in
    // memory, and a run going forward from it would leave the pixels.
    return (pixelmap.flags & both) == both && pixelmap.row_bytes > 0 && IsDirectlyAddressable(pixelmap);
}

std::size_t RunBytes(const kv_pixelmap& pixelmap, int rows)
{
    // The row length must be positive, as IsOneRun makes sure, or the cast would wrap. Casting
    // first also keeps the product out of int.
    return static_cast<std::size_t>(pixelmap.row_bytes) * rows;
}

/// How far into its byte the pixel of column `x` starts: 0 unless the type is packed.
int BitInByte(const kv_pixelmap& pixelmap, int x)
{
    // A window may begin in the middle of a byte, so its offset counts too: with 1 bit to a pixel,
    // window_x 3 and column 10 give 13 % 8 = 5.
    return (pixelmap.window_x + x) * PixelTypeInfo(pixelmap.type).bits % 8;
}

} // namespace

void MemPixelmapFill(const kv_pixelmap_context* context, kv_pixelmap* pixelmap, std::uint32_t colour)
{
    const int pixel_bytes = BytesPerPixel(*pixelmap);
    if (pixel_bytes != 0 && IsOneRun(*pixelmap)) {
        // The padding is filled as well: ten 24-bit rows, 5 pixels wide and padded to 24 bytes,
        // make 240 / 3 = 80 pixels.
        const std::size_t count = RunBytes(*pixelmap, pixelmap->height) / pixel_bytes;
        PixelLoopFill(PixelAddress(*pixelmap, 0, 0), count, pixel_bytes, colour);
    } else {
        MemRectangleFill(context, pixelmap, 0, 0, pixelmap->width, pixelmap->height, colour);
    }
}

void MemPixelmapCopy(const kv_pixelmap_context* context, kv_pixelmap* destination, const kv_pixelmap* source)
{
    const int width = std::min(destination->width, source->width);
    const int height = std::min(destination->height, source->height);

    // One run would put the padding of a narrower source among the pixels of the destination.
    const bool same_rows = destination->row_bytes == source->row_bytes && width == destination->width;
    // At 8 bits, widths 5 and 6 both give rows of 8 bytes, so equal strides alone do not prove
    // that the widths agree. Counting in bytes lets packed types take this path too.
    if (same_rows && IsOneRun(*destination) && IsOneRun(*source))
        PixelLoopCopy(PixelAddress(*destination, 0, 0), PixelAddress(*source, 0, 0),
                      RunBytes(*source, height), 1);
    else
        MemRectangleCopyTo(context, destination, 0, 0, source, 0, 0, width, height);
}

void MemRectangleFill(const kv_pixelmap_context*, kv_pixelmap* pixelmap, int x, int y, int width, int height,
                      std::uint32_t colour)
{
    if (IsDrawable(*pixelmap))
        PixelLoopRectFill(PixelAddress(*pixelmap, x, y), width, height, pixelmap->row_bytes,
                          BytesPerPixel(*pixelmap), colour);
}

void MemRectangleCopyTo(const kv_pixelmap_context*, kv_pixelmap* destination, int destination_x,
                        int destination_y, const kv_pixelmap* source, int source_x, int source_y, int width,
                        int height)
{
    if (!IsDirectlyAddressable(*destination) || !IsDirectlyAddressable(*source))
        return;

    // Packed pixels move as whole bytes, so they must lie alike in their bytes on both sides.
    const int first_bit = BitInByte(*source, source_x);
    // Nothing is shifted, so a copy between differing bit positions is left undone.
    if (first_bit != BitInByte(*destination, destination_x))
        return;
    // Rounds up to take in the last partial byte: 10 one-bit pixels from bit 5 need (5 + 10 + 7) /
    // 8 = 2 bytes. Other pixels in the first and last byte travel along. The size comes from the
    // source type alone, and no colours are converted.
    const int bytes = (first_bit + width * PixelTypeInfo(source->type).bits + 7) / 8;
    PixelLoopRectCopy(PixelAddress(*destination, destination_x, destination_y),
                      PixelAddress(*source, source_x, source_y), bytes, height, destination->row_bytes,
                      source->row_bytes, 1);
}

void MemDirtyRectangleCopy(const kv_pixelmap_context* context, kv_pixelmap* destination,
                           const kv_pixelmap* source, int x, int y, int width, int height)
{
    MemRectangleCopyTo(context, destination, x, y, source, x, y, width, height);
}

void MemPixelSet(const kv_pixelmap_context*, kv_pixelmap* pixelmap, int x, int y, std::uint32_t colour)
{
    if (IsDrawable(*pixelmap))
        PixelLoopWrite(PixelAddress(*pixelmap, x, y), BytesPerPixel(*pixelmap), colour);
}

std::uint32_t MemPixelQuery(const kv_pixelmap_context*, const kv_pixelmap* pixelmap, int x, int y)
{
    return IsDrawable(*pixelmap) ? PixelLoopRead(PixelAddress(*pixelmap, x, y), BytesPerPixel(*pixelmap)) : 0;
}

void MemLine(const kv_pixelmap_context*, kv_pixelmap* pixelmap, int x1, int y1, int x2, int y2,
             std::uint32_t colour)
{
    if (!IsDrawable(*pixelmap))
        return;
    std::uint8_t* const corner = PixelAddress(*pixelmap, 0, 0);
    const std::ptrdiff_t stride = pixelmap->row_bytes;
    // The pixel size is settled once for the line, which leaves plot only an address to work out.
    // With a stride of -640 and 2 bytes to a pixel, (3, 2) lies at -1280 + 6 = -1274 from the
    // corner.
    WithPixelSize(BytesPerPixel(*pixelmap), [&]<int Bytes>() {
        const auto plot = [=](int x, int y) { StorePixel<Bytes>(corner + (y * stride + x * Bytes), colour); };
        WalkDoubleStepLine({x1, y1}, {x2, y2}, plot);
    });
}

void MemCopyBits(const kv_pixelmap_context*, kv_pixelmap* pixelmap, int x, int y, const std::uint8_t* bits,
                 int stride, int start_bit, int end_bit, int rows, std::uint32_t colour)
{
    // `x` is the column of bit 0 and may be negative, provided that x + start_bit is inside: x =
    // -3 with start_bit 3 begins at column 0. Clear bits leave their pixels as they were.
    if (IsDrawable(*pixelmap))
        PixelLoopExpandBits(PixelAddress(*pixelmap, x + start_bit, y), pixelmap->row_bytes, bits, stride,
                            start_bit, end_bit, rows, BytesPerPixel(*pixelmap), colour);
}

} // namespace kv
