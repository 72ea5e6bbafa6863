/*
 * Fills a RasterTarget from pixelmaps. Each map is reduced to a pointer, a stride and a size; one
 * that cannot be read becomes an all-zero view, which the routines' own size tests then turn down.
 */
#include "render/raster/target.h"

#include "core/pixelmap/addressing.h"
#include "render/raster/blocks.h"
#include "render/raster/shading.h"

#include <kelvane/material.h>
#include <kelvane/pixelmap.h>

#include <algorithm>

namespace kv {
namespace {

bool IsReadable(const kv_pixelmap* map)
{
    return map && map->width > 0 && map->height > 0 && IsDirectlyAddressable(*map);
}

MapView ViewOf(const kv_pixelmap* map)
{
    if (!IsReadable(map))
        return {};
    return {PixelAddress(*map, 0, 0), map->row_bytes, map->width, map->height, BytesPerPixel(*map)};
}

/// Bytes from a pixelmap's row 0 to the first row of its window.
std::ptrdiff_t WindowRowOffset(const kv_pixelmap& pixelmap)
{
    return std::ptrdiff_t{pixelmap.window_y} * pixelmap.row_bytes;
}

} // namespace

const kv_pixelmap* UsableMap(const kv_material& material)
{
    return IsReadable(material.colour_map) ? material.colour_map : nullptr;
}

const kv_pixelmap* UsableShadeTable(const kv_material& material)
{
    // A missing or unreadable table becomes a view of width 0, which fails the test, so null needs
    // no check of its own.
    return ShadeTable<1>::Suits(ViewOf(material.index_shade)) ? material.index_shade : nullptr;
}

void BindBuffers(RasterTarget& target, const kv_pixelmap& colour, const kv_pixelmap* depth)
{
    // Only window_y goes into the origins, because a screen x already includes window_x: at
    // window_x 10 and width 640, the columns are 10 up to 650. The clamp keeps a span within the
    // 2048 columns that PerspectiveTriangle has room for.
    target.buffers = {
        .colour_origin = PixelMemory(colour) + WindowRowOffset(colour),
        .depth_origin = depth ? PixelMemory(*depth) + WindowRowOffset(*depth) : nullptr,
        .colour_row_bytes = colour.row_bytes,
        .depth_row_bytes = depth ? depth->row_bytes : 0,
        .colour_offset = WindowRowOffset(colour),
        .window = {.left = colour.window_x,
                   .right = colour.window_x + std::min<std::int32_t>(colour.width, max_window_size),
                   .height = colour.height},
    };
    target.in_blocks = colour.width >= block_pixels && ProcessorDrawsBlocks();
}

void BindMaterial(RasterTarget& target, const kv_material& material)
{
    target.material = &material;
    target.texture = ViewOf(material.colour_map);
    target.shade_table = ViewOf(material.index_shade);
}

} // namespace kv
