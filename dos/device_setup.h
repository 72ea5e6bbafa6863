// The display devices, and the setup string that chooses one and its mode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

struct kv_pixelmap;

struct kv_dosgfx_device {
    const char* name;

    /// Sets the video mode and returns the screen. After a failure it returns null, with the mode as it was.
    kv_pixelmap* (*begin)(const char* setup, const kv_dosgfx_device* device);
    void (*end)(const kv_dosgfx_device* device);
};

struct kv_device_setup {
    /// Only so much of a setup string is read.
    static constexpr std::size_t max_length = 79;

    char type[max_length + 1];    ///< The device's name.
    std::int32_t width;           ///< W.
    std::int32_t height;          ///< H.
    std::int32_t bits;            ///< B.
    std::int32_t bytes_per_pixel; ///< Of the VESA mode that was found.
    std::int32_t c;               ///< C, which is accepted and has no effect.
    std::int32_t mode;            ///< M: a VESA mode number, or 0 to search for one.
    std::int32_t linear;          ///< L: scan lines may be widened to a power of two.
};

namespace kv {

kv_pixelmap* McgaDeviceBegin(const char* setup, const kv_dosgfx_device* device);
void McgaDeviceEnd(const kv_dosgfx_device* device);

kv_pixelmap* VesaDeviceBegin(const char* setup, const kv_dosgfx_device* device);
void VesaDeviceEnd(const kv_dosgfx_device* device);

/// `setup`, else the value of KELVANE_DOS_GFX, else null.
const char* SetupStringInForce(const char* setup);

/// The first word of a setup string.
std::string_view DeviceName(std::string_view setup);

void ReportUnknownDevice(std::string_view name);

/// Overwrites `type` and the fields that the string names. False if it reported an unknown key.
bool DeviceSetupParse(std::string_view string, kv_device_setup* record);

/// A device's defaults with the setup string in force laid over them. None after a failure.
std::optional<kv_device_setup> ReadSetup(const kv_dosgfx_device& device, const char* defaults,
                                         const char* setup);

/// The `KV_PMT_*` type of a colour depth: the first such, if no pixel size is given. None after a failure.
std::optional<std::uint8_t> PixelTypeOfDepth(std::int32_t bits,
                                             std::optional<std::int32_t> bytes_per_pixel = {});

} // namespace kv
