// A block of pixels in AVX2 registers, and how it is read from and written to each kind of buffer.
#pragma once

#include "render/raster/blocks.h"

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "render/raster/avx2/begin.h"

namespace kv {

/// A byte or a word for each pixel, from the left. A mask has all of a pixel's bits set, or none.
using Bytes [[gnu::vector_size(16)]] = std::uint8_t;
using Words [[gnu::vector_size(32)]] = std::uint16_t;

/// 32 bits for each of half of the pixels.
using Dwords [[gnu::vector_size(32)]] = std::uint32_t;

inline constexpr auto each_of_16 = std::make_integer_sequence<int, 16>();

inline constexpr Words all_pixels = ~Words{};

template <class Vector>
Vector Load(const void* address)
{
    Vector vector;
    std::memcpy(&vector, address, sizeof vector);
    return vector;
}

/// The mask of the first `count` pixels, for a count of 0 to 16.
inline Words MaskOfFirst(std::size_t count)
{
    alignas(Words) static constexpr auto masks = [] {
        std::array<std::array<std::uint16_t, block_pixels>, block_pixels + 1> table{};
        for (std::size_t n = 0; n < table.size(); ++n)
            std::fill_n(table[n].begin(), n, UINT16_MAX);
        return table;
    }();
    return Load<Words>(masks[count].data());
}

/// The mask of the pixels `first` up to `end`, both 0 to 16. It is empty where the two have crossed.
inline Words MaskBetween(std::size_t first, std::size_t end)
{
    return MaskOfFirst(end) & ~MaskOfFirst(first);
}

inline Words Select(Words mask, Words where_set, Words elsewhere)
{
    return Words(_mm256_blendv_epi8(__m256i(elsewhere), __m256i(where_set), __m256i(mask)));
}

/// Split into the even pixels and the odd ones, 32-bit values merge without leaving their places.
inline Words HighHalves(Dwords of_even, Dwords of_odd)
{
    return Words(_mm256_blend_epi16(__m256i(of_even >> 16), __m256i(of_odd), 0xAA));
}

inline Bytes NarrowMask(Words mask)
{
    return Bytes(
        _mm_packs_epi16(_mm256_castsi256_si128(__m256i(mask)), _mm256_extracti128_si256(__m256i(mask), 1)));
}

inline Bytes LowBytes(Words words)
{
    const auto low = __m256i(words & 0xFF);
    return Bytes(_mm_packus_epi16(_mm256_castsi256_si128(low), _mm256_extracti128_si256(low, 1)));
}

/// The bytes at 16 offsets into a table. Plain loads are faster than the gather instruction.
template <int... K>
Bytes Fetch(const std::uint8_t* table, const std::uint32_t* offsets, std::integer_sequence<int, K...>)
{
    return Bytes{table[offsets[K]]...};
}

// A store reads all of its block, and writes back unchanged the pixels that are not in the mask.

inline void Store(std::uint8_t* address, Bytes values, Bytes mask)
{
    const __m128i merged = _mm_blendv_epi8(Load<__m128i>(address), __m128i(values), __m128i(mask));
    std::memcpy(address, &merged, sizeof merged);
}

inline void Store(std::uint8_t* address, Words values, Words mask)
{
    const Words merged = Select(mask, values, Load<Words>(address));
    std::memcpy(address, &merged, sizeof merged);
}

/// Stores the 16 bytes from byte `At` on of a block whose pixels have three bytes each.
template <int At, int... K>
void StoreThird(std::uint8_t* address, Bytes first, Bytes second, Bytes third, Bytes mask,
                std::integer_sequence<int, K...>)
{
    const Bytes two =
        __builtin_shufflevector(first, second, ((At + K) / 3 + ((At + K) % 3 == 1 ? block_pixels : 0))...);
    const Bytes three =
        __builtin_shufflevector(two, third, ((At + K) % 3 == 2 ? block_pixels + (At + K) / 3 : K)...);
    Store(address + At, three, __builtin_shufflevector(mask, mask, ((At + K) / 3)...));
}

inline void Store(std::uint8_t* address, Bytes first, Bytes second, Bytes third, Bytes mask)
{
    StoreThird<0>(address, first, second, third, mask, each_of_16);
    StoreThird<16>(address, first, second, third, mask, each_of_16);
    StoreThird<32>(address, first, second, third, mask, each_of_16);
}

} // namespace kv

#include "render/raster/avx2/end.h"
