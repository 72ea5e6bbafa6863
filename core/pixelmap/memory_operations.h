// The context of pixelmaps in ordinary memory. Its operations reach each pixelmap through that pixelmap's
// own selector, so they serve a screen with linear memory as well.
#pragma once

#include "core/pixelmap/generic_operations.h"

#include <kelvane/font.h>
#include <kelvane/pixelmap_context.h>

#include <cstdint>

namespace kv {

void MemPixelmapFill(const kv_pixelmap_context* context, kv_pixelmap* pixelmap, std::uint32_t colour);
void MemPixelmapCopy(const kv_pixelmap_context* context, kv_pixelmap* destination, const kv_pixelmap* source);
void MemRectangleFill(const kv_pixelmap_context* context, kv_pixelmap* pixelmap, int x, int y, int width,
                      int height, std::uint32_t colour);
void MemRectangleCopyTo(const kv_pixelmap_context* context, kv_pixelmap* destination, int destination_x,
                        int destination_y, const kv_pixelmap* source, int source_x, int source_y, int width,
                        int height);
void MemDirtyRectangleCopy(const kv_pixelmap_context* context, kv_pixelmap* destination,
                           const kv_pixelmap* source, int x, int y, int width, int height);
void MemPixelSet(const kv_pixelmap_context* context, kv_pixelmap* pixelmap, int x, int y,
                 std::uint32_t colour);
std::uint32_t MemPixelQuery(const kv_pixelmap_context* context, const kv_pixelmap* pixelmap, int x, int y);
void MemLine(const kv_pixelmap_context* context, kv_pixelmap* pixelmap, int x1, int y1, int x2, int y2,
             std::uint32_t colour);
void MemCopyBits(const kv_pixelmap_context* context, kv_pixelmap* pixelmap, int x, int y,
                 const std::uint8_t* bits, int stride, int start_bit, int end_bit, int rows,
                 std::uint32_t colour);

// In linear memory it does not matter which side of a copy is the device, or whether a rectangle is dirty.
inline constexpr auto& MemRectangleCopyFrom = MemRectangleCopyTo;
inline constexpr auto& MemDirtyRectangleFill = MemRectangleFill;

/// The context of a device with linear memory. A screen sets `selector` when it begins.
constexpr kv_pixelmap_context LinearContext(const char* identifier, const kv_device* device)
{
    return {
        .identifier = identifier,
        .device = device,
        .font = &fnt3x5,
        .selector = nullptr,
        .free = GenFree,
        .match = GenMatch,
        .clone = GenClone,
        .double_buffer = GenDoubleBuffer,
        .copy = MemPixelmapCopy,
        .copy_to = MemPixelmapCopy,
        .copy_from = MemPixelmapCopy,
        .fill = MemPixelmapFill,
        .rectangle = GenRectangleOutline,
        .rectangle2 = GenRectangleOutline2,
        .rectangle_copy = MemRectangleCopyTo,
        .rectangle_copy_to = MemRectangleCopyTo,
        .rectangle_copy_from = MemRectangleCopyFrom,
        .rectangle_fill = MemRectangleFill,
        .dirty_rectangle_copy = MemDirtyRectangleCopy,
        .dirty_rectangle_fill = MemDirtyRectangleFill,
        .pixel_set = MemPixelSet,
        .pixel_query = MemPixelQuery,
        .line = MemLine,
        .copy_bits = MemCopyBits,
    };
}

extern const kv_device memory_device;
extern const kv_pixelmap_context memory_context;

/// The context that draws into a pixelmap.
inline const kv_pixelmap_context* ContextOf(const kv_pixelmap& pixelmap)
{
    return pixelmap.context ? pixelmap.context : &memory_context;
}

} // namespace kv
