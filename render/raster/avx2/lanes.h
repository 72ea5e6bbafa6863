// Arithmetic on eight integers at once. A comparison gives -1 in the lanes where it holds, and 0 elsewhere.
#pragma once

#include <immintrin.h>

#include <cstdint>

#include "render/raster/avx2/begin.h"

namespace kv {

using Lanes [[gnu::vector_size(32)]] = std::int32_t;
using UnsignedLanes [[gnu::vector_size(32)]] = std::uint32_t;
using Reals [[gnu::vector_size(32)]] = double;

inline bool Any(Lanes mask)
{
    return _mm256_movemask_ps(__m256(mask)) != 0;
}

inline Lanes Min(Lanes a, Lanes b)
{
    return a < b ? a : b;
}

inline Lanes Max(Lanes a, Lanes b)
{
    return a > b ? a : b;
}

/// Modulo 2^32.
inline Lanes Plus(Lanes a, Lanes b)
{
    return Lanes(UnsignedLanes(a) + UnsignedLanes(b));
}

/// Modulo 2^32.
inline Lanes Minus(Lanes a, Lanes b)
{
    return Lanes(UnsignedLanes(a) - UnsignedLanes(b));
}

/// Modulo 2^32.
inline Lanes Product(Lanes a, Lanes b)
{
    return Lanes(UnsignedLanes(a) * UnsignedLanes(b));
}

// Whole numbers that a float or a double holds exactly divide there as integers do.

/// What a division gives when its divisor is 0 or its quotient does not fit.
inline constexpr std::int32_t no_quotient = INT32_MIN;

/// For magnitudes below 2^24.
inline Lanes SmallQuotient(Lanes dividend, Lanes divisor)
{
    return Lanes(
        _mm256_cvttps_epi32(_mm256_cvtepi32_ps(__m256i(dividend)) / _mm256_cvtepi32_ps(__m256i(divisor))));
}

template <int Half>
Reals ToReals(Lanes values)
{
    return _mm256_cvtepi32_pd(_mm256_extracti128_si256(__m256i(values), Half));
}

/// (a * b - c * d) / divisor, for products below 2^52.
inline Lanes CrossQuotient(Lanes a, Lanes b, Lanes c, Lanes d, Lanes divisor)
{
    const Reals low = (ToReals<0>(a) * ToReals<0>(b) - ToReals<0>(c) * ToReals<0>(d)) / ToReals<0>(divisor);
    const Reals high = (ToReals<1>(a) * ToReals<1>(b) - ToReals<1>(c) * ToReals<1>(d)) / ToReals<1>(divisor);
    return Lanes(_mm256_set_m128i(_mm256_cvttpd_epi32(high), _mm256_cvttpd_epi32(low)));
}

} // namespace kv

#include "render/raster/avx2/end.h"
