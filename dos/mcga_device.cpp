// VGA mode 13h. Its memory is not banked, so the memory operations draw into it.
#include "core/pixelmap/memory_operations.h"
#include "dos/device_setup.h"
#include "dos/screen.h"
#include "dos/vga.h"
#include "pc/services.h"

#include <kelvane/diagnostics.h>

namespace kv {
namespace {

constexpr kv_device mcga_device = {"MCGA Device"};

// Not const, because `BindScreen` stores the video segment in it. Of the linear operations only
// the double buffer is replaced, to add the wait for the frame.
constinit kv_pixelmap_context mcga_context = [] {
    kv_pixelmap_context context = LinearContext("MCGA Device", &mcga_device);
    context.double_buffer = ScreenDoubleBuffer;
    return context;
}();

/// The BIOS mode, or -1.
std::int32_t McgaModeFind(const kv_device_setup& setup)
{
    // One exact shape is accepted: 320 by 200 at 16 bits, for example, gives -1.
    return setup.width == 320 && setup.height == 200 && setup.bits == 8 ? pc::mcga_mode : -1;
}

} // namespace

kv_pixelmap* McgaDeviceBegin(const char* setup, const kv_dosgfx_device* device)
{
    const std::optional<kv_device_setup> record =
        ReadSetup(*device, "MCGA,W:320,H:200,B:8,C:0,M:0,L:0", setup);
    if (!record)
        return nullptr;
    const std::optional<std::uint8_t> type = PixelTypeOfDepth(record->bits);
    if (!type)
        return nullptr;
    const std::int32_t mode = McgaModeFind(*record);
    if (mode < 0) {
        KvFailure("Unable to set %d MCGA mode %d,%d", record->bits, record->width, record->height);
        return nullptr;
    }

    // Everything that can return null comes before the mode is set, so a failed begin leaves the
    // display in its old mode.
    kv_pixelmap* const screen = CreateScreen("MCGA", *type, *record);
    if (!screen)
        return nullptr;
    BindScreen(*screen, mcga_context);
    // The current mode has to be read before `VgaModeSet` replaces it, since `McgaDeviceEnd`
    // restores it from here.
    vga_state = {.saved_mode = VgaModeGet(), .palette_active = true};
    VgaModeSet(mode);
    return screen;
}

void McgaDeviceEnd(const kv_dosgfx_device* /*device*/)
{
    VgaModeSet(vga_state.saved_mode);
}

} // namespace kv
