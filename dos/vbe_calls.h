// Calls of the VESA BIOS Extension. Each returns 0 for success and 1 for failure, and those that give
// numbers store them either way.
#pragma once

#include "pc/vbe.h"

#include <array>
#include <cstdint>

namespace kv {

using VbeBlock = std::array<std::uint8_t, pc::vbe::block_bytes>;

/// Ended by FFFFh, unless the BIOS has more modes than fit.
using VbeModeList = std::array<std::uint16_t, 128>;

/// The DOS memory through which the two information calls go.
std::int32_t VbeBufferAllocate();
void VbeBufferFree();

std::int32_t VbeControllerInfo(VbeBlock* info, VbeModeList* modes);
std::int32_t VbeModeInfo(VbeBlock* info, std::uint16_t mode);

std::int32_t VbeModeSet(std::uint16_t mode);
std::int32_t VbeModeGet(std::uint16_t* mode);

/// `length` is in pixels. The results are the line's bytes and pixels, and the lines that memory holds.
std::int32_t VbeScanLineLengthSet(std::uint16_t length, std::uint16_t* bytes, std::uint16_t* pixels,
                                  std::uint16_t* lines);
std::int32_t VbeScanLineLengthGet(std::uint16_t* bytes, std::uint16_t* pixels, std::uint16_t* lines);

std::int32_t VbeDisplayStartSet(std::uint16_t pixel, std::uint16_t line);
std::int32_t VbeDisplayStartGet(std::uint16_t* pixel, std::uint16_t* line);

/// `window` is 0 for A and 1 for B. The position is in units of the mode's granularity.
std::int32_t VbeWindowSet(std::uint8_t window, std::uint16_t position);
std::int32_t VbeWindowGet(std::uint8_t window, std::uint16_t* position);

} // namespace kv
