// Fixed-point arithmetic: products, quotients, lengths, trigonometry and roots. Products round toward
// minus infinity and wrap. Quotients truncate toward zero; one that does not fit, or has a zero divisor,
// saturates, and 0 / 0 is 0.
#pragma once

#include <kelvane/types.h>

#include <cstdint>

/// The magnitude of `a`. The most negative scalar is returned unchanged.
kv_scalar KvFixedAbs(kv_scalar a);

/// a * b.
kv_scalar KvFixedMul(kv_scalar a, kv_scalar b);

/// a * b + c * d + ..., summed in 64 bits and rounded once.
kv_scalar KvFixedMac2(kv_scalar a, kv_scalar b, kv_scalar c, kv_scalar d);
kv_scalar KvFixedMac3(kv_scalar a, kv_scalar b, kv_scalar c, kv_scalar d, kv_scalar e, kv_scalar f);
kv_scalar KvFixedMac4(kv_scalar a, kv_scalar b, kv_scalar c, kv_scalar d, kv_scalar e, kv_scalar f,
                      kv_scalar g, kv_scalar h);

/// The sum of products of a fraction and a scalar, as a scalar, summed in 64 bits and rounded once.
kv_scalar KvFractionMac2(kv_fraction f1, kv_scalar s1, kv_fraction f2, kv_scalar s2);
kv_scalar KvFractionMac3(kv_fraction f1, kv_scalar s1, kv_fraction f2, kv_scalar s2, kv_fraction f3,
                         kv_scalar s3);
kv_scalar KvFractionMac4(kv_fraction f1, kv_scalar s1, kv_fraction f2, kv_scalar s2, kv_fraction f3,
                         kv_scalar s3, kv_fraction f4, kv_scalar s4);

/// a * a.
kv_scalar KvFixedSquare(kv_scalar a);

/// The sum of the squares, summed in 64 bits and rounded once.
kv_scalar KvFixedSquareSum2(kv_scalar x, kv_scalar y);
kv_scalar KvFixedSquareSum3(kv_scalar x, kv_scalar y, kv_scalar z);
kv_scalar KvFixedSquareSum4(kv_scalar x, kv_scalar y, kv_scalar z, kv_scalar w);

/// The length of a vector, rounded down. A length of 32768.0 or more gives the largest scalar.
kv_scalar KvFixedLength2(kv_scalar x, kv_scalar y);
kv_scalar KvFixedLength3(kv_scalar x, kv_scalar y, kv_scalar z);
kv_scalar KvFixedLength4(kv_scalar x, kv_scalar y, kv_scalar z, kv_scalar w);

/// 1.0 / length from a table, to within 1%. The zero vector gives 0, and any other that is shorter than two
/// raw units gives the largest scalar.
kv_scalar KvFixedRcpLength2(kv_scalar x, kv_scalar y);
kv_scalar KvFixedRcpLength3(kv_scalar x, kv_scalar y, kv_scalar z);
kv_scalar KvFixedRcpLength4(kv_scalar x, kv_scalar y, kv_scalar z, kv_scalar w);

/// a / b.
kv_scalar KvFixedDiv(kv_scalar a, kv_scalar b);

/// a / b, with a negative `a` first moved toward zero by just under one raw unit.
kv_scalar KvFixedDivBiased(kv_scalar a, kv_scalar b);

/// a / b with 31 fraction bits, for a < 2 * b.
std::uint32_t KvFixedDivFraction(std::uint32_t a, std::uint32_t b);

/// 1.0 / a.
kv_scalar KvFixedReciprocal(kv_scalar a);

/// a * b / c, without rounding the product.
kv_scalar KvFixedMulDiv(kv_scalar a, kv_scalar b, kv_scalar c);

/// (a * b + c * d + ...) / divisor, without rounding the sum.
kv_scalar KvFixedMac2Div(kv_scalar a, kv_scalar b, kv_scalar c, kv_scalar d, kv_scalar divisor);
kv_scalar KvFixedMac3Div(kv_scalar a, kv_scalar b, kv_scalar c, kv_scalar d, kv_scalar e, kv_scalar f,
                         kv_scalar divisor);
kv_scalar KvFixedMac4Div(kv_scalar a, kv_scalar b, kv_scalar c, kv_scalar d, kv_scalar e, kv_scalar f,
                         kv_scalar g, kv_scalar h, kv_scalar divisor);

/// The sine and the cosine, from a table. They peak at 0xFFFE, just under 1.0.
kv_scalar KvFixedSin(kv_angle angle);
kv_scalar KvFixedCos(kv_angle angle);

/// The arc sine, from -0x3FFF to 0x4000 modulo a turn. `x` is clamped to the range -1.0 to 1.0.
kv_angle KvFixedArcSin(kv_scalar x);

/// The arc cosine, from 0 to 0x7FFF. `x` is clamped to the range -1.0 to 1.0.
kv_angle KvFixedArcCos(kv_scalar x);

/// The angle of the direction (x, y), anticlockwise from +x, to about two units. (0, 0) gives 0.
kv_angle KvFixedArcTan2(kv_scalar y, kv_scalar x);

/// The same angle, taken as linear within each eighth of a turn: good to about four degrees.
kv_angle KvFixedArcTan2Fast(kv_scalar y, kv_scalar x);

/// The square root of an integer, rounded down.
std::uint16_t KvIntSqrt32(std::uint32_t x);
std::uint32_t KvIntSqrt64(std::uint32_t low, std::uint32_t high);

/// The square root of an integer from a table, to within 1% and then rounded down.
std::uint16_t KvTableSqrt32(std::uint32_t x);

/// 2^16 / sqrt(x) from a table, to within 1% and then rounded down; 0 for 0.
std::uint16_t KvTableRcpSqrt32(std::uint32_t x);

/// 2^32 / sqrt(x) from a table, to within 1% and then rounded down; 0 for 0.
std::uint32_t KvTableRcpSqrt64(std::uint32_t low, std::uint32_t high);

/// The square root of a scalar, rounded down; 0 for a negative one.
kv_scalar KvFixedSqrtFloat(kv_scalar x);

/// `x` to the power `y`, truncated. A result out of range saturates, and an undefined one is 0.
kv_scalar KvFixedPowFloat(kv_scalar x, kv_scalar y);
