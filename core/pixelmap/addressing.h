// Where the pixels of a pixelmap lie, and how one is loaded and stored.
#pragma once

#include "core/pixelmap/pixel_types.h"

#include <kelvane/pixelmap.h>
#include <kelvane/pixelmap_context.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kv {

/// 1 to 4, or 0 for the packed types.
constexpr int BytesPerPixel(std::uint8_t type)
{
    return PixelTypeInfo(type).bits / 8;
}

constexpr int BytesPerPixel(const kv_pixelmap& pixelmap)
{
    return BytesPerPixel(pixelmap.type);
}

/// Row 0 of the pixel memory, before the window position is added. Null if there are no pixels.
inline std::uint8_t* PixelMemory(const kv_pixelmap& pixelmap)
{
    if (pixelmap.context && pixelmap.context->selector)
        return pixelmap.context->selector + reinterpret_cast<std::uintptr_t>(pixelmap.pixels);
    return static_cast<std::uint8_t*>(pixelmap.pixels);
}

/// Whether `PixelAddress` reaches every pixel: true of memory and linear screens, but not of a banked
/// screen or a record without pixels.
inline bool IsDirectlyAddressable(const kv_pixelmap& pixelmap)
{
    return (pixelmap.flags & KV_PMF_BANKED) == 0 && PixelMemory(pixelmap) != nullptr;
}

/// The byte in which pixel (x, y) starts. The window position is added, and the origin is not.
inline std::uint8_t* PixelAddress(const kv_pixelmap& pixelmap, int x, int y)
{
    const std::ptrdiff_t row = pixelmap.window_y + y;
    const std::ptrdiff_t column = pixelmap.window_x + x;
    return PixelMemory(pixelmap) +
           (row * pixelmap.row_bytes + column * PixelTypeInfo(pixelmap.type).bits / 8);
}

/// Loads a pixel of 1 to 4 bytes, lowest byte first, from any address.
template <int Bytes>
std::uint32_t LoadPixel(const std::uint8_t* address)
{
    if constexpr (Bytes == 1) {
        return *address;
    } else if constexpr (Bytes != 3 && std::endian::native == std::endian::little) {
        std::uint32_t value = 0;
        std::memcpy(&value, address, Bytes);
        return value;
    } else {
        return LoadPixel<Bytes - 1>(address) | std::uint32_t{address[Bytes - 1]} << 8 * (Bytes - 1);
    }
}

/// Stores the low 1 to 4 bytes of `value`, lowest first, at any address.
template <int Bytes>
void StorePixel(std::uint8_t* address, std::uint32_t value)
{
    if constexpr (Bytes == 1) {
        *address = static_cast<std::uint8_t>(value);
    } else if constexpr (Bytes != 3 && std::endian::native == std::endian::little) {
        std::memcpy(address, &value, Bytes);
    } else {
        StorePixel<Bytes - 1>(address, value);
        address[Bytes - 1] = static_cast<std::uint8_t>(value >> 8 * (Bytes - 1));
    }
}

/// Calls `action.operator()<Bytes>()` for a pixel size of 1 to 4 bytes, and does nothing for any other.
template <typename Action>
void WithPixelSize(int bytes, Action action)
{
    switch (bytes) {
    case 1:
        return action.template operator()<1>();
    case 2:
        return action.template operator()<2>();
    case 3:
        return action.template operator()<3>();
    case 4:
        return action.template operator()<4>();
    default:
        return;
    }
}

} // namespace kv
