/*
 * Checks that a transform keeps its meaning as it passes between its forms, and that it multiplies
 * matrices on the right side. The tests read results through `MatrixOf`, which gives the different
 * forms one common shape to compare. `Converted` and `LookUp` build the transforms. The loops
 * count through the type numbers, so they rely on the rotating forms coming first, up to the
 * look-up form, and on the identity being the last type.
 */
#include "core/math/transform_kind.h"
#include "tests/core/math/math_support.h"

#include <kelvane/matrix.h>
#include <kelvane/transform.h>

namespace {

// One past the last type. A type added after the identity would turn this into a valid number.
constexpr std::uint16_t unknown_type = KV_TRANSFORM_IDENTITY + 1;

kv_matrix34 MatrixOf(const kv_transform& transform)
{
    return Made(KvTransformToMatrix34, &transform);
}

kv_transform Converted(const kv_transform& source, std::uint16_t type)
{
    // The contents start at zero, so a conversion that writes nothing can be told by the zero
    // matrix it leaves.
    kv_transform destination{type, {}};
    KvTransformToTransform(&destination, &source);
    return destination;
}

kv_transform LookUp(const kv_vector3& look, const kv_vector3& up)
{
    // The translation is in raw units and matches the `unturned` matrix that the look-up test
    // compares with.
    return {KV_TRANSFORM_LOOK_UP, {.look_up = {.look = look, .up = up, .t = {1, 2, 3}}}};
}

TEST(Transform, EveryRotatingFormConvertsToEveryOther)
{
    // No roll, since a look-up transform keeps an `up` of its own.
    kv_transform start{KV_TRANSFORM_MATRIX34,
                       {.mat = Then(Made(KvMatrix34RotateX, 5000), Made(KvMatrix34RotateY, 40000))}};
    start.t.mat[3] = {KV_ONE, -2 * KV_ONE, 3 * KV_ONE};

    for (std::uint16_t from = 0; from <= KV_TRANSFORM_LOOK_UP; ++from) {
        for (std::uint16_t to = 0; to <= KV_TRANSFORM_LOOK_UP; ++to) {
            // Goes through two forms, so a loss in either the writing or the reading of the middle
            // one shows up at the end.
            const kv_transform end = Converted(Converted(start, from), to);
            EXPECT_EQ(end.type, to);
            EXPECT_TRUE(Near(MatrixOf(end), start.t.mat, 100)) << from << " to " << to;
        }
    }
}

TEST(Transform, NarrowerFormsKeepWhatTheyCanHold)
{
    const kv_transform general{KV_TRANSFORM_MATRIX34, {.mat = skewed}};
    // Holds a skewed matrix under the length-preserving label. The conversion goes by the label
    // and copies the matrix as it is, where `general` gets normalised.
    const kv_transform mislabelled{KV_TRANSFORM_MATRIX34_LP, {.mat = skewed}};
    EXPECT_TRUE(
        Same(Converted(general, KV_TRANSFORM_MATRIX34_LP).t.mat, Made(KvMatrix34LPNormalise, &skewed)));
    EXPECT_TRUE(Same(Converted(mislabelled, KV_TRANSFORM_MATRIX34).t.mat, skewed));
    EXPECT_TRUE(Same(MatrixOf(Converted(general, KV_TRANSFORM_TRANSLATION)),
                     {{identity[0], identity[1], identity[2], skewed[3]}}));
    EXPECT_TRUE(Same(MatrixOf(Converted(general, KV_TRANSFORM_IDENTITY)), identity));

    // Only a general matrix is normalised on its way to a length-preserving one.
    const kv_transform angles{KV_TRANSFORM_EULER, {.euler = {.e = {100, 2000, 30000, KV_EULER_ZXZ_R}}}};
    EXPECT_TRUE(Same(Converted(angles, KV_TRANSFORM_MATRIX34_LP).t.mat, MatrixOf(angles)));
}

TEST(Transform, SettingFromAMatrixKeepsTheOrderAndTheUpVector)
{
    const kv_matrix34 m = Made(KvMatrix34RotateZ, 0x4000);
    kv_transform angles{KV_TRANSFORM_EULER, {.euler = {.e = {.order = KV_EULER_ZYX_R}}}};
    KvMatrix34ToTransform(&angles, &m);
    // ZYX_R names Z first, so the quarter turn about Z lands in the first angle.
    EXPECT_EQ(angles.t.euler.e, (kv_euler{0x4000, 0, 0, KV_EULER_ZYX_R}));

    kv_transform look = LookUp({}, {0, 0, 5});
    // A turn about Z leaves the view along -Z where it was. The old `up` stays even though it is
    // parallel to the view and far from unit length, so the roll of the matrix is not recorded.
    KvMatrix34ToTransform(&look, &m);
    EXPECT_TRUE(Same(look.t.look_up.look, {0, 0, -KV_ONE}));
    EXPECT_TRUE(Same(look.t.look_up.up, {0, 0, 5}));
}

TEST(Transform, LookUpFacesDownMinusZAndFallsBackToX)
{
    const kv_matrix34 unturned = Made(KvMatrix34Translate, 1, 2, 3);
    // Neither vector has unit length and `up` leans towards the view, yet the result is exact:
    // only their directions count, and `up` is squared against the view.
    EXPECT_TRUE(Same(MatrixOf(LookUp({0, 0, -4 * KV_ONE}, {0, 2 * KV_ONE, KV_ONE})), unturned));
    // Here `up` lies along the view and cannot settle the roll, so a substitute has to.
    EXPECT_TRUE(Same(MatrixOf(LookUp({0, 0, -KV_ONE}, {0, 0, KV_ONE})), unturned));
    // Row 2 is the view direction negated, so (-1, 0, 0) means that a zero `look` faces along +X.
    EXPECT_TRUE(Same(MatrixOf(LookUp({}, {0, KV_ONE, 0}))[2], {-KV_ONE, 0, 0}));
}

TEST(Transform, ConvertsInPlace)
{
    const kv_matrix34 rigid = Inputs().RigidMatrix();
    // The type names the form to be written, while the storage still holds the matrix to be read.
    // Both calls have source and destination overlapping, so each must finish reading a value
    // before writing over it.
    kv_transform transform{KV_TRANSFORM_QUAT, {.mat = rigid}};
    KvMatrix34ToTransform(&transform, &transform.t.mat);
    KvTransformToMatrix34(&transform.t.mat, &transform);
    EXPECT_TRUE(Near(transform.t.mat, rigid, 100));
}

TEST(Transform, MultipliesOnTheNamedSide)
{
    const kv_transform transform = LookUp({KV_ONE, KV_ONE, 0}, {0, 0, KV_ONE});
    kv_matrix34 before = skewed;
    kv_matrix34 after = skewed;
    kv_matrix4 wide = Made(KvMatrix4FromMatrix34, &skewed);
    KvMatrix34PreTransform(&before, &transform);
    KvMatrix34PostTransform(&after, &transform);
    KvMatrix4PreTransform(&wide, &transform);
    // `Then` takes what happens first as its first argument: "pre" puts the transform before the
    // matrix, "post" after it.
    EXPECT_TRUE(Same(before, Then(MatrixOf(transform), skewed)));
    EXPECT_TRUE(Same(after, Then(skewed, MatrixOf(transform))));
    EXPECT_TRUE(Same(wide, Made(KvMatrix4FromMatrix34, &before)));
}

TEST(Transform, UnknownTypeChangesNothing)
{
    kv_transform unknown{unknown_type, {.mat = Inputs().RigidMatrix()}};
    kv_matrix34 m = skewed;
    KvTransformToMatrix34(&m, &unknown);
    KvMatrix34PreTransform(&m, &unknown);
    KvMatrix34PostTransform(&m, &unknown);
    EXPECT_TRUE(Same(m, skewed));

    // As a source, an unknown type leaves the zeros that `Converted` put into the destination.
    for (std::uint16_t type = 0; type < unknown_type; ++type)
        EXPECT_TRUE(Same(Converted(unknown, type).t.mat, {})) << type;

    KvMatrix34ToTransform(&unknown, &skewed);
    // A new `Inputs` repeats the same sequence, so this is the matrix that `unknown` was given at
    // the start.
    EXPECT_TRUE(Same(unknown.t.mat, Inputs().RigidMatrix()));
}

// A file may hold any bits. The sanitizers catch what overflows or strays.
TEST(Transform, AnyDataConvertsAndKeepsItsTranslation)
{
    constexpr kv_scalar extremes[] = {0, 1, -2, KV_ONE, most_positive, most_negative};
    Inputs inputs;
    for (int i = 0; i < 5000; ++i) {
        // The remainder leaves out the identity, the last type, as it would drop the translation
        // that is compared below.
        kv_transform source{static_cast<std::uint16_t>(inputs.Bits() % KV_TRANSFORM_IDENTITY), {}};
        for (kv_vector3& row : source.t.mat.m) {
            for (kv_scalar& entry : row.v)
                entry = i % 2 ? static_cast<kv_scalar>(inputs.Bits())
                              : extremes[inputs.Bits() % std::size(extremes)];
        }
        // The translation sits in row 3 whatever the type, which is why filling the contents as a
        // matrix sets it for all of them. It has to come through without rounding.
        const kv_matrix34 m = MatrixOf(Converted(source, inputs.Bits() % KV_TRANSFORM_IDENTITY));
        ASSERT_TRUE(Same(m[3], source.t.mat[3]));
    }
}

TEST(Transform, ComposedKindIsTheNarrowestThatHoldsBoth)
{
    // The last row and column are for an unknown type.
    constexpr std::uint16_t kinds[8][8] = {
        {0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 2, 2, 2},
        {0, 1, 1, 1, 1, 3, 3, 3}, {0, 1, 1, 1, 1, 4, 4, 4}, {0, 1, 2, 3, 4, 5, 5, 5},
        {0, 1, 2, 3, 4, 5, 6, 6}, {0, 1, 2, 3, 4, 5, 6, 6},
    };
    // Both loops include `unknown_type`, so the table needs a row and a column for it. Two
    // different rotating kinds such as 2 and 3 need the matrix kind 1, while 2 with 5 stays 2. An
    // unknown type gives way to the other one, just as 6 does.
    for (std::uint16_t first = 0; first <= unknown_type; ++first) {
        for (std::uint16_t second = 0; second <= unknown_type; ++second)
            EXPECT_EQ(kv::ComposedKind(first, second), kinds[first][second]) << first << ", " << second;
    }
}

} // namespace
