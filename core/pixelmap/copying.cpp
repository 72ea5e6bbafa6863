// Copies between pixelmaps: each is clipped to both, and handed to the context that can reach both.
#include "core/pixelmap/addressing.h"
#include "core/pixelmap/clipping.h"
#include "core/pixelmap/memory_operations.h"

#include <kelvane/pixelmap.h>

using kv::AddOrigin;
using kv::ContextOf;
using kv::PixelPoint;
using kv::PixelRectangle;

namespace {

/// A context, and its operations for one direction of copying.
struct Route {
    // The functions below take this as their first argument, so all three must come from the same
    // context.
    const kv_pixelmap_context* context;
    kv_pixelmap_context::copy_fn copy;
    kv_pixelmap_context::rectangle_copy_fn rectangle_copy;
};

// The same-device test comes first, so memory to memory uses plain `copy` and not `copy_to`. After
// that, the side that is not memory supplies the functions: `copy_to` when the source is memory,
// `copy_from` when the destination is.
Route ChooseRoute(const kv_pixelmap* destination, const kv_pixelmap* source)
{
    const kv_pixelmap_context* to = ContextOf(*destination);
    const kv_pixelmap_context* from = ContextOf(*source);
    if (from->device == to->device)
        return {to, to->copy, to->rectangle_copy};
    if (from->device == &kv::memory_device)
        return {to, to->copy_to, to->rectangle_copy_to};
    if (to->device == &kv::memory_device)
        return {from, from->copy_from, from->rectangle_copy_from};
    // Two different devices, neither of them memory. `GenNothing` fills both members, so callers
    // can use the route without a null test.
    return {to, kv::GenNothing, kv::GenNothing};
}

/// The pixels of a screen may be null, for they are an offset.
bool HasPixels(const kv_pixelmap* pixelmap)
{
    return pixelmap->width > 0 && pixelmap->height > 0 && (pixelmap->pixels || pixelmap->context);
}

bool CanCopy(const kv_pixelmap* destination, const kv_pixelmap* source)
{
    // Only the depths are compared, so two types with equal bits per pixel pass.
    return HasPixels(destination) && HasPixels(source) &&
           KvPixelTypeBits(destination) == KvPixelTypeBits(source);
}

} // namespace

void KvPixelmapCopy(kv_pixelmap* destination, const kv_pixelmap* source)
{
    if (!CanCopy(destination, source))
        return;
    const Route route = ChooseRoute(destination, source);
    route.copy(route.context, destination, source);
}

void KvPixelmapRectangleCopy(kv_pixelmap* destination, std::int16_t destination_x, std::int16_t destination_y,
                             const kv_pixelmap* source, std::int16_t source_x, std::int16_t source_y,
                             std::uint16_t width, std::uint16_t height)
{
    const PixelPoint to = AddOrigin(*destination, destination_x, destination_y);
    const PixelPoint from = AddOrigin(*source, source_x, source_y);

    // Clip in the destination's coordinates, with the source laid where it will land.
    const PixelRectangle laid = {to.x - from.x, to.y - from.y, source->width, source->height};
    // With zero origins, take a source 20 wide, source_x -5, destination_x 10 and width 30. The
    // source is laid at 15 to 35 and the request covers 10 to 40, so 15 to 35 remains, less
    // whatever the destination cuts off.
    const PixelRectangle area =
        kv::ClipRectangle(*destination, kv::Intersection({to.x, to.y, width, height}, laid));
    if (area.IsEmpty() || !CanCopy(destination, source))
        return;
    const Route route = ChooseRoute(destination, source);
    // Subtracting the corner of `laid` turns the area back into source coordinates. In the example
    // above, 15 - 15 reads from source column 0.
    route.rectangle_copy(route.context, destination, area.x, area.y, source, area.x - laid.x, area.y - laid.y,
                         area.width, area.height);
}

void KvPixelmapDirtyRectangleCopy(kv_pixelmap* destination, const kv_pixelmap* source, std::int16_t x,
                                  std::int16_t y, std::uint16_t width, std::uint16_t height)
{
    const PixelPoint corner = AddOrigin(*destination, x, y);
    // One rectangle serves both pixelmaps, so it is cut to the size of each. Only the
    // destination's origin is added.
    const PixelRectangle area =
        kv::ClipRectangle(*destination, kv::ClipRectangle(*source, {corner.x, corner.y, width, height}));
    if (area.IsEmpty() || !CanCopy(destination, source))
        return;
    // The destination's context does this whatever device the source is on; `ChooseRoute` is not
    // consulted.
    const kv_pixelmap_context* context = ContextOf(*destination);
    context->dirty_rectangle_copy(context, destination, source, area.x, area.y, area.width, area.height);
}

kv_pixelmap* KvPixelmapDoubleBuffer(kv_pixelmap* screen, kv_pixelmap* back)
{
    const kv_pixelmap_context* context = ContextOf(*screen);
    // A banked back buffer, or one whose depth differs from the screen's, leaves the screen as it
    // was. The caller gets `back` either way.
    if (CanCopy(screen, back) && kv::IsDirectlyAddressable(*back))
        context->double_buffer(context, screen, back);
    return back;
}
