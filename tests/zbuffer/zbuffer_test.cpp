/*
 * Checks the z-buffer renderer by its reports, its pixels and its stored depths: which pixelmaps
 * it refuses, when a scene takes more actors, and what a bounds callback is told and may do. The
 * last tests compare whole pictures in three pixel formats with pinned hashes. The fixtures begin
 * the renderer in their constructors, and a test then changes the shared scene, camera, colour and
 * depth before it renders.
 */
#include "tests/render/gallery.h"
#include "tests/support/picture.h"

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class ZBuffer : public GalleryTest {
protected:
    ZBuffer() { Begin(Method::ZBuffer); }
};

// Filled by RecordRectangle as left, top, right and bottom, the last two included.
std::vector<Rectangle> rectangles;

void RecordRectangle(kv_actor*, kv_model*, kv_material*, void*, std::uint8_t, const kv_matrix4*,
                     const std::int32_t box[4])
{
    rectangles.push_back({box[0], box[1], box[2], box[3]});
}

TEST_F(ZBuffer, RefusesOtherPixelTypes)
{
    KvZbBegin(KV_PMT_INDEX_8, KV_PMT_DEPTH_32);
    KvZbBegin(KV_PMT_RGB_565, KV_PMT_DEPTH_16);
    const std::string report = "Failure: KvZbBegin: invalid types for rendering";
    EXPECT_THAT(TakeReports(), ElementsAre(report, report));
}

TEST_F(ZBuffer, RefusesADepthBufferThatDoesNotGoWithTheColours)
{
    const auto create = [](std::uint8_t type, int width, int height, std::uint32_t flags = 0) {
        return KvPixelmapCreate(type, width, height, nullptr, flags);
    };
    kv_pixelmap no_pixels = *depth;
    no_pixels.pixels = nullptr;
    // The first depth buffer has 160 * 2 = 320 bytes a row, as many as 320 colours of one byte, so
    // the strides have to be compared in pixels. The windows keep the stride of the whole and fall
    // one column short, at the left and at the right.
    const std::pair<kv_pixelmap*, const char*> cases[] = {
        {create(KV_PMT_DEPTH_16, 160, 200), "Failure: Colour and depth strides do not match"},
        {create(KV_PMT_DEPTH_16, 320, 200, KV_PMCREATE_BOTTOM_UP), "strides do not match"},
        {create(KV_PMT_RGB_555, 320, 200), "has the wrong type"},
        {&no_pixels, "is not addressable"},
        {create(KV_PMT_DEPTH_16, 320, 199), "does not cover the colour pixelmap"},
        {KvPixelmapCreateWindow(depth, 1, 0, 319, 200), "does not cover the colour pixelmap"},
        {KvPixelmapCreateWindow(depth, 0, 0, 319, 200), "does not cover the colour pixelmap"},
    };
    AddModel({0, 0, -6});
    for (const auto& [bad_depth, report] : cases) {
        // Opens a scene that the refused call has to close; otherwise the world added after it
        // could still be drawn.
        KvZbSceneRender(world, camera, colour, depth);
        KvZbSceneRender(world, camera, colour, bad_depth);
        KvZbSceneRenderAdd(world);
        EXPECT_THAT(TakeReports(), ElementsAre(EndsWith(report)));
    }
    EXPECT_EQ(DrawnPixels(), 0);
}

TEST_F(ZBuffer, DepthRunsFrom0AtHitherTo0x8000AtYon)
{
    UseParallelCamera(4);
    Camera().yon_z = KvScalar(9);
    kv_actor* actor = AddModel({}, MakeTriangle());
    // Under a parallel camera depth is linear in the distance. With the planes at 1 and 9,
    // distance 3 gives (3 - 1) / (9 - 1) * 0x8000 = 0x2000. At 9.01 the triangle is cut away and
    // the cleared value 0xFFFF remains.
    for (const auto& [distance, expected] :
         {std::pair{1.0, 0U}, {3.0, 0x2000U}, {9.0, 0x8000U}, {9.01, 0xFFFFU}}) {
        actor->transform.t.mat[3] = Fixed({0, 0, -distance});
        Render();
        EXPECT_EQ(KvPixelmapPixelGet(depth, 165, 95), expected) << distance;
    }
}

TEST_F(ZBuffer, APixelOnACutAtTheHitherPlaneIsAtTheHitherPlane)
{
    // The sample sphere reaches past the hither plane. Pixel (23, 33) samples a point on the cut, between two
    // corners of depth 0, where the truncated gradients of a sliver would take its depth just below 0.
    kv_model* sphere = KvModelLoad(KELVANE_DATA_DIR "/sph32.dat");
    ASSERT_NE(sphere, nullptr);
    KvModelAdd(sphere);
    kv_actor* actor = AddModel({}, sphere);
    kv_matrix34& placement = actor->transform.t.mat;
    KvMatrix34RotateX(&placement, 0x0A00);
    KvMatrix34PostTranslate(KvMatrix34PostRotateY(&placement, 0x3100), KvScalar(0.2), KvScalar(-0.1),
                            KvScalar(-2.3));
    const std::pair<const char*, kv_material*> materials[] = {
        {"default", nullptr},
        {"smooth", MakeMaterial(KV_MATF_SMOOTH | KV_MATF_LIGHT)},
        {"textured", MakeMaterial(0, MakeMap(KV_PMT_INDEX_8, 256, 256))},
    };
    for (const auto& [name, material] : materials) {
        actor->material = material;
        Render();
        // A colour here shows that the model covers the pixel at all, with each of the materials.
        EXPECT_NE(Pixel(23, 33), 0U) << name;
        EXPECT_EQ(KvPixelmapPixelGet(depth, 23, 33), 0U) << name;
    }
}

TEST_F(ZBuffer, AddsTreesToTheOpenSceneOnly)
{
    kv_actor* near = KvActorRemove(AddModel({0, 0, -5}, MakeTriangle(), MakeMaterial(0)));
    near->material->index_base = 99;
    kv_actor* far = KvActorRemove(AddModel({0, 0, -7}));
    KvPixelmapFill(depth, 0xFFFF);
    KvZbSceneRenderAdd(far);
    EXPECT_EQ(DrawnPixels(), 0);

    KvZbSceneRender(world, camera, colour, depth);
    KvZbSceneRenderAdd(near);
    KvZbSceneRenderAdd(far);
    KvZbSceneRenderEnd();
    // The triangle goes in first and is nearer, so the cube behind it fails the depth test here,
    // but shows beside it at column 155.
    EXPECT_EQ(Pixel(165, 95), 99U);
    EXPECT_EQ(Pixel(155, 95), 50U);

    // With the depth cleared, the cube would now cover the triangle if the ended scene still took
    // it.
    KvPixelmapFill(depth, 0xFFFF);
    KvZbSceneRenderAdd(far);
    EXPECT_EQ(Pixel(165, 95), 99U);
}

TEST_F(ZBuffer, ReportsTheRectangleOfEachModelInThePixelMemory)
{
    // The windows start at row 40 of the colours but row 7 of the depths, so a rectangle measured
    // in the wrong one would be off by 33 rows.
    kv_pixelmap* whole = KvPixelmapCreate(KV_PMT_INDEX_8, 400, 300, nullptr, 0);
    kv_pixelmap* window = KvPixelmapCreateWindow(whole, 16, 40, 320, 200);
    depth = KvPixelmapCreateWindow(KvPixelmapMatch(whole, KV_PMMATCH_DEPTH_16), 16, 7, 320, 200);
    EXPECT_EQ(KvZbBoundsCallbackSet(RecordRectangle), nullptr);

    // The rectangles are moved by the window's (16, 40). Bounding points reach one pixel further
    // on each side. At z = -3 the cube's front is 2 away and cot(22.5 degrees) / 2 = 1.21 lies
    // past the edges, so the rectangle is cut to the window. An empty list means no call.
    const struct {
        Point position;
        std::uint8_t style;
        std::vector<Rectangle> expected;
    } cases[] = {
        {{0, 0, -6}, KV_RSTYLE_FACES, {{16 + 83, 40 + 52, 16 + 236, 40 + 147}}},
        {{0, 0, -6}, KV_RSTYLE_BOUNDING_POINTS, {{16 + 82, 40 + 51, 16 + 237, 40 + 148}}},
        {{0, 0, -3}, KV_RSTYLE_FACES, {{16, 40, 16 + 319, 40 + 199}}},
        {{0, 0, -3}, KV_RSTYLE_EDGES, {{16, 40, 16 + 319, 40 + 199}}},
        {{0, 0, -1.5}, KV_RSTYLE_FACES, {}},
        {{0, 0, -3}, KV_RSTYLE_POINTS, {}},
    };
    for (const auto& [position, style, expected] : cases) {
        kv_actor* actor = AddModel(position);
        actor->render_style = style;
        rectangles.clear();
        KvPixelmapFill(whole, 0);
        colour = window;
        Render();
        EXPECT_EQ(rectangles, expected) << position[2] << ' ' << int{style};
        // The callback counts from the start of the pixel memory, so the picture is measured there
        // as well.
        colour = whole;
        if (style == KV_RSTYLE_FACES && !expected.empty()) {
            EXPECT_EQ(DrawnRectangle(), expected[0]);
        }
        KvActorFree(actor);
    }
}

TEST_F(ZBuffer, ABoundsCallbackMayDrawOrCloseTheScene)
{
    static kv_actor* badge;
    // Behind the camera by itself, but added from the callback of the cube at -6 it lands at 1.5 -
    // 6 = -4.5, in front of the cube's face at -5.
    badge = KvActorRemove(AddModel({0, 0, 1.5}, MakeTriangle(0.2), MakeMaterial(0)));
    badge->material->index_base = 99;
    AddModel({2, 0, -9});
    AddModel({0, 0, -6});
    KvZbBoundsCallbackSet([](kv_actor* actor, kv_model*, kv_material*, void*, std::uint8_t, const kv_matrix4*,
                             const std::int32_t*) {
        // The badge gets a call of its own, which would otherwise add it again without end.
        if (actor == badge)
            return;
        KvZbSceneRenderAdd(badge);
        KvZbEnd();
    });
    Render();
    EXPECT_THAT(TakeReports(), IsEmpty());
    EXPECT_EQ(Pixel(162, 98), 99U) << "what a callback adds is placed relative to its actor";
    // The cube at hand is drawn in full, but the one at (2, 0, -9), whose turn comes later, is
    // not: its front would reach about column 160 + 160 * 3 * 2.414 / 8 = 305.
    EXPECT_EQ(DrawnRectangle(), (Rectangle{83, 52, 236, 147}));
}

// One row per pixel format, picked by the test's parameter. After an intended change in the
// drawing, look at the PPM that HasHash writes and take the new hash from its message.
const struct {
    std::uint8_t type;
    const char* name;
    std::uint64_t render_types, stage, parallel;
} pictures[] = {
    {KV_PMT_INDEX_8, "8", 0x2F94F3337014F3E5, 0xEF665328B1FCD052, 0xA69480D6DFA00E97},
    {KV_PMT_RGB_555, "15", 0xC3B25EE92601843A, 0xEB6D0562E7244B3F, 0xBC91D4C6CB2FF94F},
    {KV_PMT_RGB_888, "24", 0x3A210F132C66408, 0x90226D7E36F8CDAF, 0x9A54082B01B8B981},
};

class ZBufferPicture : public GalleryTest, public testing::WithParamInterface<int> {
protected:
    // The body may use picture, since members are initialised before it runs.
    ZBufferPicture() { Begin(Method::ZBuffer, picture.type, 640, 480); }

    decltype(pictures[0]) picture = pictures[GetParam()];
};

INSTANTIATE_TEST_SUITE_P(, ZBufferPicture, testing::Range(0, 3));

TEST_P(ZBufferPicture, RenderTypes)
{
    // The material at position n, counted from 0, has to be prepared as number n, so the order
    // that BuildRenderTypes returns matters.
    for (int entry = 0; kv_material * material : BuildRenderTypes())
        EXPECT_EQ(KvMaterialPrepare(material, KV_MATERIAL_PREP_ALL), entry++);
    Render();
    EXPECT_TRUE(HasHash(*colour, picture.render_types, std::string("zbuffer_types_") + picture.name));
}

TEST_P(ZBufferPicture, Stage)
{
    BuildStage();
    Render();
    EXPECT_TRUE(HasHash(*colour, picture.stage, std::string("zbuffer_stage_") + picture.name));
    // The second picture reuses the stage and moves the camera from where it stands: the inner
    // call turns it first, then the outer one shifts it.
    UseParallelCamera(3.2);
    KvMatrix34PostTranslate(KvMatrix34PreRotateX(&camera->transform.t.mat, 0xF400), 0, KvScalar(1.4), 0);
    Render();
    EXPECT_TRUE(HasHash(*colour, picture.parallel, std::string("zbuffer_parallel_") + picture.name));
}

} // namespace
} // namespace kv::test
