/*
 * Builds a screen pixelmap over the video segment and ties it to a device's drawing context.
 * `CreateScreen` comes first, then `BindScreen`.
 */
#include "dos/screen.h"

#include "core/pixelmap/generic_operations.h"
#include "dos/real_mode.h"
#include "pc/clock.h"

namespace kv {
namespace {

std::uint8_t* VideoSegment()
{
    return pc::SelectorBytes(pc::Word(RealSelectorsInit().video)).data();
}

} // namespace

kv_pixelmap* CreateScreen(const char* identifier, std::uint8_t type, const kv_device_setup& setup)
{
    kv_pixelmap* const screen = KvPixelmapCreate(type, setup.width, setup.height, VideoSegment(), 0);
    if (screen)
        screen->identifier = identifier;
    return screen;
}

void BindScreen(kv_pixelmap& screen, kv_pixelmap_context& context)
{
    context.selector = VideoSegment();
    screen.context = &context;
    // Null serves as offset 0 here, since the base address is now in the context's `selector`.
    screen.pixels = nullptr;
}

void ScreenDoubleBuffer(const kv_pixelmap_context* context, kv_pixelmap* screen, const kv_pixelmap* back)
{
    GenDoubleBuffer(context, screen, back);
    pc::ShowFrame();
}

} // namespace kv
