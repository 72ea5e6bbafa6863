// Making pixelmaps and windows, and looking up their pixel types.
#include "core/pixelmap/addressing.h"
#include "core/pixelmap/creation.h"
#include "core/pixelmap/memory_operations.h"
#include "core/runtime/allocate.h"

#include <kelvane/diagnostics.h>
#include <kelvane/pixelmap.h>
#include <kelvane/resource.h>

#include <algorithm>
#include <cstdlib>

namespace {

kv_pixelmap* NewRecord(const kv_pixelmap& contents)
{
    auto* pixelmap = kv::Allocate<kv_pixelmap>(KV_RES_PIXELMAP);
    // The copy is shallow, so the record points at the same pixels as `contents`.
    if (pixelmap)
        *pixelmap = contents;
    return pixelmap;
}

} // namespace

// The sign of `row_bytes` gives the direction of the rows. `pixels`, if given, is the lowest
// address of the block in either direction, and stays the caller's to release.
kv_pixelmap* kv::CreateWithRowBytes(std::uint8_t type, std::uint16_t width, std::uint16_t height,
                                    int row_bytes, void* pixels)
{
    const int row_length = std::abs(row_bytes);
    // The field holds 16 bits with a sign: 8191 pixels of 32 bits take 32764 bytes and fit, while
    // 8192 take 32768 and do not.
    if (row_length > max_row_bytes) {
        KvFailure("Pixelmap row of %d bytes is too long", row_length);
        return nullptr;
    }

    kv_pixelmap* pixelmap = NewRecord({
        .row_bytes = static_cast<std::int16_t>(row_bytes),
        .type = type,
        .flags = KV_PMF_CONTIGUOUS | KV_PMF_WHOLE_PIXEL_ROWS,
        .width = width,
        .height = height,
    });
    if (!pixelmap)
        return nullptr;

    if (!pixels)
        pixels = KvResourceAllocate(pixelmap, static_cast<std::size_t>(row_length) * height, KV_RES_PIXELS);
    if (!pixels) {
        // The record is released again, so a failure leaves nothing behind.
        KvResourceFree(pixelmap);
        return nullptr;
    }

    // A bottom-up pixelmap starts at its last row in memory: with 10 rows of -64 bytes, `pixels`
    // points 9 * 64 = 576 bytes in, and row 9 is back at the start. Without the test of the
    // height, an empty one would point before the block.
    const std::ptrdiff_t rows_before_top = row_bytes < 0 && height > 0 ? height - 1 : 0;
    pixelmap->pixels = static_cast<std::uint8_t*>(pixels) + rows_before_top * row_length;
    return pixelmap;
}

kv_pixelmap* KvPixelmapCreate(std::uint8_t type, std::uint16_t width, std::uint16_t height, void* pixels,
                              std::uint32_t flags)
{
    // An unknown type has 0 bits to a pixel and would otherwise yield rows of no length.
    if (!kv::IsPixelType(type)) {
        KvFailure("Unknown pixel type %d", type);
        return nullptr;
    }
    const int row_length = kv::PaddedRowBytes(type, width);
    const bool bottom_up = (flags & KV_PMCREATE_BOTTOM_UP) != 0;
    return kv::CreateWithRowBytes(type, width, height, bottom_up ? -row_length : row_length, pixels);
}

kv_pixelmap* KvPixelmapCreateWindow(const kv_pixelmap* parent, std::uint16_t x, std::uint16_t y,
                                    std::uint16_t width, std::uint16_t height)
{
    // Clamping the corner first keeps the subtractions below from going negative and wrapping to a
    // huge size. In a parent 320 wide, x = 300 and width 50 leave 20; x = 400 leaves 0.
    x = std::min(x, parent->width);
    y = std::min(y, parent->height);

    // The window shares its parent's pixels and context, so it is usable only as long as those
    // pixels exist.
    kv_pixelmap window = *parent;
    // Without this, MemPixelmapFill could treat the window as one run and overwrite the parent's
    // pixels beside it.
    window.flags &= ~KV_PMF_CONTIGUOUS;
    // Offsets add up, so a window on a window is still placed relative to the original pixels.
    window.window_x += x;
    window.window_y += y;
    window.width = std::min<std::uint16_t>(width, parent->width - x);
    window.height = std::min<std::uint16_t>(height, parent->height - y);
    window.origin_x = 0;
    window.origin_y = 0;
    return NewRecord(window);
}

kv_pixelmap* KvPixelmapMatch(const kv_pixelmap* pixelmap, std::uint8_t kind)
{
    const kv_pixelmap_context* context = kv::ContextOf(*pixelmap);
    return context->match(context, pixelmap, kind);
}

kv_pixelmap* KvPixelmapClone(const kv_pixelmap* pixelmap)
{
    const kv_pixelmap_context* context = kv::ContextOf(*pixelmap);
    return context->clone(context, pixelmap);
}

void KvPixelmapFree(kv_pixelmap* pixelmap)
{
    // The pixelmap must not be null, since its context is read to find the function that frees it.
    const kv_pixelmap_context* context = kv::ContextOf(*pixelmap);
    context->free(context, pixelmap);
}

std::uint16_t KvPixelTypeBits(const kv_pixelmap* pixelmap)
{
    return kv::PixelTypeInfo(pixelmap->type).bits;
}

std::uint16_t KvPixelTypeBytes(const kv_pixelmap* pixelmap)
{
    // This is a storage unit and not always the pixel size: KV_PMT_YUYV_8888 has 16 bits but gives
    // 1.
    return kv::PixelTypeInfo(pixelmap->type).bytes;
}

std::uint16_t KvPixelTypeCategory(const kv_pixelmap* pixelmap)
{
    // Categories can be combined, as RGB and alpha are for KV_PMT_RGBA_8888, so test for a bit
    // rather than for equality.
    return kv::PixelTypeInfo(pixelmap->type).category;
}
