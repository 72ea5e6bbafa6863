/*
 * Reads setup strings such as "VESA,W:640,H:480" into a record and checks that they name the
 * expected device. `ReadSetup` parses the defaults first and then the string in force into the
 * same record, so fields that the string leaves out keep their defaults. Problems are reported
 * through `KvFailure` and returned as false or an empty optional. Pixel types are looked up
 * separately, by depth.
 */
#include "dos/device_setup.h"

#include "core/pixelmap/addressing.h"
#include "core/runtime/text.h"

#include <kelvane/diagnostics.h>
#include <kelvane/host.h>
#include <kelvane/pixelmap.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace kv {
namespace {

struct Depth {
    std::uint8_t type;
    std::int32_t bits;
};

// The order matters: 24 bits occurs twice, and without a pixel size the first entry is taken.
constexpr Depth depths[] = {
    {KV_PMT_INDEX_8, 8},  {KV_PMT_RGB_555, 15},  {KV_PMT_RGB_565, 16},
    {KV_PMT_RGB_888, 24}, {KV_PMT_RGBX_888, 24}, {KV_PMT_RGBA_8888, 32},
};

// Points into `record`, or is null for an unknown key. `bytes_per_pixel` has no key, so a string
// cannot set it.
std::int32_t* FieldOfKey(kv_device_setup& record, char key)
{
    switch (UpperCase(key)) {
    case 'W':
        return &record.width;
    case 'H':
        return &record.height;
    case 'B':
        return &record.bits;
    case 'C':
        return &record.c;
    case 'M':
        return &record.mode;
    case 'L':
        return &record.linear;
    default:
        return nullptr;
    }
}

/// The key of a value is whatever stands two places before it, so "Width:800" sets the height.
bool StoreValue(kv_device_setup& record, const char* value)
{
    // The caller has overwritten the colon at -1 with a terminator, but the letter before it is
    // still there.
    const char key = value[-2];
    std::int32_t* const field = FieldOfKey(record, key);
    if (!field) {
        KvFailure("Unknown argument '%c' in setup string", key);
        return false;
    }
    *field = static_cast<std::int32_t>(std::min<long long>(std::strtoll(value, nullptr, 0), INT32_MAX));
    return true;
}

} // namespace

const char* SetupStringInForce(const char* setup)
{
    // Only null falls back to the environment.
    return setup ? setup : KvEnvLookup("KELVANE_DOS_GFX");
}

std::string_view DeviceName(std::string_view setup)
{
    // With nothing but commas the search finds no place, and the limit then leaves an empty name.
    setup.remove_prefix(std::min(setup.find_first_not_of(','), setup.size()));
    return setup.substr(0, setup.find(','));
}

void ReportUnknownDevice(std::string_view name)
{
    KvFailure("Unknown display type %.*s", static_cast<int>(name.size()), name.data());
}

bool DeviceSetupParse(std::string_view string, kv_device_setup* record)
{
    // A copy, since terminators are written into it. The extra element leaves room for one after
    // the longest text.
    std::array<char, kv_device_setup::max_length + 1> buffer{};
    const std::string_view text(buffer.data(), string.copy(buffer.data(), kv_device_setup::max_length));

    const std::string_view name = DeviceName(text);
    // The name cannot exceed the text, so it fits with its terminator.
    record->type[name.copy(record->type, name.size())] = '\0';

    bool known = true;
    std::size_t end = name.data() + name.size() - text.data();
    // Each turn takes the piece up to the next colon. In "VESA,W:640,H:480" the pieces are "W",
    // "640,H" and "480". The second starts with a digit, and its number ends at the comma, so W
    // gets 640. The H left at its end is the key of 480.
    for (std::size_t start; (start = text.find_first_not_of(':', end + 1)) != std::string_view::npos;) {
        end = std::min(text.find(':', start), text.size());
        buffer[end] = '\0';
        // Pieces that do not start with a digit are passed over, so a negative number is ignored.
        // An unknown key does not stop the loop, and later values are still stored.
        if (text[start] >= '0' && text[start] <= '9')
            known &= StoreValue(*record, &buffer[start]);
    }
    return known;
}

std::optional<kv_device_setup> ReadSetup(const kv_dosgfx_device& device, const char* defaults,
                                         const char* setup)
{
    kv_device_setup record{};
    // The defaults must name the device too, as theirs is the name compared when no string is in
    // force.
    DeviceSetupParse(defaults, &record);
    if (const char* string = SetupStringInForce(setup); string && !DeviceSetupParse(string, &record))
        return std::nullopt;
    if (!EqualWithoutCase(record.type, device.name)) {
        ReportUnknownDevice(record.type);
        return std::nullopt;
    }
    return record;
}

std::optional<std::uint8_t> PixelTypeOfDepth(std::int32_t bits, std::optional<std::int32_t> bytes_per_pixel)
{
    for (const Depth& depth : depths) {
        // A given pixel size must match as well, which tells the two 24-bit types apart.
        if (depth.bits == bits && (!bytes_per_pixel || bytes_per_pixel == BytesPerPixel(depth.type)))
            return depth.type;
    }
    KvFailure("Don't know how to handle %d bit pixelmaps", bits);
    return std::nullopt;
}

} // namespace kv
