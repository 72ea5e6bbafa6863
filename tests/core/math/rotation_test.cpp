/*
 * Checks the conversions between quaternions, Euler angles and matrices, largely by turning a
 * result back into a matrix and comparing it with one built another way. `Turn` and `SpeltOut`
 * supply the references: the first works in floating point, the second multiplies one turn at a
 * time. `MatrixOf` and `AnglesOf` wrap the calls under test. Random values are drawn in sequence
 * from `Inputs`, so adding or moving a draw changes what the later rounds see. Many comparisons
 * allow for rounding, but the last test demands exact bits.
 */
#include "tests/core/math/math_support.h"

#include <kelvane/matrix.h>
#include <kelvane/rotation.h>

#include <string_view>

namespace {

// The real part comes last: a cosine of 1 and no axis.
constexpr kv_quat no_turn{0, 0, 0, KV_ONE};

/// What the table sine, which is up to 10 raw units out, can add up to in a conversion.
constexpr kv_scalar rounding = 120;

struct NamedOrder {
    std::uint8_t value;
    std::string_view name;
};

// The second dozen repeats the first with the letters reversed and R for S, so XYZ_S pairs with
// ZYX_R. `SpeltOut` reads its axes from these strings, so a misspelt name changes the expected
// matrix and not just the failure message.
constexpr NamedOrder orders[] = {
    {KV_EULER_XYZ_S, "XYZ_S"}, {KV_EULER_XYX_S, "XYX_S"}, {KV_EULER_XZY_S, "XZY_S"},
    {KV_EULER_XZX_S, "XZX_S"}, {KV_EULER_YZX_S, "YZX_S"}, {KV_EULER_YZY_S, "YZY_S"},
    {KV_EULER_YXZ_S, "YXZ_S"}, {KV_EULER_YXY_S, "YXY_S"}, {KV_EULER_ZXY_S, "ZXY_S"},
    {KV_EULER_ZXZ_S, "ZXZ_S"}, {KV_EULER_ZYX_S, "ZYX_S"}, {KV_EULER_ZYZ_S, "ZYZ_S"},
    {KV_EULER_ZYX_R, "ZYX_R"}, {KV_EULER_XYX_R, "XYX_R"}, {KV_EULER_YZX_R, "YZX_R"},
    {KV_EULER_XZX_R, "XZX_R"}, {KV_EULER_XZY_R, "XZY_R"}, {KV_EULER_YZY_R, "YZY_R"},
    {KV_EULER_ZXY_R, "ZXY_R"}, {KV_EULER_YXY_R, "YXY_R"}, {KV_EULER_YXZ_R, "YXZ_R"},
    {KV_EULER_ZXZ_R, "ZXZ_R"}, {KV_EULER_XYZ_R, "XYZ_R"}, {KV_EULER_ZYZ_R, "ZYZ_R"},
};

/// The three turns that the name of an order spells out.
kv_matrix34 SpeltOut(const kv_euler& e, std::string_view name)
{
    const kv_angle angles[] = {e.a, e.b, e.c};
    // S puts each new turn after those already in the matrix, R puts it before them. ZYX_R with
    // angles (c, b, a) therefore spells the same matrix as XYZ_S with (a, b, c).
    const auto add_turn = name.ends_with('S') ? KvMatrix34PostRotate : KvMatrix34PreRotate;
    kv_matrix34 m = identity;
    // The letter picks a row of the identity as the axis: 'Z' - 'X' is 2, which gives (0, 0, 1).
    for (std::size_t i = 0; i < 3; ++i)
        add_turn(&m, angles[i], &identity[name[i] - 'X']);
    return m;
}

// Builds the quaternion from the half angle in floating point, so it owes nothing to the library's
// sine table.
kv_quat Turn(double angle, const kv_vector3& axis)
{
    const double sine = std::sin(angle * radians_per_unit / 2);
    const double cosine = std::cos(angle * radians_per_unit / 2);
    // The axis is already in fixed point, so its products with the sine need no scaling. The
    // cosine is a plain fraction and has to be multiplied by KV_ONE.
    return {kv_scalar(axis[0] * sine), kv_scalar(axis[1] * sine), kv_scalar(axis[2] * sine),
            kv_scalar(KV_ONE * cosine)};
}

kv_matrix34 MatrixOf(const kv_quat& q)
{
    return Made(KvQuatToMatrix34, &q);
}

kv_matrix34 MatrixOf(const kv_euler& e)
{
    return Made(KvEulerToMatrix34, &e);
}

// The wanted order goes in through the destination, which the conversion reads before it fills in
// the angles. The 1, 2, 3 are leftovers that it has to overwrite.
kv_euler AnglesOf(const kv_matrix34& m, std::uint8_t order)
{
    kv_euler e{1, 2, 3, order};
    return *KvMatrix34ToEuler(&e, &m);
}

TEST(Quaternion, ConvertsToAndFromTheRotationAboutItsAxis)
{
    Inputs inputs;
    for (int i = 0; i < 1000; ++i) {
        const kv_vector3 axis = inputs.Axis();
        const kv_angle angle = inputs.Angle();
        const kv_matrix34 m = Made(KvMatrix34Rotate, angle, &axis);
        ASSERT_TRUE(Near(MatrixOf(Turn(angle, axis)), m, rounding));
        // Compares matrices and not quaternions, because q and -q stand for the same turn.
        ASSERT_TRUE(Near(MatrixOf(Made(KvMatrix34ToQuat, &m)), m, rounding));
    }
}

TEST(Quaternion, HalfTurnTakesItsSignFromTheFirstLargestAxis)
{
    // A half turn about (1, -1, 0). Its real part is 0, so both signs of the quaternion describe
    // it equally well. X and Y tie for the largest diagonal entry, and X, the first, comes out
    // positive: 65536 / sqrt(2) is about 46340.
    const kv_matrix34 m{{{0, -KV_ONE, 0}, {-KV_ONE, 0, 0}, {0, 0, -KV_ONE}, {0, 0, 0}}};
    EXPECT_TRUE(Near(Made(KvMatrix34ToQuat, &m), {46340, -46340, 0, 0}, 2));
}

TEST(Quaternion, ProductTurnsByTheSecondFactorFirst)
{
    Inputs inputs;
    for (int i = 0; i < 200; ++i) {
        // Drawn in a statement of its own, since C++ leaves the order in which function arguments
        // are evaluated open and two draws in one call could swap.
        const kv_angle angle = inputs.Angle();
        kv_quat a = Turn(angle, inputs.Axis());
        const kv_quat b = Turn(i * 300, inputs.Axis());
        const kv_quat back = Made(KvQuatConjugate, &a);
        ASSERT_TRUE(Same(Made(KvQuatMul, &no_turn, &a), a));
        ASSERT_TRUE(Near(Made(KvQuatMul, &a, &back), no_turn, 10));

        // Has to be worked out before the product below, which writes over `a`. That product also
        // shows that the destination may be one of the factors.
        const kv_matrix34 expected = Then(MatrixOf(b), MatrixOf(a));
        ASSERT_TRUE(Near(MatrixOf(*KvQuatMul(&a, &a, &b)), expected, rounding));
    }
}

TEST(Quaternion, NormaliseKeepsTheDirectionAndZero)
{
    // The length is sqrt(4 * 2 * 2) = 4, so each part becomes 2 / 4, or 0x8000. The zero
    // quaternion has no direction to keep and has to come back as zero.
    const kv_quat q{2 * KV_ONE, -2 * KV_ONE, 2 * KV_ONE, 2 * KV_ONE};
    const kv_quat zero{};
    EXPECT_TRUE(Same(Made(KvQuatNormalise, &q), {0x8000, -0x8000, 0x8000, 0x8000}));
    EXPECT_TRUE(Same(Made(KvQuatNormalise, &zero), zero));
}

TEST(Quaternion, SlerpTurnsEvenlyTheShortWayWithExtraSpins)
{
    // The angle reached is t times the sum of the shorter turn and the whole spins. 0xC000 is
    // shorter as -0x4000, and a quarter of that is -0x1000. With one spin, 0x4000 becomes 0x14000
    // and a quarter is 0x5000; with -2 spins it is -0x1C000, giving -0x7000. Equal ends define no
    // axis, so in the last case the spin has no effect.
    const struct {
        double to;
        kv_scalar t;
        std::int16_t spins;
        double reached;
    } cases[] = {
        {0x6000, 0, 0, 0},
        {0x6000, KvScalar(0.25), 0, 0x1800},
        {0x6000, KV_ONE, 0, 0x6000},
        {0xC000, KvScalar(0.25), 0, -0x1000},
        {0x4000, KvScalar(0.25), 1, 0x5000},
        {0x4000, KvScalar(0.25), -2, -0x7000},
        {0, KvScalar(0.25), 1, 0},
    };
    const kv_vector3 axis = Inputs().Axis();
    for (const auto& [to, t, spins, reached] : cases) {
        const kv_quat end = Turn(to, axis);
        EXPECT_TRUE(Near(Made(KvQuatSlerp, &no_turn, &end, t, spins), Turn(reached, axis), 40)) << reached;
    }
}

TEST(Euler, EachOrderTurnsAsItsNameSays)
{
    Inputs inputs;
    for (const auto& [order, name] : orders) {
        for (int i = 0; i < 50; ++i) {
            const kv_euler e{inputs.Angle(), inputs.Angle(), inputs.Angle(), order};
            ASSERT_TRUE(Near(MatrixOf(e), SpeltOut(e, name), 8)) << name;
            // This path rounds twice, once into the quaternion and once into the matrix, hence the
            // double allowance.
            ASSERT_TRUE(Near(MatrixOf(Made(KvEulerToQuat, &e)), SpeltOut(e, name), 2 * rounding)) << name;
        }
    }
}

TEST(Euler, AnglesOfAMatrixRebuildIt)
{
    // The angles themselves are not compared, because different triples can describe one turn.
    Inputs inputs;
    for (const auto& [order, name] : orders) {
        for (int i = 0; i < 50; ++i) {
            // At least a sixteenth of a turn from any gimbal lock.
            const auto b = static_cast<kv_angle>(i * 0x4000 + 0x2000 + inputs.Scalar(0x1000));
            // Orders with three different axes lock when `b` is an odd number of quarter turns,
            // those that repeat an axis when it is an even number. The centres 0x2000, 0x6000,
            // 0xA000 and 0xE000 stay away from both.
            const kv_matrix34 m = MatrixOf(kv_euler{inputs.Angle(), b, inputs.Angle(), order});
            ASSERT_TRUE(Near(MatrixOf(AnglesOf(m, order)), m, rounding)) << name;
        }
    }
}

TEST(Euler, NoTurnIsLostNearGimbalLock)
{
    // With `b` at a quarter turn, the first and last turns share one line and only their
    // combination can be recovered. The half turn put in as `c` comes back in `a`, and `c` becomes
    // 0.
    kv_euler e{0, 0x4000, 0x8000, KV_EULER_XYZ_S};
    const kv_quat q = Made(KvEulerToQuat, &e);
    KvQuatToEuler(&e, &q);
    EXPECT_NEAR(e.a, 0x8000, 2);
    EXPECT_EQ(e.b, 0x4000);
    EXPECT_EQ(e.c, 0);

    // Just outside the lock, rounding still costs a few degrees.
    Inputs inputs;
    for (const auto& [order, name] : orders) {
        for (int i = 0; i < 200; ++i) {
            // Walks through the multiples of a quarter turn, so each kind of order meets its own
            // lock. The distance allowed from it grows with `i`.
            const auto b = static_cast<kv_angle>(i * 0x4000 + inputs.Scalar(i + 1));
            const kv_euler locked{inputs.Angle(), b, inputs.Angle(), order};
            const kv_matrix34 m = MatrixOf(Made(KvEulerToQuat, &locked));
            ASSERT_TRUE(Near(MatrixOf(AnglesOf(m, order)), m, KV_ONE / 8)) << name;
        }
    }
}

TEST(Euler, GimbalLockReachesTo1024RawUnits)
{
    // In this order the first two entries of row 0 have the cosine of `b` as their length. At 1024
    // that counts as locked and `c` is set to 0. At 1025 `c` is read from the entries again, and
    // (0, 1025) points a quarter turn round, 0x4000.
    kv_matrix34 m{{{0, 1024, -KV_ONE}, {-KV_ONE, 0, 0}, {0, KV_ONE, 1024}, {0, 0, 0}}};
    EXPECT_EQ(AnglesOf(m, KV_EULER_XYZ_S), (kv_euler{0xC000, 0x4000, 0, KV_EULER_XYZ_S}));
    m[0][1] = 1025;
    EXPECT_EQ(AnglesOf(m, KV_EULER_XYZ_S).c, 0x4000);
}

TEST(Euler, UnknownOrdersActAsTheFirst)
{
    const kv_euler known{1000, 2000, 3000, KV_EULER_XYZ_S};
    const kv_matrix34 m = MatrixOf(known);
    // Values that name no order, between the valid ones and beyond them. They are computed as
    // XYZ_S, yet the number in the structure has to stay as it was.
    for (const std::uint8_t order : {3, 15, 31, 32, 38, 255}) {
        const kv_euler e{1000, 2000, 3000, order};
        EXPECT_TRUE(Same(MatrixOf(e), m));
        EXPECT_TRUE(Same(Made(KvEulerToQuat, &e), Made(KvEulerToQuat, &known)));
        EXPECT_NEAR(AnglesOf(m, order).c, 3000, 2);
        EXPECT_EQ(AnglesOf(m, order).order, order);
    }
}

TEST(Rotation, FourByFourFormsMatchThreeByFour)
{
    const kv_euler e{5001, 47002, 29003, KV_EULER_ZXY_R};
    const kv_quat q = Made(KvEulerToQuat, &e);
    const kv_matrix34 of_angles = MatrixOf(e);
    const kv_matrix34 of_quaternion = MatrixOf(q);
    const kv_matrix4 wide = Made(KvMatrix4FromMatrix34, &of_angles);
    EXPECT_TRUE(Same(Made(KvEulerToMatrix4, &e), wide));
    EXPECT_TRUE(Same(Made(KvQuatToMatrix4, &q), Made(KvMatrix4FromMatrix34, &of_quaternion)));
    EXPECT_TRUE(Same(Made(KvMatrix4ToQuat, &wide), Made(KvMatrix34ToQuat, &of_angles)));

    // Starts as a copy of `e` because the conversion takes the order from its destination.
    kv_euler found = e;
    EXPECT_EQ(*KvMatrix4ToEuler(&found, &wide), AnglesOf(of_angles, e.order));
}

// Regrouping a product or moving a sign changes a last bit, and with it the pictures.
TEST(Rotation, RoundsAsInWorkedExamples)
{
    // The angles beyond 0x8000 make negative parts appear, so the rounding of both signs is pinned
    // down.
    const kv_euler plain{5001, 47002, 29003, KV_EULER_YXZ_S};
    const kv_euler repeated{5001, 47002, 29003, KV_EULER_XZX_R};
    const kv_quat a{18515, 46830, -37314, -19078};
    const kv_quat b{-41241, 46424, 20741, 2442};
    const kv_matrix34 m{{{-43880, 48184, 6182}, {4736, 12585, -64107}, {-48350, -42547, -11851}, {0, 0, 0}}};

    EXPECT_TRUE(Same(MatrixOf(plain),
                     {{{-43941, 48208, 6186}, {4736, 12546, -64140}, {-48374, -42555, -11898}, {0, 0, 0}}}));
    EXPECT_TRUE(Same(MatrixOf(repeated),
                     {{{-13412, -56899, -29587}, {-60003, 455, 26320}, {-22652, 32480, -52203}, {0, 0, 0}}}));
    EXPECT_TRUE(Same(Made(KvEulerToQuat, &plain), a));
    EXPECT_TRUE(Same(Made(KvEulerToQuat, &repeated), b));
    EXPECT_TRUE(Same(Made(KvQuatMul, &a, &b), {53948, 5851, 35155, -10425}));
    EXPECT_TRUE(Same(Made(KvQuatSlerp, &a, &b, 20001, 1), {-40315, 47898, 19232, 1716}));
    // `a` comes from `plain`, yet this matrix differs from the direct one by up to 61 units, as it
    // went through a quaternion. Going back to a quaternion loses another unit in some parts,
    // 18515 becoming 18514.
    EXPECT_TRUE(Same(MatrixOf(a), m));
    EXPECT_TRUE(Same(Made(KvMatrix34ToQuat, &m), {18514, 46829, -37314, -19079}));
}

} // namespace
