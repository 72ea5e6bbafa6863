// Products, sums of products and quotients of scalars, for programs. The library inlines its own.
#include "core/math/arithmetic.h"

#include <kelvane/fixed.h>

#include <limits>

using namespace kv;

namespace {

/// Full products of two scalars, summed and rounded once.
kv_scalar ScalarSum(auto... products)
{
    // Each wide product has 32 fraction bits and a scalar has 16, so one shift brings the sum back
    // to scale. Adding before shifting keeps the low bits: raw products of 40000 and 40000 give
    // 80000 >> 16 = 1, though each shifted alone would give 0.
    return Wrap(AddWide(products...) >> 16);
}

/// Full products of a fraction and a scalar, summed and rounded once.
kv_scalar FractionSum(auto... products)
{
    // A fraction has 15 fraction bits, so these products have 31 and need a shift of 15 to leave a
    // scalar's 16. The shift rounds down, so a raw sum of -1 stays -1.
    return Wrap(AddWide(products...) >> 15);
}

} // namespace

kv_scalar KvFixedAbs(kv_scalar a)
{
    return Wrap(Magnitude(a));
}

kv_scalar KvFixedMul(kv_scalar a, kv_scalar b)
{
    return Mul(a, b);
}

kv_scalar KvFixedMac2(kv_scalar a, kv_scalar b, kv_scalar c, kv_scalar d)
{
    return ScalarSum(Wide(a, b), Wide(c, d));
}

kv_scalar KvFixedMac3(kv_scalar a, kv_scalar b, kv_scalar c, kv_scalar d, kv_scalar e, kv_scalar f)
{
    return ScalarSum(Wide(a, b), Wide(c, d), Wide(e, f));
}

kv_scalar KvFixedMac4(kv_scalar a, kv_scalar b, kv_scalar c, kv_scalar d, kv_scalar e, kv_scalar f,
                      kv_scalar g, kv_scalar h)
{
    return ScalarSum(Wide(a, b), Wide(c, d), Wide(e, f), Wide(g, h));
}

kv_scalar KvFractionMac2(kv_fraction f1, kv_scalar s1, kv_fraction f2, kv_scalar s2)
{
    return FractionSum(Wide(f1, s1), Wide(f2, s2));
}

kv_scalar KvFractionMac3(kv_fraction f1, kv_scalar s1, kv_fraction f2, kv_scalar s2, kv_fraction f3,
                         kv_scalar s3)
{
    return FractionSum(Wide(f1, s1), Wide(f2, s2), Wide(f3, s3));
}

kv_scalar KvFractionMac4(kv_fraction f1, kv_scalar s1, kv_fraction f2, kv_scalar s2, kv_fraction f3,
                         kv_scalar s3, kv_fraction f4, kv_scalar s4)
{
    return FractionSum(Wide(f1, s1), Wide(f2, s2), Wide(f3, s3), Wide(f4, s4));
}

kv_scalar KvFixedSquare(kv_scalar a)
{
    return Mul(a, a);
}

kv_scalar KvFixedSquareSum2(kv_scalar x, kv_scalar y)
{
    return KvFixedMac2(x, x, y, y);
}

kv_scalar KvFixedSquareSum3(kv_scalar x, kv_scalar y, kv_scalar z)
{
    return KvFixedMac3(x, x, y, y, z, z);
}

kv_scalar KvFixedSquareSum4(kv_scalar x, kv_scalar y, kv_scalar z, kv_scalar w)
{
    return KvFixedMac4(x, x, y, y, z, z, w, w);
}

kv_scalar KvFixedDiv(kv_scalar a, kv_scalar b)
{
    return Div(a, b);
}

kv_scalar KvFixedDivBiased(kv_scalar a, kv_scalar b)
{
    // The bias depends on the sign of `a` alone, whatever the sign of `b`. A raw `a` of -1 widens
    // to -65536 and is divided as -1, while zero and positive values are divided as they are.
    return Quotient(Wide(a, KV_ONE) + (a < 0 ? KV_ONE - 1 : 0), b);
}

std::uint32_t KvFixedDivFraction(std::uint32_t a, std::uint32_t b)
{
    // The quotient needs all 32 bits, which is one more than `Quotient` gives.
    if (b == 0)
        return a == 0 ? 0 : std::numeric_limits<std::uint32_t>::max();
    // The result has 31 fraction bits, so 1 / 2 gives 2^30. The widest `a` shifted by 31 still
    // fits in 63 bits, and a ratio of 2 or more saturates.
    return Saturate<std::uint32_t>((std::int64_t{a} << 31) / b);
}

kv_scalar KvFixedReciprocal(kv_scalar a)
{
    return Reciprocal(a);
}

kv_scalar KvFixedMulDiv(kv_scalar a, kv_scalar b, kv_scalar c)
{
    return MulDiv(a, b, c);
}

kv_scalar KvFixedMac2Div(kv_scalar a, kv_scalar b, kv_scalar c, kv_scalar d, kv_scalar divisor)
{
    // No shift is needed: the sum has 32 fraction bits and the divisor 16, which leaves a scalar's
    // 16. For 1.0 * 1.0 + 1.0 * 1.0 over 2.0, that is 2^33 / 2^17 = 2^16, or 1.0.
    return Quotient(AddWide(Wide(a, b), Wide(c, d)), divisor);
}

kv_scalar KvFixedMac3Div(kv_scalar a, kv_scalar b, kv_scalar c, kv_scalar d, kv_scalar e, kv_scalar f,
                         kv_scalar divisor)
{
    return Quotient(AddWide(Wide(a, b), Wide(c, d), Wide(e, f)), divisor);
}

kv_scalar KvFixedMac4Div(kv_scalar a, kv_scalar b, kv_scalar c, kv_scalar d, kv_scalar e, kv_scalar f,
                         kv_scalar g, kv_scalar h, kv_scalar divisor)
{
    return Quotient(AddWide(Wide(a, b), Wide(c, d), Wide(e, f), Wide(g, h)), divisor);
}
