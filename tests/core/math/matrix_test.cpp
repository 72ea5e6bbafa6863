/*
 * Checks the 3x4 and 4x4 matrix routines to the last bit where rounding matters, and within a few
 * raw units where a result is compared with an ideal one. `Applied` is the reference: it works in
 * doubles and rounds each product down by itself, and `Multiplied` builds a matrix product from it
 * row by row. `Widened` lets the 3x4 routines share that reference. `Made` turns routines that
 * write through a pointer into values, so that two ways to one matrix can be compared in a single
 * line.
 */
#include "tests/core/math/math_support.h"

#include <kelvane/matrix.h>

namespace {

// The first three columns are those of `skewed`, so dropping the fourth must give `skewed`
// exactly. The fourth is not 0, 0, 0, 1.0, so mistakes in w show.
constexpr kv_matrix4 projective{{{70001, -12345, 23457, 1235},
                                 {-34567, 81233, 4567, -2347},
                                 {15679, -26789, 59871, 3459},
                                 {100003, -200005, 300007, 65001}}};

kv_matrix4 Widened(const kv_matrix34& m)
{
    return Made(KvMatrix4FromMatrix34, &m);
}

kv_matrix4 Transposed(const kv_matrix4& m)
{
    kv_matrix4 result{};
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column)
            result[column][row] = m[row][column];
    }
    return result;
}

/// v * m, each product rounded down by itself.
kv_vector4 Applied(const kv_vector4& v, const kv_matrix4& m)
{
    kv_vector4 result{};
    // The factor 1.0 makes the product a double, since the integers would overflow. Two terms of
    // half a raw unit each add 0 here, where rounding their sum would give 1.
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column)
            result[column] += static_cast<kv_scalar>(std::floor(1.0 * v[row] * m[row][column] / KV_ONE));
    }
    return result;
}

kv_matrix4 Multiplied(const kv_matrix4& a, const kv_matrix4& b)
{
    // Vectors are rows, so `a` acts first.
    return {{Applied(a[0], b), Applied(a[1], b), Applied(a[2], b), Applied(a[3], b)}};
}

kv_vector3 Xyz(const kv_vector4& v)
{
    return {v[0], v[1], v[2]};
}

TEST(Matrix34, ElementaryMatricesMoveAPointAsNamed)
{
    // The rotations are by a quarter turn.
    const struct {
        kv_matrix34 m;
        kv_vector3 moved;
    } cases[] = {
        {Made(KvMatrix34Identity), {100, 20, 3}},
        {Made(KvMatrix34Translate, 1, 2, 3), {101, 22, 6}},
        {Made(KvMatrix34Scale, 2 * KV_ONE, 3 * KV_ONE, 4 * KV_ONE), {200, 60, 12}},
        {Made(KvMatrix34ShearX, KV_ONE, 2 * KV_ONE), {100, 120, 203}},
        {Made(KvMatrix34ShearY, KV_ONE, 2 * KV_ONE), {120, 20, 43}},
        {Made(KvMatrix34ShearZ, KV_ONE, 2 * KV_ONE), {103, 26, 3}},
        {Made(KvMatrix34RotateX, 0x4000), {100, -3, 19}},
        {Made(KvMatrix34RotateY, 0x4000), {2, 20, -100}},
        {Made(KvMatrix34RotateZ, 0x4000), {-20, 99, 3}},
    };
    // These are raw units, small enough to show rounding. The sine of a quarter turn is 65534, not
    // 65536, so turning about x takes y = 20 to 19.999, which rounds down to 19, while -3 stays
    // -3.
    const kv_vector3 point{100, 20, 3};
    for (const auto& [m, moved] : cases)
        EXPECT_TRUE(Same(Made(KvMatrix34ApplyPoint, &point, &m), moved));
}

TEST(Matrix34, RotateAgreesWithTheRotationsAboutXYAndZ)
{
    // The rows of the identity serve as the axes.
    EXPECT_TRUE(Same(Made(KvMatrix34Rotate, 12345, &identity[0]), Made(KvMatrix34RotateX, 12345)));
    EXPECT_TRUE(Same(Made(KvMatrix34Rotate, 34567, &identity[1]), Made(KvMatrix34RotateY, 34567)));
    EXPECT_TRUE(Same(Made(KvMatrix34Rotate, 56789, &identity[2]), Made(KvMatrix34RotateZ, 56789)));
}

TEST(Matrix34, RollingBallTurnsAboutTheAxisAcrossTheDrag)
{
    EXPECT_TRUE(Same(Made(KvMatrix34RollingBall, 0, 0, 0), identity));
    // The tangent of the angle is drag over radius, here 10 / 100. The sine 0.0995 is 0x1979, and
    // a drag along x turns about y.
    EXPECT_TRUE(Same(Made(KvMatrix34RollingBall, 10, 0, 100),
                     {{{0xFEBA, 0, -0x1979}, {0, KV_ONE, 0}, {0x1979, 0, 0xFEBA}, {0, 0, 0}}}));

    // A drag as long as the radius is an eighth of a turn.
    const kv_vector3 axis{KvScalar(-0.8), KvScalar(0.6), 0};
    EXPECT_TRUE(Near(Made(KvMatrix34RollingBall, 30, 40, 50), Made(KvMatrix34Rotate, 0x2000, &axis), 6));
}

/// Checks that the two shortcuts put the matrix of `make` before and after another.
void ExpectShortcuts(auto make, auto pre, auto post, auto... arguments)
{
    const kv_matrix34 made = Made(make, arguments...);
    kv_matrix34 before = skewed;
    kv_matrix34 after = skewed;
    // The shortcut's returned pointer is read here, so it must point to the updated matrix. Before
    // means that `made` acts first.
    EXPECT_TRUE(Same(*pre(&before, arguments...), Then(made, skewed)));
    EXPECT_TRUE(Same(*post(&after, arguments...), Then(skewed, made)));
}

TEST(Matrix34, PreAndPostMultiplyOnTheirOwnSide)
{
    const kv_matrix34 other = Inputs().RigidMatrix();
    // Pre and Post take a whole matrix, so a plain copy stands for the one that is made.
    ExpectShortcuts(KvMatrix34Copy, KvMatrix34Pre, KvMatrix34Post, &other);
    ExpectShortcuts(KvMatrix34RotateX, KvMatrix34PreRotateX, KvMatrix34PostRotateX, 5000);
    ExpectShortcuts(KvMatrix34RotateY, KvMatrix34PreRotateY, KvMatrix34PostRotateY, 5000);
    ExpectShortcuts(KvMatrix34RotateZ, KvMatrix34PreRotateZ, KvMatrix34PostRotateZ, 5000);
    ExpectShortcuts(KvMatrix34Rotate, KvMatrix34PreRotate, KvMatrix34PostRotate, 5000, &other[0]);
    ExpectShortcuts(KvMatrix34Translate, KvMatrix34PreTranslate, KvMatrix34PostTranslate, 100, 200, 300);
    ExpectShortcuts(KvMatrix34Scale, KvMatrix34PreScale, KvMatrix34PostScale, 100, 200, 300);
    ExpectShortcuts(KvMatrix34ShearX, KvMatrix34PreShearX, KvMatrix34PostShearX, 100, 200);
    ExpectShortcuts(KvMatrix34ShearY, KvMatrix34PreShearY, KvMatrix34PostShearY, 100, 200);
    ExpectShortcuts(KvMatrix34ShearZ, KvMatrix34PreShearZ, KvMatrix34PostShearZ, 100, 200);
}

TEST(Matrix34, InversesUndoTheirMatrix)
{
    Inputs inputs;
    for (int i = 0; i < 200; ++i) {
        const kv_matrix34 rigid = inputs.RigidMatrix();
        ASSERT_TRUE(Near(Then(rigid, Made(KvMatrix34LPInverse, &rigid)), identity, 40));

        // `skewed` makes this a matrix that is not a rigid motion, for the general inverse.
        const kv_matrix34 general = Then(skewed, rigid);
        ASSERT_TRUE(Near(Then(general, Made(KvMatrix34Inverse, &general)), identity, 40));
    }
}

TEST(Matrix34, InverseNeedsADeterminantAboveTwoRawUnits)
{
    // The scale has this determinant in raw units: -2, 0 and 2 are refused, and 3 of either sign
    // is accepted.
    for (const kv_scalar determinant : {-3, -2, 0, 2, 3}) {
        const kv_matrix34 flat = Made(KvMatrix34Scale, KV_ONE, determinant, KV_ONE);
        const bool invertible = std::abs(determinant) == 3;
        // Filled beforehand to show that a refused inverse leaves the output alone.
        kv_matrix34 out = skewed;
        EXPECT_EQ(KvMatrix34Inverse(&out, &flat), invertible ? determinant : 0);
        EXPECT_EQ(out != skewed, invertible) << determinant;
    }
}

TEST(Matrix34, NormaliseFallsBackToXForRowsWithoutADirection)
{
    // The third row, two raw units long, is too short to have a direction and becomes x. The first
    // row is then the second cross the third, (0, 1, 0) x (1, 0, 0) = (0, 0, -1). The translation
    // is kept.
    const kv_matrix34 no_z{{{0, 0, 0}, {0, KV_ONE, 0}, {0, 2, 0}, {1, 2, 3}}};
    EXPECT_TRUE(Same(Made(KvMatrix34LPNormalise, &no_z),
                     {{{0, 0, -KV_ONE}, {0, KV_ONE, 0}, {KV_ONE, 0, 0}, {1, 2, 3}}}));

    // The second and third rows are parallel, so their cross product is zero and the first row
    // becomes x. The second is then the third cross the first, which is y.
    const kv_matrix34 parallel{{{0, 0, 0}, {0, 0, KV_ONE}, {0, 0, 4 * KV_ONE}, {0, 0, 0}}};
    EXPECT_TRUE(Same(Made(KvMatrix34LPNormalise, &parallel), identity));
}

// Regrouping a product or moving a sign changes a last bit, and with it the pictures.
TEST(Matrix34, RoundsAsInWorkedExamples)
{
    // The unit vector (2, -3, 6) / 7.
    const kv_vector3 axis{18724, -28087, 56173};
    EXPECT_TRUE(Same(Made(KvMatrix34Rotate, 12345, &axis),
                     {{{28073, 47012, 35994}, {-57002, 32236, 2349}, {-16016, -32321, 54712}, {0, 0, 0}}}));
    // The last diagonal entry is the cosine, 200 / sqrt(37^2 + 91^2 + 200^2) = 0.8976, or 58823
    // raw.
    EXPECT_TRUE(Same(Made(KvMatrix34RollingBall, 37, -91, 200),
                     {{{64583, 2342, -10882}, {2342, 59775, 26763}, {10882, -26763, 58823}, {0, 0, 0}}}));
    EXPECT_TRUE(Same(
        Made(KvMatrix34Inverse, &skewed),
        {{{68104, 1513, -26800}, {29249, 52224, -15442}, {-4750, 22973, 71844}, {7088, 51907, -335114}}}));
    // The third row keeps its direction and changes length; the second is turned to stand at right
    // angles to it.
    EXPECT_TRUE(Same(Made(KvMatrix34LPNormalise, &skewed),
                     {{{60094, 25807, -4190}, {-21246, 54324, 29872}, {15236, -26034, 58181}, skewed[3]}}));
}

TEST(Matrix34, OutputMayBeAnInput)
{
    kv_matrix34 m = skewed;
    // Both factors are also the output, so an entry written before its last read would spoil the
    // product.
    EXPECT_TRUE(Same(*KvMatrix34Pre(&m, &m), Then(skewed, skewed)));

    m = skewed;
    KvMatrix34Inverse(&m, &m);
    EXPECT_TRUE(Same(m, Made(KvMatrix34Inverse, &skewed)));

    for (const auto function : {KvMatrix34LPInverse, KvMatrix34LPNormalise}) {
        m = skewed;
        function(&m, &m);
        EXPECT_TRUE(Same(m, Made(function, &skewed)));
    }

    kv_vector3 point = skewed[0];
    KvMatrix34ApplyPoint(&point, &point, &skewed);
    EXPECT_TRUE(Same(point, Made(KvMatrix34ApplyPoint, &skewed[0], &skewed)));
}

TEST(Matrices, ProductsRoundEachTermSeparately)
{
    const kv_matrix34 rigid = Inputs().RigidMatrix();
    const kv_matrix4 wide = Widened(skewed);
    // Shows that the two constants agree, which the products below do not check.
    EXPECT_TRUE(Same(Made(KvMatrix34FromMatrix4, &projective), skewed));
    EXPECT_TRUE(Same(Widened(Then(skewed, rigid)), Multiplied(wide, Widened(rigid))));
    EXPECT_TRUE(Same(Made(KvMatrix4Mul, &projective, &wide), Multiplied(projective, wide)));

    kv_matrix4 m = Made(KvMatrix4Copy, &projective);
    EXPECT_TRUE(Same(*KvMatrix4PreMatrix34(&m, &rigid), Multiplied(Widened(rigid), projective)));
}

TEST(Matrices, ApplyRoundsEachTermSeparately)
{
    const kv_vector3 v{12346, -54322, 31416};
    // Half of `v`, because a fraction has 15 bits after the point instead of 16: 6173 / 32768
    // equals 12346 / 65536. Each product is therefore the same, and so is its rounding.
    const kv_normal3 normal{6173, -27161, 15708};
    // A w of 0 leaves the translation out and a w of 1.0 adds it once. The weight below is
    // neither, so it shows whether w scales the translation.
    const kv_vector4 vector{v[0], v[1], v[2], 0};
    const kv_vector4 point{v[0], v[1], v[2], KV_ONE};
    const kv_vector4 weighted{v[0], v[1], v[2], -98765};

    const kv_matrix4 wide = Widened(skewed);
    const kv_vector3 carried_back = Xyz(Applied(vector, Transposed(wide)));
    EXPECT_TRUE(Same(Made(KvMatrix34ApplyVector, &v, &skewed), Xyz(Applied(vector, wide))));
    EXPECT_TRUE(Same(Made(KvMatrix34ApplyPoint, &v, &skewed), Xyz(Applied(point, wide))));
    EXPECT_TRUE(Same(Made(KvMatrix34ApplyVector4, &weighted, &skewed), Xyz(Applied(weighted, wide))));
    EXPECT_TRUE(Same(Made(KvMatrix34TransApplyVector, &v, &skewed), carried_back));
    // For a 3x4 matrix the point gives the same as the vector: transposed, its translation reaches
    // w alone, which is dropped. The 4x4 matrix below has a fourth column that keeps the two
    // apart.
    EXPECT_TRUE(Same(Made(KvMatrix34TransApplyPoint, &v, &skewed), carried_back));
    EXPECT_TRUE(Same(Made(KvMatrix34TransApplyFractionVector, &normal, &skewed), carried_back));
    EXPECT_TRUE(
        Same(Made(KvMatrix34TransApplyVector4, &weighted, &skewed), Applied(weighted, Transposed(wide))));

    const kv_matrix4 transposed = Transposed(projective);
    EXPECT_TRUE(Same(Made(KvMatrix4ApplyVector, &v, &projective), Applied(vector, projective)));
    EXPECT_TRUE(Same(Made(KvMatrix4ApplyPoint, &v, &projective), Applied(point, projective)));
    EXPECT_TRUE(Same(Made(KvMatrix4ApplyVector4, &weighted, &projective), Applied(weighted, projective)));
    EXPECT_TRUE(Same(Made(KvMatrix4TransApplyVector, &v, &projective), Applied(vector, transposed)));
    EXPECT_TRUE(Same(Made(KvMatrix4TransApplyPoint, &v, &projective), Applied(point, transposed)));
    EXPECT_TRUE(
        Same(Made(KvMatrix4TransApplyVector4, &weighted, &projective), Applied(weighted, transposed)));
}

TEST(Matrix4, InverseUndoesItsMatrixEvenInPlace)
{
    kv_matrix4 m = projective;
    // The determinant is taken from the constant, since `m` is overwritten by the call.
    EXPECT_EQ(KvMatrix4Inverse(&m, &m), KvMatrix4Determinant(&projective));
    EXPECT_TRUE(Near(Multiplied(m, projective), Made(KvMatrix4Identity), 60));
    EXPECT_TRUE(Same(m, {{{68135, 1724, -28158, 267},
                          {29579, 54657, -31131, 3069},
                          {-5198, 19695, 93022, -4140},
                          {10170, 74637, -481808, 94222}}}));
}

TEST(Matrix4, InverseNeedsADeterminantOfTwoRawUnits)
{
    kv_matrix4 out{};
    // The determinant is -1 raw unit, so the call returns 0. Unlike the 3x4 inverse, it still
    // writes the output: the cofactors without the division, such as 1.0 * 1.0 * 1.0 for y and -1
    // for the others.
    const kv_matrix4 singular = Made(KvMatrix4Scale, KV_ONE, -1, KV_ONE);
    EXPECT_EQ(KvMatrix4Inverse(&out, &singular), 0);
    EXPECT_TRUE(Same(out, {{{-1, 0, 0, 0}, {0, KV_ONE, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, -1}}}));

    const kv_matrix4 flat = Made(KvMatrix4Scale, KV_ONE, 2, KV_ONE);
    EXPECT_EQ(KvMatrix4Inverse(&out, &flat), 2);
    // 1.0 over two raw units is 32768.0, one raw unit more than a scalar holds.
    EXPECT_EQ(out[1][1], most_positive);
}

TEST(Matrix4, PerspectiveMapsTheDepthRangeToPlusAndMinusOne)
{
    // At z = -1, z' is -11/9 + 20/9 = 1 and w is 1, giving 1. At z = -10, z' is -10 and w is 10,
    // giving -1. The last entry is doubled after its conversion to a scalar, which settles its
    // lowest bit.
    EXPECT_TRUE(Same(Made(KvMatrix4Perspective, 0x4000, KvScalar(2), KvScalar(-1), KvScalar(-10)),
                     {{{KvScalar(0.5), 0, 0, 0},
                       {0, KV_ONE, 0, 0},
                       {0, 0, KvScalar(11.0 / 9), -KV_ONE},
                       {0, 0, 2 * KvScalar(10.0 / 9), 0}}}));

    // The two depths add up to -32777, which a scalar cannot hold, yet their ratio must come out
    // right.
    const kv_matrix4 distant = Made(KvMatrix4Perspective, 0x4000, KV_ONE, KvScalar(-10), KvScalar(-32767));
    EXPECT_EQ(distant[2][2], KvScalar(32777.0 / 32757));
}

TEST(Matrix4, PerspectiveOfAnImpossibleCameraSaturates)
{
    // A zero angle, a zero aspect and equal depths each lead to a division by zero, and the
    // entries take the limit of their sign.
    EXPECT_TRUE(Same(Made(KvMatrix4Perspective, 0, 0, -KV_ONE, -KV_ONE), {{{most_positive, 0, 0, 0},
                                                                           {0, most_positive, 0, 0},
                                                                           {0, 0, most_negative, -KV_ONE},
                                                                           {0, 0, most_negative, 0}}}));
}

} // namespace
