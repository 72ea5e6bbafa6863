// Operations that serve any context, because they draw through its other operations.
#pragma once

#include <kelvane/pixelmap_context.h>

#include <cstdint>

namespace kv {

void GenFree(const kv_pixelmap_context* context, kv_pixelmap* pixelmap);

/// The match and the clone lie in memory, wherever `pixelmap` does.
kv_pixelmap* GenMatch(const kv_pixelmap_context* context, const kv_pixelmap* pixelmap, std::uint8_t kind);
kv_pixelmap* GenClone(const kv_pixelmap_context* context, const kv_pixelmap* pixelmap);

/// Through `copy_to`.
void GenDoubleBuffer(const kv_pixelmap_context* context, kv_pixelmap* screen, const kv_pixelmap* back);

/// Through `rectangle_copy`.
void GenDirtyRectangleCopy(const kv_pixelmap_context* context, kv_pixelmap* destination,
                           const kv_pixelmap* source, int x, int y, int width, int height);

/// Through `rectangle_fill`.
void GenDirtyRectangleFill(const kv_pixelmap_context* context, kv_pixelmap* pixelmap, int x, int y, int width,
                           int height, std::uint32_t colour);

/// Through `line`, each edge clipped to the pixelmap.
void GenRectangleOutline(const kv_pixelmap_context* context, kv_pixelmap* pixelmap, int x, int y, int width,
                         int height, std::uint32_t colour);
void GenRectangleOutline2(const kv_pixelmap_context* context, kv_pixelmap* pixelmap, int x, int y, int width,
                          int height, std::uint32_t top_left_colour, std::uint32_t bottom_right_colour);

/// Through `pixel_set`.
void GenLineByPixels(const kv_pixelmap_context* context, kv_pixelmap* pixelmap, int x1, int y1, int x2,
                     int y2, std::uint32_t colour);

/// Fits any operation without a result, for a context that cannot do it: `.copy = GenNothing`.
template <typename... Arguments>
void GenNothing(Arguments...)
{
}

} // namespace kv
