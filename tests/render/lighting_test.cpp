// What lights and maps make of a vertex.
#include "core/math/arithmetic.h"
#include "tests/render/scene_test.h"

#include <algorithm>
#include <cmath>

namespace kv::test {
namespace {

using testing::ElementsAre;

constexpr std::uint32_t lit_smooth = KV_MATF_LIGHT | KV_MATF_SMOOTH;

/// A triangle that faces the camera, with the corner that is looked at 5 in front of it.
class Lighting : public SceneTest {
protected:
    // The body runs after the member initialisers, so the material and the probe exist before
    // rendering begins here. Tests that need another colour type call Begin again themselves.
    Lighting() { Begin(Method::DepthSort); }

    // Every call captures the scene anew, so a change to the material, light or corner shows in
    // the next call. The vertex returned is the one that Corner() gives access to.
    kv_screen_vertex Shaded() { return Capture().at(0).vertices[0]; }
    kv_vertex& Corner() const
    {
        // The index comes from the first prepared face, and the vertex from the prepared copy that
        // is drawn. Writing to it therefore takes effect without preparing the model again, and is
        // lost if the probe is given another model.
        return probe->model->prepared_vertices[probe->model->prepared_faces[0].vertices[0]];
    }
    // 0x8000 is half of the 0x10000 units in a full turn.
    void TurnLightAway() const { KvMatrix34RotateY(&light->transform.t.mat, 0x8000); }

    // Must stay declared before the probe, whose initialiser takes its address.
    kv_material& material = *MakeMaterial(lit_smooth);
    kv_actor* probe = AddModel({0, 0, -5}, MakeTriangle(), &material);
};

TEST_F(Lighting, GivesTheWorkedIndices)
{
    Corner().normal = {0, 0, 32767};
    Corner().index = 128;
    // About 0.5 + 63 * 0.8. The comparison is exact, so a change in rounding or in the order of
    // the multiplications fails here, even if no pixel would change.
    EXPECT_EQ(Shaded().i, KvScalar(50.897308349609375));
    material.kd = 0xFFFF;
    // With kd near 1 the sum passes full brightness and is held there: 0.5 + 63 = 63.5, less one
    // unit of the fixed-point scalar.
    EXPECT_EQ(Shaded().i, KvScalar(63.5) - 1);
    TurnLightAway();
    // Just the ambient tenth is left, 0.5 + 63 * 0.1 = 6.8 before rounding. The raised kd no
    // longer counts, as the light is behind the face.
    EXPECT_EQ(Shaded().i, KvScalar(6.7994232177734375));

    material.flags = lit_smooth | KV_MATF_PRELIT;
    // The vertex's own index takes the place of the lighting sum: 0.5 + 63 * 128 / 256 = 32.
    EXPECT_EQ(Shaded().i, KvScalar(32));
    material.flags = KV_MATF_SMOOTH;
    material.index_base = 9;
    // Without the light flag the index is the base itself. No half is added, and the vertex's
    // index of 128 is ignored.
    EXPECT_EQ(Shaded().i, KvScalar(9));
}

TEST_F(Lighting, GivesTheWorkedColours)
{
    Begin(Method::DepthSort, KV_PMT_RGB_888);
    const auto rgb = [&] {
        const kv_screen_vertex out = Shaded();
        return kv_vector3{out.r, out.g, out.b};
    };
    // Assigns the whole vertex, so the members not named here, its position among them, go back to
    // their defaults.
    Corner() = {.red = 1, .green = 2, .blue = 3, .normal = {0, 0, 32767}};
    material.colour = 0xFFFF00;
    Light().colour = 0xFF00FF;
    // Red is in both colours and gets ambient and diffuse light. Green is missing from the light,
    // so it keeps the ambient tenth of 255. Blue is missing from the material and ends at 1, the
    // lowest lit value here, not at 0.
    EXPECT_EQ(rgb(), Fixed({203.28515625, 25.49609375, 1}));
    material.kd = 0xFFFF;
    EXPECT_EQ(Shaded().r, KvScalar(254));

    material.flags = KV_MATF_SMOOTH;
    // Unlit colours are the material's own and reach 0 and 255, unlike the lit ones above.
    EXPECT_EQ(rgb(), Fixed({255, 255, 0}));
    material.flags = KV_MATF_SMOOTH | KV_MATF_PRELIT;
    EXPECT_EQ(rgb(), Fixed({1, 2, 3}));
}

TEST_F(Lighting, FollowsTheModelForEveryKindOfLight)
{
    // The light is 5 from the vertex and 0.8 square to its normal. It shines down -z, at a cosine of 0.8 too.
    material.ka = 0;
    // Fractions count 0x10000 as one, so kd is 0.5 and ks 0.25, the two factors in the formula
    // below.
    material.kd = 0x8000;
    material.ks = 0x4000;
    material.power = KvScalar(4);
    // The highlight is s / (p - p * s + s) with p = 4. For s = 0.8 that is 0.8 / 1.6 = 0.5, so a
    // point light gives 0.4 + 0.125 = 0.525 before attenuation.
    const auto lit = [](double diffuse, double s) { return 0.5 * diffuse + 0.25 * s / (4 - 4 * s + s); };
    // The brightness rises linearly in the cosine, from 0 at the outer angle of 60 degrees to 1 at
    // the inner one of 30. A cosine of 0.8 gives about 0.82.
    const double cone = (0.8 - 0.5) / (std::sqrt(3) / 2 - 0.5);
    const double c = 1.25;
    // The constant, linear and quadratic terms at distance 5: 1.25 + 0.3125 + 0.390625 = 1.953125.
    const double attenuation = c + 5 * 0.0625 + 25 * 0.015625;

    const struct {
        std::uint8_t kind;
        bool fades;
        double indexed, true_colour; ///< True colour divides by c once more.
    } cases[] = {
        {KV_LIGHT_DIRECT, false, lit(1, 1) / c, lit(1, 1) / c},
        {KV_LIGHT_POINT, false, lit(0.8, 0.8) / c, lit(0.8, 0.8) / c},
        {KV_LIGHT_POINT, true, lit(0.8, 0.8) / attenuation, lit(0.8, 0.8) / attenuation / c},
        {KV_LIGHT_SPOT, false, lit(0.8, 0.8) * cone / c, lit(0.8, 0.8) * cone / c / c},
        {KV_LIGHT_SPOT, true, lit(0.8, 0.8) * cone / attenuation, lit(0.8, 0.8) * cone / attenuation / c},
    };
    // From the corner at (0, 0, -5) the light is at (3, 0, 4), which has length 5 and makes a
    // cosine of 4 / 5 with the z axis.
    light->transform.t.mat[3] = Fixed({3, 0, -1});
    // The roll is about the axis of the corner's normal, so the expected values stay as they are.
    KvMatrix34PreRotateZ(&probe->transform.t.mat, 9000);
    for (const auto& [kind, fades, indexed, true_colour] : cases) {
        for (const int space : {0, int{KV_LIGHT_VIEW}}) {
            SCOPED_TRACE(testing::Message() << (kind | space) << ' ' << fades);
            // The initialisers are positional and must follow the order of the members. Where
            // fades is false the linear and quadratic terms become 0, which leaves the constant
            // one alone.
            Light() = {nullptr,
                       std::uint8_t(kind | space),
                       0xFFFFFF,
                       KvScalar(1.25),
                       fades * KvScalar(0.0625),
                       fades * KvScalar(0.015625),
                       0x2AAB,
                       0x1555};
            Begin(Method::DepthSort);
            EXPECT_NEAR(ScalarToReal(Shaded().i), 0.5 + 63 * indexed, 0.1);
            Begin(Method::DepthSort, KV_PMT_RGB_555);
            EXPECT_NEAR(ScalarToReal(Shaded().g), 254.3 * true_colour, 0.5);
        }
    }
}

// Compares hashes of whole pictures, so a light that contributes nothing may not shift even the
// last bit of a visible result, in indexed or in true colour.
TEST_F(Lighting, OneLightGivesWhatItGivesBesideADarkOne)
{
    material.ks = 0x8000;
    probe->model = MakeSphere();
    KvMatrix34RotateY(&light->transform.t.mat, 5000);
    kv_actor* dark = Add(KV_ACTOR_LIGHT, {});
    static_cast<kv_light*>(dark->type_record)->type = KV_LIGHT_SPOT;
    KvMatrix34RotateY(&dark->transform.t.mat, 0x8000);
    for (const std::uint8_t type : {KV_PMT_INDEX_8, KV_PMT_RGB_888}) {
        Begin(Method::DepthSort, type);
        // The second pass starts with the dark light still enabled by the first, so it has to be
        // taken out before the reference picture is made.
        KvLightDisable(dark);
        const std::uint64_t alone = RenderHash();
        KvLightEnable(dark);
        EXPECT_EQ(RenderHash(), alone);
    }
}

TEST_F(Lighting, ExtremeLightsSaturate)
{
    // The brightness expected when the sum saturates, and when the light adds nothing. The 0.45 in
    // the table is the ambient 0.1 plus half of the diffuse 0.7, for an attenuation of 2.
    constexpr double full = 1, ambient = 0.1;
    const struct {
        const char* what;
        kv_light light;
        // In the row with the capped square, 200 * 200 = 40000 counts as 32767. Times 2 / 65536
        // that is about 1, and with the constant term the attenuation is 2. The full square would
        // give about 2.2.
        double distance, expected;
    } cases[] = {
        {"no attenuation at all", {.type = KV_LIGHT_DIRECT}, 1, full},
        {"a tiny one", {.type = KV_LIGHT_POINT, .attenuation_c = 3}, 1, full},
        {"a sum too bright for a scalar", {.type = KV_LIGHT_DIRECT, .attenuation_c = 256}, 1, full},
        {"a tiny spot", {.type = KV_LIGHT_SPOT, .attenuation_c = 1, .cone_outer = 999}, 1, full},
        {"terms that cancel", {.attenuation_c = KV_ONE, .attenuation_l = -KV_ONE}, 1, full},
        {"no constant term", {.attenuation_l = KV_ONE}, 2, 0.45},
        {"an attenuation too large for one",
         {.attenuation_c = KV_ONE, .attenuation_q = KvScalar(2)},
         200,
         ambient},
        {"a distance whose square counts as 32767", {.attenuation_c = KV_ONE, .attenuation_q = 2}, 200, 0.45},
        {"a light on the vertex", {.attenuation_c = KV_ONE, .attenuation_l = KV_ONE}, 0, ambient},
        {"a light a hair from it", {.attenuation_c = KV_ONE, .attenuation_l = KV_ONE}, 2.0 / KV_ONE, ambient},
        {"an unknown kind", {.type = 3, .attenuation_c = KV_ONE}, 1, ambient},
    };
    for (const auto& [what, record, distance, expected] : cases) {
        Light() = record;
        // Set after the record is copied, since the table's records name no colour.
        Light().colour = 0xFFFFFF;
        // Puts the light straight in front of the corner at z = -5: a distance of 2 gives z = -3,
        // and 0 puts it on the vertex itself.
        light->transform.t.mat[3] = Fixed({0, 0, distance - 5});
        Begin(Method::DepthSort);
        EXPECT_NEAR(ScalarToReal(Shaded().i), 0.5 + 63 * expected, 0.1) << what;
        Begin(Method::DepthSort, KV_PMT_RGB_888);
        EXPECT_NEAR(ScalarToReal(Shaded().r), 254 * expected, 0.5) << what;
    }
}

TEST_F(Lighting, AHighlightWhoseDivisorVanishesIsBright)
{
    material.ks = 0x8000;
    // This normal is about 3 percent longer than 1, so the cosine s of the highlight can exceed 1.
    // The divisor p - p * s + s may then reach zero or less: p = 35 and s = 1.1 give -2.4.
    Corner().normal = {0, 8000, 32767};
    // A turn of about 27.5 degrees, twice the 13.7 degrees by which the normal is tilted, so that
    // the light is mirrored towards the eye.
    KvMatrix34RotateX(&light->transform.t.mat, 0x10000 - 5000);
    for (const kv_scalar power : {KvScalar(35), KvScalar(20000)}) {
        material.power = power;
        EXPECT_EQ(ScalarToInt(Shaded().i), 63) << power;
    }
}

TEST_F(Lighting, IgnoresLightsThatAreOutsideTheWorldFreedOrNoLights)
{
    // Taken before the stray actors are enabled, as the value they must not change.
    const kv_scalar expected = Shaded().i;
    KvLightEnable(KvActorAllocate(KV_ACTOR_LIGHT, nullptr));
    KvLightEnable(camera);
    KvClipPlaneEnable(light);
    KvClipPlaneEnable(probe);
    kv_actor* freed = Add(KV_ACTOR_LIGHT, {});
    KvLightEnable(freed);
    KvEnvironmentSet(freed);
    // The actor is freed while it is both an enabled light and the environment. Both references
    // have to go with it, or the next render would read released memory.
    KvActorFree(freed);
    EXPECT_EQ(Shaded().i, expected);
}

TEST_F(Lighting, HasSlotsFor16LightsAnd6Planes)
{
    const struct {
        void (*enable)(kv_actor*);
        void (*disable)(kv_actor*);
        int slots;
        const char* report;
    } cases[] = {{KvLightEnable, KvLightDisable, 16, "Failure: too many enabled lights"},
                 {KvClipPlaneEnable, KvClipPlaneDisable, 6, "Failure: too many enabled clip planes"}};
    for (const auto& [enable, disable, slots, report] : cases) {
        enable(light);
        // Enabling an actor twice must take one slot. If it took two, the loop below would
        // overflow already and there would be more than one report.
        enable(light);
        for (int k = 1; k < slots; ++k)
            enable(Add(KV_ACTOR_NONE, {}));
        enable(camera);
        EXPECT_THAT(TakeReports(), ElementsAre(report));
        disable(light);
        // The camera was refused above and now fits, because disabling the light freed a slot. The
        // checks after the loop expect it in slot 0, the one that the light had.
        enable(camera);
    }
    EXPECT_EQ(kv_library_state.enabled_lights[0], camera);
    EXPECT_EQ(kv_library_state.enabled_clip_planes[0], camera);
}

TEST_F(Lighting, TheBackOfATwoSidedFaceIsLitAsAFront)
{
    // Its normal is (0, 0, -32768), which has no opposite in 16 bits.
    probe->model = MakeModel({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {{0, 1, 2}});
    for (const std::uint32_t flags : {std::uint32_t{KV_MATF_LIGHT}, lit_smooth}) {
        material.flags = flags | KV_MATF_TWO_SIDED;
        // The same 50 as for a front in the first test. Negating -32768 in 16 bits would wrap to
        // itself and leave the ambient 6.
        EXPECT_EQ(ScalarToInt(Shaded().i), 50) << flags;
    }
}

TEST_F(Lighting, AVertexOnBothSidesIsLitForEach)
{
    // The faces share a corner and their normals there point at the light, but the second is wound backwards.
    probe->model =
        MakeModel({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}, {{0, 1, 2}, {0, 4, 3}});
    Corner().normal = {0, 0, 32767};
    material.flags = lit_smooth | KV_MATF_TWO_SIDED;
    const std::vector<Inserted> faces = Capture();
    ASSERT_EQ(faces.size(), 2U);
    EXPECT_EQ(ScalarToInt(faces[0].vertices[0].i), 50);
    // For the backward face the normal is turned round and points away from the light, which
    // leaves the ambient 6.8. A result kept per vertex without its side would give 50 here too.
    EXPECT_EQ(ScalarToInt(faces[1].vertices[0].i), 6);
}

TEST_F(Lighting, AnEnvironmentMapIsReadAlongTheReflectedRay)
{
    // 32768 / sqrt(2), so a normal with this in x and z is tilted by 45 degrees and sends the ray
    // off sideways, a quarter of the map's 256 texels from the middle.
    constexpr kv_fraction diagonal = 23170;
    const struct {
        kv_normal3 normal;
        kv_angle environment_turn;
        // u follows the angle around, v the sine of the height. A normal tilted up by 30 degrees
        // reflects at 60, so v is 32 - 32 * sin(60), about 4.3. Turning the environment by 0x2000,
        // an eighth of a turn, moves u by 256 / 8 = 32.
        double u, v;
    } cases[] = {
        {{0, 0, 32767}, 0, 128, 32},
        {{diagonal, 0, diagonal}, 0, 64, 32},
        {{-diagonal, 0, diagonal}, 0, 192, 32},
        {{0, 16384, 28378}, 0, 128, 32 - 16 * std::sqrt(3)},
        {{0, 0, 32767}, 0x2000, 160, 32},
    };
    material.colour_map = MakeMap(KV_PMT_INDEX_8, 256, 64);
    kv_actor* environment = Add(KV_ACTOR_NONE, {7, 8, 9});
    EXPECT_EQ(KvEnvironmentSet(environment), nullptr);
    for (const auto& [normal, turn, u, v] : cases) {
        for (const std::uint32_t flags : {KV_MATF_ENVIRONMENT_I, KV_MATF_ENVIRONMENT_L}) {
            material.flags = flags;
            Corner().normal = normal;
            KvMatrix34RotateY(&environment->transform.t.mat, turn);
            EXPECT_NEAR(ScalarToReal(Shaded().u), u, 0.1);
            EXPECT_NEAR(ScalarToReal(Shaded().v), v, 0.1);
        }
    }

    // The reflection stays in the environment while the model rolls under it.
    const kv_transform upright = probe->transform;
    KvMatrix34PreRotateZ(&probe->transform.t.mat, 0x4000);
    EXPECT_NEAR(ScalarToReal(Shaded().u), 160, 0.1);
    probe->transform = upright;

    // Only the local viewer sees a corner that is 1 to the side and 5 away at an angle.
    KvEnvironmentSet(nullptr);
    // The flag left by the loop is KV_MATF_ENVIRONMENT_L. The angle is atan(1 / 5), which moves u
    // by about 8 texels to 120.
    EXPECT_NEAR(ScalarToReal(Capture()[0].vertices[1].u), 128 - 128 * std::atan(0.2) / M_PI, 0.1);
    material.flags = KV_MATF_ENVIRONMENT_I | KV_MATF_ENVIRONMENT_L;
    // With both flags set the distant viewer wins, and u is back in the middle.
    EXPECT_NEAR(ScalarToReal(Capture()[0].vertices[1].u), 128, 0.1);
}

TEST_F(Lighting, MapCoordinatesAreTransformedToTexelsAndCanBeCopied)
{
    material.colour_map = MakeMap(KV_PMT_INDEX_8, 32, 8);
    material.index_base = 7;
    // Rows multiply (u, v, 1): u becomes 2 * 0.25 + 0.25 = 0.75 and v becomes 0.125 + 0.5 = 0.625.
    // Scaled by the map's 32 by 8 texels, that is 24 and 5.
    material.map_transform = {{{0, KV_ONE}, {KvScalar(2), 0}, {KvScalar(0.25), KvScalar(0.5)}}};
    Corner().map = {KvScalar(0.125), KvScalar(0.25)};
    const std::pair<std::uint32_t, Point> cases[] = {
        {0, {24, 5, 7}},
        {KV_MATF_U_TO_I, {24, 5, 24}},
        {KV_MATF_V_TO_I | KV_MATF_I_TO_U, {5, 5, 5}},
        {KV_MATF_I_TO_V, {24, 7, 7}},
    };
    // The third row shows the order of the copies: i first receives v, 5, and only then is copied
    // to u. The other way round u would be 7.
    for (const auto& [flags, expected] : cases) {
        material.flags = flags;
        const kv_screen_vertex out = Shaded();
        EXPECT_EQ((kv_vector3{out.u, out.v, out.i}), Fixed(expected)) << flags;
    }
}

TEST_F(Lighting, PointsAndEdgesAreLitFromTheirOwnModelsEye)
{
    // The highlight depends on where the eye is as seen from the model, so an eye taken from the
    // wrong model would change the index.
    material.ks = 0x3000;
    const kv_scalar expected = Shaded().i;
    // The second model has its own place and turn, and so a different eye. It is added after the
    // expected value is taken.
    KvMatrix34PreRotateY(&AddModel({1, 0, -8})->transform.t.mat, 0x5000);
    for (const std::uint8_t style : {KV_RSTYLE_POINTS, KV_RSTYLE_EDGES}) {
        probe->render_style = style;
        EXPECT_EQ(Capture().back().vertices[0].i, expected);
    }
}

} // namespace
} // namespace kv::test
