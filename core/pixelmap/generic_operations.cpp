/*
 * Makes new pixelmaps from existing ones, and draws outlines, lines and dirty rectangles by
 * calling other entries of the context's table. The makers allocate fresh pixels and return null
 * when that fails. The drawing functions keep no state: they reshape their arguments and pass the
 * same context on. The entry that such a function calls must therefore not lead back to that
 * function.
 */
#include "core/pixelmap/generic_operations.h"

#include "core/pixelmap/addressing.h"
#include "core/pixelmap/clipping.h"
#include "core/pixelmap/creation.h"
#include "core/pixelmap/double_step_line.h"

#include <kelvane/resource.h>

namespace kv {
namespace {

kv_pixelmap* CreateLike(const kv_pixelmap& pixelmap, std::uint8_t type)
{
    // A negative row length marks a bottom-up pixelmap. Only this direction is taken over:
    // KvPixelmapCreate works out the row length anew, so the copy of a narrow window does not
    // inherit its parent's long rows.
    const std::uint32_t flags = pixelmap.row_bytes < 0 ? std::uint32_t{KV_PMCREATE_BOTTOM_UP} : 0;
    return KvPixelmapCreate(type, pixelmap.width, pixelmap.height, nullptr, flags);
}

kv_pixelmap* CreateDepthBuffer(const kv_pixelmap& colour)
{
    const int pixel_bytes = BytesPerPixel(colour);
    // Without a whole number of bytes to a pixel the division below has no meaning, so the depth
    // buffer gets its own padding.
    if (pixel_bytes == 0)
        return CreateLike(colour, KV_PMT_DEPTH_16);

    // With as many entries to a row as the colour buffer has, one offset finds a pixel in both.
    const int row_bytes = colour.row_bytes / pixel_bytes * BytesPerPixel(KV_PMT_DEPTH_16);
    // A 24-bit buffer 5 pixels wide has rows of 24 bytes, so the depth rows take 24 / 3 * 2 = 16
    // bytes, 8 entries in both. A negative row length keeps its sign.
    return CreateWithRowBytes(KV_PMT_DEPTH_16, colour.width, colour.height, row_bytes, nullptr);
}

/// Draws what shows of an edge that is one pixel wide or high.
void DrawEdge(const kv_pixelmap_context* context, kv_pixelmap* pixelmap, const PixelRectangle& edge,
              std::uint32_t colour)
{
    const PixelRectangle shown = ClipRectangle(*pixelmap, edge);
    // The ends passed to `line` are inclusive, so an empty rectangle would turn into a line
    // running backwards.
    if (!shown.IsEmpty())
        context->line(context, pixelmap, shown.x, shown.y, shown.x + shown.width - 1,
                      shown.y + shown.height - 1, colour);
}

} // namespace

void GenFree(const kv_pixelmap_context*, kv_pixelmap* pixelmap)
{
    KvResourceFree(pixelmap);
}

kv_pixelmap* GenMatch(const kv_pixelmap_context*, const kv_pixelmap* pixelmap, std::uint8_t kind)
{
    switch (kind) {
    case KV_PMMATCH_OFFSCREEN:
        return CreateLike(*pixelmap, pixelmap->type);
    case KV_PMMATCH_DEPTH_16:
        return CreateDepthBuffer(*pixelmap);
    default:
        return nullptr;
    }
}

kv_pixelmap* GenClone(const kv_pixelmap_context*, const kv_pixelmap* pixelmap)
{
    kv_pixelmap* clone = CreateLike(*pixelmap, pixelmap->type);
    // CreateLike returns null when it fails, and this null goes on to the caller.
    if (clone)
        KvPixelmapCopy(clone, pixelmap);
    return clone;
}

void GenDoubleBuffer(const kv_pixelmap_context* context, kv_pixelmap* screen, const kv_pixelmap* back)
{
    context->copy_to(context, screen, back);
}

void GenDirtyRectangleCopy(const kv_pixelmap_context* context, kv_pixelmap* destination,
                           const kv_pixelmap* source, int x, int y, int width, int height)
{
    context->rectangle_copy(context, destination, x, y, source, x, y, width, height);
}

void GenDirtyRectangleFill(const kv_pixelmap_context* context, kv_pixelmap* pixelmap, int x, int y, int width,
                           int height, std::uint32_t colour)
{
    context->rectangle_fill(context, pixelmap, x, y, width, height, colour);
}

void GenRectangleOutline(const kv_pixelmap_context* context, kv_pixelmap* pixelmap, int x, int y, int width,
                         int height, std::uint32_t colour)
{
    GenRectangleOutline2(context, pixelmap, x, y, width, height, colour, colour);
}

void GenRectangleOutline2(const kv_pixelmap_context* context, kv_pixelmap* pixelmap, int x, int y, int width,
                          int height, std::uint32_t top_left_colour, std::uint32_t bottom_right_colour)
{
    // Each edge is given a thickness of 1, so a rectangle of no width would still show its sides.
    if (width <= 0 || height <= 0)
        return;
    DrawEdge(context, pixelmap, {x, y, width, 1}, top_left_colour);
    DrawEdge(context, pixelmap, {x, y, 1, height}, top_left_colour);
    // Drawn after the top and left edges, these two take the corners they share with them: only
    // the pixel at (x, y) is sure to keep the first colour. In a rectangle one pixel wide they
    // cover everything.
    DrawEdge(context, pixelmap, {x + width - 1, y, 1, height}, bottom_right_colour);
    DrawEdge(context, pixelmap, {x, y + height - 1, width, 1}, bottom_right_colour);
}

void GenLineByPixels(const kv_pixelmap_context* context, kv_pixelmap* pixelmap, int x1, int y1, int x2,
                     int y2, std::uint32_t colour)
{
    // The end points are not clipped here, and each pixel costs a call through the table.
    WalkDoubleStepLine({x1, y1}, {x2, y2},
                       [=](int x, int y) { context->pixel_set(context, pixelmap, x, y, colour); });
}

} // namespace kv
