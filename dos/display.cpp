/*
 * Chooses a display device by the name in the setup string, begins it, and keeps it so that the
 * end call reaches the same device. A begin that succeeds also puts `KvDosGfxEnd` in the display
 * end hook, which the end clears before it calls the device. The palette calls go to the VGA
 * whichever device is current.
 */
#include "core/runtime/diagnostics.h"
#include "core/runtime/text.h"
#include "dos/device_setup.h"
#include "dos/vga.h"

#include <kelvane/dos_display.h>

namespace {

constexpr kv_dosgfx_device devices[] = {
    {"MCGA", kv::McgaDeviceBegin, kv::McgaDeviceEnd},
    {"VESA", kv::VesaDeviceBegin, kv::VesaDeviceEnd},
};

/// The device is chosen by this much of the setup string.
constexpr std::size_t examined_length = 31;

/// The device last begun. It stays after its end.
const kv_dosgfx_device* current_device = nullptr;

const kv_dosgfx_device* ChooseDevice(std::string_view setup)
{
    const std::string_view name = kv::DeviceName(setup.substr(0, examined_length));
    for (const kv_dosgfx_device& device : devices) {
        if (kv::EqualWithoutCase(name, device.name))
            return &device;
    }
    kv::ReportUnknownDevice(name);
    return nullptr;
}

} // namespace

kv_pixelmap* KvDosGfxBegin(const char* setup)
{
    const char* const string = kv::SetupStringInForce(setup);
    // With no string in force, the MCGA device is chosen.
    const kv_dosgfx_device* const device = ChooseDevice(string ? string : "MCGA,");
    kv_pixelmap* const screen = device ? device->begin(setup, device) : nullptr;
    // After a failed begin, the former device and the hook stay as they were.
    if (screen) {
        current_device = device;
        kv::display_end_hook = KvDosGfxEnd;
    }
    return screen;
}

void KvDosGfxEnd()
{
    kv::display_end_hook = nullptr;
    if (current_device)
        current_device->end(current_device);
}

void KvDosGfxPaletteSet(const kv_pixelmap* palette)
{
    kv::VgaPaletteLoad(palette);
}

void KvDosGfxPaletteSetEntry(std::int32_t index, kv_colour colour)
{
    kv::VgaPaletteEntrySet(index, colour);
}
