// The divides of a triangle's set-up, which give 0 where a sliver's gradient is too steep to hold.
#pragma once

#include "core/math/arithmetic.h"

#include <cstdint>

namespace kv {

/// The quotient, truncated toward zero. It is 0 when the divisor is 0 or its magnitude reaches 2^32; from
/// 2^31 on it wraps, as the sums that it is added to do.
constexpr std::int32_t GuardedQuotient(std::int64_t dividend, std::int32_t divisor)
{
    const auto bits = static_cast<std::uint64_t>(dividend);
    const std::uint64_t magnitude = dividend < 0 ? 0 - bits : bits;
    if (magnitude >> 32 >= Magnitude(divisor)) [[unlikely]]
        return 0;
    return Wrap(dividend / divisor);
}

/// (a * b + c * d) / e, guarded.
constexpr std::int32_t SafeMac2Div(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                                   std::int32_t e)
{
    return GuardedQuotient(AddWide(Wide(a, b), Wide(c, d)), e);
}

/// (a * b + c * d + e * f) / g, guarded.
constexpr std::int32_t SafeMac3Div(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                                   std::int32_t e, std::int32_t f, std::int32_t g)
{
    return GuardedQuotient(AddWide(Wide(a, b), Wide(c, d), Wide(e, f)), g);
}

} // namespace kv
