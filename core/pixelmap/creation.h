// Making a pixelmap whose rows are not of the usual length.
#pragma once

#include <kelvane/pixelmap.h>

#include <cstdint>

namespace kv {

/// As `KvPixelmapCreate`. `row_bytes` is a whole number of pixels, and negative for a bottom-up pixelmap.
kv_pixelmap* CreateWithRowBytes(std::uint8_t type, std::uint16_t width, std::uint16_t height, int row_bytes,
                                void* pixels);

} // namespace kv
