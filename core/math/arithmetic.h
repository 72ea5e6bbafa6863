// All fixed-point arithmetic goes through these helpers. They wrap as 32-bit registers do and never
// fault, so any input has one defined result on every compiler.
#pragma once

#include <kelvane/types.h>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace kv {

/// The low 32 bits of an integer, as a signed value.
constexpr std::int32_t Wrap(std::integral auto value)
{
    return static_cast<std::int32_t>(value);
}

/// The value of type `Result` that is nearest to `value`.
template <std::integral Result = std::int32_t>
constexpr Result Saturate(std::int64_t value)
{
    using Limits = std::numeric_limits<Result>;
    return static_cast<Result>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// The sum of any number of terms, modulo 2^32.
constexpr std::int32_t Add(std::integral auto... terms)
{
    return Wrap((static_cast<std::uint32_t>(terms) + ...));
}

constexpr std::int32_t Sub(std::int32_t a, std::int32_t b)
{
    return Wrap(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

/// The most negative value is its own negation.
constexpr std::int32_t Neg(std::int32_t a)
{
    return Sub(0, a);
}

constexpr std::uint32_t Magnitude(std::int32_t a)
{
    return static_cast<std::uint32_t>(a < 0 ? Neg(a) : a);
}

/// The product of two integers, modulo 2^32.
constexpr std::int32_t Times(std::int32_t a, std::int32_t b)
{
    return Wrap(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

/// The full product of two raw values.
constexpr std::int64_t Wide(std::int32_t a, std::int32_t b)
{
    return std::int64_t{a} * b;
}

/// The sum of full products, modulo 2^64.
constexpr std::int64_t AddWide(std::integral auto... terms)
{
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(terms) + ...));
}

/// The product of two scalars: bits 16 to 47 of the full product.
constexpr kv_scalar Mul(kv_scalar a, kv_scalar b)
{
    return Wrap(Wide(a, b) >> 16);
}

/// The product of a 1.15 fraction and a scalar, as a scalar.
constexpr kv_scalar MulFraction(kv_fraction f, kv_scalar s)
{
    return Wrap(Wide(f, s) >> 15);
}

/// The library's quotient, truncated toward zero. One that does not fit, or has a zero divisor,
/// saturates; 0 / 0 is 0.
constexpr std::int32_t Quotient(std::int64_t dividend, std::int64_t divisor)
{
    if (divisor == 0) [[unlikely]]
        return Saturate(Saturate(dividend) * (std::int64_t{1} << 31));
    // Dividing the most negative dividend by -1 would fault.
    if (divisor == -1) [[unlikely]]
        dividend = std::max(dividend, -std::numeric_limits<std::int64_t>::max());
    return Saturate(dividend / divisor);
}

/// a / b as a scalar.
constexpr kv_scalar Div(kv_scalar a, kv_scalar b)
{
    return Quotient(Wide(a, KV_ONE), b);
}

/// a * b / c, without rounding the product.
constexpr std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c)
{
    return Quotient(Wide(a, b), c);
}

/// 1.0 / a as a scalar.
constexpr kv_scalar Reciprocal(kv_scalar a)
{
    return Div(KV_ONE, a);
}

constexpr kv_scalar IntToScalar(std::int32_t n)
{
    return Times(n, KV_ONE);
}

/// The whole part, rounded toward minus infinity.
constexpr std::int32_t ScalarToInt(kv_scalar s)
{
    return s >> 16;
}

/// A real number truncated toward zero. One out of range saturates, and NaN gives 0.
template <std::integral Result = std::int32_t>
constexpr Result Truncate(double value)
{
    static_assert(sizeof(Result) <= 4, "a double holds the limits of Result exactly");
    using Limits = std::numeric_limits<Result>;
    if (__builtin_isnan(value))
        return 0;
    return static_cast<Result>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

constexpr kv_scalar RealToScalar(double value)
{
    return Truncate(value * KV_ONE);
}

constexpr double ScalarToReal(kv_scalar s)
{
    return static_cast<double>(s) / KV_ONE;
}

} // namespace kv
