// The size, padding and meaning of each pixel type.
#pragma once

#include <kelvane/pixelmap.h>

#include <array>
#include <cstdint>
#include <limits>

struct kv_pixel_type_info {
    std::uint16_t bits;     ///< The size of a pixel.
    std::uint16_t bytes;    ///< The unit in which datafiles store pixels and reverse their bytes.
    std::uint16_t align;    ///< A row is padded to a multiple of this many pixels.
    std::uint16_t category; ///< `KV_PMCAT_*`.
};

namespace kv {

inline constexpr std::array<kv_pixel_type_info, KV_PMT_INDEXA_88 + 1> pixel_types = {{
    {1, 1, 32, KV_PMCAT_INDEX},                  // KV_PMT_INDEX_1
    {2, 1, 16, KV_PMCAT_INDEX},                  // KV_PMT_INDEX_2
    {4, 1, 8, KV_PMCAT_INDEX},                   // KV_PMT_INDEX_4
    {8, 1, 4, KV_PMCAT_INDEX},                   // KV_PMT_INDEX_8
    {16, 2, 2, KV_PMCAT_RGB},                    // KV_PMT_RGB_555
    {16, 2, 2, KV_PMCAT_RGB},                    // KV_PMT_RGB_565
    {24, 3, 4, KV_PMCAT_RGB},                    // KV_PMT_RGB_888
    {32, 4, 1, KV_PMCAT_RGB},                    // KV_PMT_RGBX_888
    {32, 4, 1, KV_PMCAT_RGB | KV_PMCAT_ALPHA},   // KV_PMT_RGBA_8888
    {16, 1, 2, KV_PMCAT_YUV},                    // KV_PMT_YUYV_8888
    {32, 1, 1, KV_PMCAT_YUV},                    // KV_PMT_YUV_888
    {16, 2, 4, KV_PMCAT_DEPTH},                  // KV_PMT_DEPTH_16
    {32, 4, 4, KV_PMCAT_DEPTH},                  // KV_PMT_DEPTH_32
    {8, 1, 4, KV_PMCAT_ALPHA},                   // KV_PMT_ALPHA_8
    {16, 2, 2, KV_PMCAT_INDEX | KV_PMCAT_ALPHA}, // KV_PMT_INDEXA_88
}};

/// The longest row that `kv_pixelmap::row_bytes` can hold.
inline constexpr int max_row_bytes = std::numeric_limits<std::int16_t>::max();

constexpr bool IsPixelType(std::uint8_t type)
{
    return type < pixel_types.size();
}

/// An unknown type has pixels of no size, so nothing is drawn into it or read from it.
constexpr kv_pixel_type_info PixelTypeInfo(std::uint8_t type)
{
    return IsPixelType(type) ? pixel_types[type] : kv_pixel_type_info{.align = 1};
}

/// The bytes in a padded row of `width` pixels. They may be more than `max_row_bytes`.
constexpr int PaddedRowBytes(std::uint8_t type, std::uint16_t width)
{
    const kv_pixel_type_info info = PixelTypeInfo(type);
    return (width + info.align - 1) / info.align * info.align * info.bits / 8;
}

} // namespace kv
