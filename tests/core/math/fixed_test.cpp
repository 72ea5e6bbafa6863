/*
 * Checks the library's fixed-point arithmetic, trigonometry and roots against exact raw values or,
 * over wide ranges of input, against the double-precision functions. The exact values pin how a
 * routine rounds, wraps or saturates, so a change of one raw unit can fail a test. Random inputs
 * come from `Inputs`, which gives the same sequence on each run, so a failure repeats.
 */
#include "core/math/reciprocal_table.h"
#include "tests/core/math/math_support.h"

#include <kelvane/fixed.h>

namespace {

/// How far an angle is from one given in radians, in angle units.
int AngleError(kv_angle angle, double radians)
{
    // The cast wraps the difference into half a turn either way, so angles on both sides of zero
    // compare as close: 0xFFFF against 0 radians gives 65535, which becomes -1, an error of 1.
    return std::abs(static_cast<std::int16_t>(angle - std::lround(radians / radians_per_unit)));
}

TEST(Fixed, ProductsRoundDownAndWrap)
{
    EXPECT_EQ(KvFixedMul(-1, 1), -1);
    EXPECT_EQ(KvFixedMul(KvScalar(1.5), KvScalar(-2)), KvScalar(-3));
    // 257 squared is 66049, past the 16 bits of the whole part; what remains is 513.
    EXPECT_EQ(KvFixedSquare(KvScalar(257)), KvScalar(257 * 257 - 65536));
    EXPECT_EQ(KvFixedAbs(-5), 5);
    EXPECT_EQ(KvFixedAbs(most_negative), most_negative);
}

TEST(Fixed, SumsOfProductsRoundOnce)
{
    // Each product is a whole number of raw units and a half, or a quarter.
    constexpr kv_scalar half = KvScalar(0.5);
    // The exact sum is 0.5 + 1.5 = 2 raw units; rounding each product down first would give 0 + 1.
    EXPECT_EQ(KvFixedMac2(half, 1, 3, half), 2);
    EXPECT_EQ(KvFixedMac3(half, 1, 3, half, half, -9), -3);
    EXPECT_EQ(KvFixedMac4(half, 1, 3, half, half, 9, 27, half), 20);
    EXPECT_EQ(KvFixedSquareSum2(200, -200), 1);
    EXPECT_EQ(KvFixedSquareSum3(128, 384, -640), 8);
    EXPECT_EQ(KvFixedSquareSum4(128, 384, -640, 896), 21);
    EXPECT_EQ(KvFractionMac2(0x7FFF, KV_ONE, 0, 0), 0xFFFE);
    EXPECT_EQ(KvFractionMac3(0x4000, 1, 0x4000, 3, -0x8000, 10), -8);
    EXPECT_EQ(KvFractionMac4(0x4000, 1, 0x4000, 3, 0x4000, 9, -0x4000, 27), -7);
}

TEST(Fixed, QuotientsTruncateTowardZero)
{
    EXPECT_EQ(KvFixedDiv(KV_ONE, KvScalar(3)), 21845);
    // The exact -21845.33 loses its fraction; rounding down would give -21846.
    EXPECT_EQ(KvFixedDiv(-1, 3), -21845);
    EXPECT_EQ(KvFixedDivBiased(1, 3), 21845);
    EXPECT_EQ(KvFixedDivBiased(-1, 3), 0);
    // The result is unsigned with 31 fraction bits: 1.5 * 2^31 is 0xC0000000. A quotient of 2 no
    // longer fits.
    EXPECT_EQ(KvFixedDivFraction(3, 2), 0xC0000000u);
    EXPECT_EQ(KvFixedReciprocal(KvScalar(-3)), -21845);
    EXPECT_EQ(KvFixedReciprocal(-2), most_negative);
    EXPECT_EQ(KvFixedMulDiv(most_positive, -1000, 2000), -(most_positive / 2));
    EXPECT_EQ(KvFixedMac2Div(1 << 30, 8, 1 << 30, 4, 1 << 30), 12);
    EXPECT_EQ(KvFixedMac3Div(2, 3, 5, 7, 11, -13, 4), -25);
    EXPECT_EQ(KvFixedMac4Div(2, 3, 5, 7, 11, 13, 17, 19, 4), 126);
}

TEST(Fixed, ImpossibleQuotientsSaturate)
{
    // With a zero divisor, the sign of the dividend chooses the limit, and 0 / 0 is 0.
    EXPECT_EQ(KvFixedDiv(1, 0), most_positive);
    EXPECT_EQ(KvFixedDiv(-1, 0), most_negative);
    EXPECT_EQ(KvFixedDiv(0, 0), 0);
    EXPECT_EQ(KvFixedDiv(most_negative, -1), most_positive);
    EXPECT_EQ(KvFixedDivFraction(1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(KvFixedDivFraction(4, 2), 0xFFFFFFFFu);
    // This sum wraps to the one dividend that a processor cannot divide by -1.
    EXPECT_EQ(KvFixedMac2Div(most_negative, most_negative, most_negative, most_negative, -1), most_positive);
}

TEST(Fixed, ReciprocalTableCoversTheTallestBuffer)
{
    // Entry 0 has no true reciprocal and holds 1.0.
    EXPECT_EQ(kv::reciprocal_table.at(0), KV_ONE);
    EXPECT_EQ(kv::reciprocal_table.at(3), 21845);
    EXPECT_EQ(kv::reciprocal_table.at(2048), 32);
}

TEST(Trigonometry, TablesHoldTruncatedValues)
{
    const auto units = [](double radians) { return static_cast<int>(radians * 0x8000 / std::numbers::pi); };
    for (int i = 0; i <= 256; ++i) {
        const auto angle = static_cast<kv_angle>(i * 256);
        const kv_scalar x = i * 512 - KV_ONE;
        const double real_x = i / 128.0 - 1;
        EXPECT_EQ(KvFixedSin(angle), 2 * static_cast<int>(std::sin(angle * radians_per_unit) * 32767)) << i;
        // At -1 the arc sine is one unit above the exact 0xC000. The arc cosine is one below the
        // exact value at -1 and at 0, giving 0x7FFF and 0x3FFF.
        EXPECT_EQ(KvFixedArcSin(x), static_cast<kv_angle>(units(std::asin(real_x)) + (i == 0))) << i;
        EXPECT_EQ(KvFixedArcCos(x), units(std::acos(real_x)) - (i == 0 || i == 128)) << i;
        EXPECT_EQ(KvFixedArcTan2(i, 256), units(std::atan(i / 256.0))) << i;
    }
}

TEST(Trigonometry, SineAndCosineInterpolateRoundingDown)
{
    for (int angle = 0; angle <= 0xFFFF; ++angle) {
        ASSERT_NEAR(KvFixedSin(angle), std::sin(angle * radians_per_unit) * KV_ONE, 11) << angle;
        ASSERT_NEAR(KvFixedCos(angle), std::cos(angle * radians_per_unit) * KV_ONE, 11) << angle;
    }
    // The first step of the table is 804, and 804 / 256 lies between 3 and 4.
    EXPECT_EQ(KvFixedSin(1), 2 * 3);
    // Past the half turn the table's step is -804, and -3.14 rounds down to -4.
    EXPECT_EQ(KvFixedSin(0x8001), 2 * -4);
}

TEST(Trigonometry, ArcsClampTheirArgument)
{
    EXPECT_EQ(KvFixedArcSin(most_positive), 0x4000);
    EXPECT_EQ(KvFixedArcSin(-KV_ONE - 1), 0xC001);
    EXPECT_EQ(KvFixedArcCos(KV_ONE + 2), 0);
    EXPECT_EQ(KvFixedArcCos(most_negative), 0x7FFF);
}

TEST(Trigonometry, ArcTangentsAreExactOnAxesAndDiagonals)
{
    const struct {
        kv_scalar y, x;
        kv_angle angle;
    } cases[] = {{0, 0, 0},        {0, 3, 0},
                 {1, 1, 0x2000},   {7, 0, 0x4000},
                 {2, -2, 0x6000},  {0, -3, 0x8000},
                 {-5, -5, 0xA000}, {-5, 0, 0xC000},
                 {-9, 9, 0xE000},  {most_negative, most_negative, 0xA000}};
    for (const auto& [y, x, angle] : cases) {
        EXPECT_EQ(KvFixedArcTan2(y, x), angle) << y << ", " << x;
        EXPECT_EQ(KvFixedArcTan2Fast(y, x), angle) << y << ", " << x;
    }
    // Half the ratio gives half the octant, 0x4000 + 0x1000. The true angle is about 0x52E4, 740
    // units away, close to the 750 that the next test allows.
    EXPECT_EQ(KvFixedArcTan2Fast(2, -1), 0x5000);
}

TEST(Trigonometry, ArcTangentsFollowTheAngleInEveryOctant)
{
    Inputs inputs;
    for (int i = 0; i < 5000; ++i) {
        // The shift varies the magnitude from the full 32 bits down to about 4.
        const kv_scalar y = static_cast<kv_scalar>(inputs.Bits()) >> i % 28;
        const kv_scalar x = static_cast<kv_scalar>(inputs.Bits()) >> i % 28;
        ASSERT_LE(AngleError(KvFixedArcTan2(y, x), std::atan2(y, x)), 2) << y << ", " << x;
        ASSERT_LE(AngleError(KvFixedArcTan2Fast(y, x), std::atan2(y, x)), 750) << y << ", " << x;
    }
}

TEST(Roots, IntegerRootsAreExactOnBothSidesOfASquare)
{
    const auto root_of = [](std::uint64_t x) { return KvIntSqrt64(x & 0xFFFFFFFF, x >> 32); };
    Inputs inputs;
    for (int i = 0; i < 20000; ++i) {
        // A root of 0 would make `root * root - 1` wrap to the largest 64-bit value, so the least
        // root is 1.
        const std::uint64_t root = std::max(inputs.Bits() >> i % 32, 1u);
        ASSERT_EQ(root_of(root * root - 1), root - 1);
        ASSERT_EQ(root_of(root * root), root);
    }
    EXPECT_EQ(root_of(~std::uint64_t{0}), 0xFFFFFFFF);
    EXPECT_EQ(KvIntSqrt32(0xFFFFFFFF), 0xFFFF);
}

TEST(Roots, LengthsRoundDownAndAreNeverNegative)
{
    EXPECT_EQ(KvFixedLength2(KvScalar(-18000), KvScalar(24000)), KvScalar(30000));
    EXPECT_EQ(KvFixedLength3(KV_ONE, KV_ONE, KV_ONE), 0x1BB67);
    EXPECT_EQ(KvFixedLength4(1, 2, -4, 10), 11);
    EXPECT_EQ(KvFixedLength3(most_negative, most_negative, most_negative), most_positive);
}

TEST(Roots, TablesHoldTruncatedValues)
{
    for (std::uint32_t i = 64; i < 256; ++i) {
        // The cap matters at 64, where 2^19 / 8 is 65536, one more than 16 bits hold.
        const auto reciprocal = std::min(static_cast<std::uint32_t>((1 << 19) / std::sqrt(i)), 0xFFFFu);
        EXPECT_EQ(KvTableSqrt32(i << 24 | 0xFFFFFF), static_cast<int>(std::sqrt(i) * 4096)) << i;
        // The result is 2^32 over the root. With i in the high word the root is sqrt(i) * 2^16,
        // which leaves 2^19 / sqrt(i) shifted right by 3; in the low word it is shifted left by
        // 13.
        EXPECT_EQ(KvTableRcpSqrt64(0, i), reciprocal >> 3) << i;
        EXPECT_EQ(KvTableRcpSqrt64(i, 0), reciprocal << 13) << i;
    }
}

TEST(Roots, TableRootsScaleToAnyMagnitude)
{
    EXPECT_EQ(KvTableSqrt32(0), 0);
    EXPECT_EQ(KvTableSqrt32(2), 1);
    EXPECT_EQ(KvTableSqrt32(100), 10);
    EXPECT_EQ(KvTableRcpSqrt32(0), 0);
    // The exact results are 65536 and 32768; the capped table entry leaves them one short.
    EXPECT_EQ(KvTableRcpSqrt32(1), 65535);
    EXPECT_EQ(KvTableRcpSqrt32(4), 32767);
    EXPECT_NEAR(KvFixedRcpLength2(KvScalar(0.03), KvScalar(0.04)), KvScalar(20), KvScalar(0.2));
    EXPECT_NEAR(KvFixedRcpLength3(KvScalar(2), KvScalar(3), KvScalar(6)), KV_ONE / 7, KV_ONE / 700);
    EXPECT_EQ(KvFixedRcpLength4(0x8000, 0x8000, 0x8000, -0x8000), 65535);
    EXPECT_EQ(KvFixedRcpLength3(0, 0, 0), 0);
    // The length is 1.41 raw units, whose reciprocal is about 46341.0, above the largest scalar.
    EXPECT_EQ(KvFixedRcpLength3(1, 0, -1), most_positive);
}

TEST(Roots, FloatRoutinesTruncateAndAreDefinedEverywhere)
{
    EXPECT_EQ(KvFixedSqrtFloat(KvScalar(2)), 92681);
    EXPECT_EQ(KvFixedSqrtFloat(-1), 0);
    EXPECT_EQ(KvFixedPowFloat(KvScalar(-3), KvScalar(-1)), -21845);
    EXPECT_EQ(KvFixedPowFloat(KvScalar(10), KvScalar(10)), most_positive);
    // A negative base has no real power for a fractional exponent; the result is 0.
    EXPECT_EQ(KvFixedPowFloat(KvScalar(-1), KvScalar(0.5)), 0);
}

} // namespace
