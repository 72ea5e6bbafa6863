// The BIOS video mode and the colour table, which both display devices share.
#pragma once

#include <kelvane/pixelmap.h>
#include <kelvane/types.h>

#include <cstdint>

namespace kv {

/// Set by each device that begins.
struct VgaState {
    std::uint8_t saved_mode; ///< The BIOS mode that the device found, and restores at its end.
    bool palette_active;     ///< The screen is indexed.
};

extern VgaState vga_state;

std::uint8_t VgaModeGet();
void VgaModeSet(std::uint8_t mode);

/// As `KvDosGfxPaletteSet` and `KvDosGfxPaletteSetEntry`.
void VgaPaletteLoad(const kv_pixelmap* palette);
void VgaPaletteEntrySet(std::int32_t index, kv_colour colour);

} // namespace kv
