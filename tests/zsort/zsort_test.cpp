/*
 * Runs the depth-sort renderer on whole scenes. Rendering or adding actors only queues primitives,
 * and ending the scene draws them, so one test changes a material in between. A convex model must
 * match the Z-buffer renderer pixel for pixel. Larger gallery scenes are compared with stored
 * hashes, one set for each pixel type, picked by the test parameter.
 */
#include "tests/render/gallery.h"
#include "tests/support/picture.h"

namespace kv::test {
namespace {

using testing::ElementsAre;

using DepthSort = SceneTest;

TEST_F(DepthSort, RefusesOtherPixelTypes)
{
    KvZsBegin(KV_PMT_RGB_565, nullptr, 0);
    EXPECT_THAT(TakeReports(), ElementsAre("Failure: KvZsBegin: invalid types for rendering"));
}

TEST_F(DepthSort, DrawsAtTheEndOfTheSceneWithTheMaterialAsItIsThen)
{
    Begin(Method::DepthSort);
    kv_material* material = MakeMaterial(0, MakeMap(KV_PMT_INDEX_8, 256, 256));
    // The cube is taken out of the world, so the first render call finds nothing and the cube
    // enters by the separate add call.
    kv_actor* tree = KvActorRemove(AddModel({0, 0, -6}, MakeCube(), material));
    KvZsDefaultOrderTableClear();
    KvZsSceneRender(world, camera, colour, 0xFF, KV_SORT_NEAREST);
    KvZsSceneRenderAdd(tree);
    EXPECT_EQ(DrawnPixels(), 0);

    // The map is swapped after the cube was queued. Reading 99 at the centre proves that drawing
    // looks at the material when the scene ends, not when the actor was added.
    material->colour_map = KvPixelmapCreate(KV_PMT_INDEX_8, 2, 2, nullptr, 0);
    KvPixelmapFill(material->colour_map, 99);
    KvZsSceneRenderEnd();
    EXPECT_EQ(Pixel(160, 100), 99U);

    // The buffer is blanked so that a second drawing would show. None may come, because the first
    // end has used up the queued primitives.
    KvPixelmapFill(colour, 0);
    KvZsSceneRenderEnd();
    EXPECT_EQ(DrawnPixels(), 0);
}

TEST_F(DepthSort, DrawsAConvexModelAsTheZBufferDoes)
{
    constexpr std::uint32_t lit_smooth = KV_MATF_LIGHT | KV_MATF_SMOOTH;
    const struct {
        std::uint8_t type;
        std::uint32_t flags;
        int map_side;
    } cases[] = {
        {KV_PMT_INDEX_8, lit_smooth, 0},
        {KV_PMT_INDEX_8, KV_MATF_LIGHT, 0},
        {KV_PMT_INDEX_8, 0, 256},
        {KV_PMT_INDEX_8, lit_smooth, 256},
        {KV_PMT_INDEX_8, KV_MATF_LIGHT, 20},
        {KV_PMT_INDEX_8, lit_smooth | KV_MATF_DECAL, 20},
        {KV_PMT_INDEX_8, lit_smooth | KV_MATF_PERSPECTIVE, 64},
        {KV_PMT_RGB_555, lit_smooth, 0},
        {KV_PMT_RGB_555, 0, 20},
        {KV_PMT_RGB_888, lit_smooth, 0},
        {KV_PMT_RGB_888, 0, 20},
    };
    // No front face of a convex model hides another, so the order of drawing cannot matter and the
    // two methods must agree exactly.
    kv_actor* actor = AddModel({}, MakeSphere(8, 5));
    KvMatrix34PreRotateY(KvMatrix34PreRotateX(&actor->transform.t.mat, 3000), 7000);
    kv_pixelmap* shade_table = MakeShadeTable();
    for (const auto& [type, flags, map_side] : cases) {
        actor->material =
            MakeMaterial(flags, map_side ? MakeMap(type, map_side, map_side) : nullptr, shade_table);
        for (const Point& position : {Point{0, 0, -4}, {0.6, 0.4, -2.6}}) {
            // Row 3 holds the translation, so the rotation set above is kept.
            actor->transform.t.mat[3] = Fixed(position);
            Begin(Method::ZBuffer, type, 160, 100);
            const std::uint64_t expected = RenderHash();
            // Guards against two blank pictures passing as equal.
            ASSERT_GT(DrawnPixels(), 2000);
            Begin(Method::DepthSort, type, 160, 100);
            EXPECT_EQ(RenderHash(), expected)
                << int{type} << ' ' << flags << ' ' << map_side << ' ' << position[2];
        }
    }
}

// Expected hashes of whole pictures, so any changed pixel fails the test.
const struct {
    std::uint8_t type;
    const char* name;
    std::uint64_t render_types, stage, parallel;
} pictures[] = {
    {KV_PMT_INDEX_8, "8", 0xD6412093B3D5EE55, 0xEC7C45CE7768DF5A, 0xA66414365B12FDDE},
    {KV_PMT_RGB_555, "15", 0xAEE34848DCB515BA, 0x492428BB7163366C, 0xC3D60E590AA2EDD},
    {KV_PMT_RGB_888, "24", 0x610DB1D4C2575418, 0xFD24B3B1B9F382CB, 0x1ED561A90809D9EB},
};

class DepthSortPicture : public GalleryTest, public testing::WithParamInterface<int> {
protected:
    // The member `picture` is initialised before this body runs, so its type is ready for Begin.
    DepthSortPicture() { Begin(Method::DepthSort, picture.type, 640, 480); }

    decltype(pictures[0]) picture = pictures[GetParam()];
};

// The end of the range is excluded: 0, 1 and 2 are the rows of `pictures`, and another row needs a
// larger end.
INSTANTIATE_TEST_SUITE_P(, DepthSortPicture, testing::Range(0, 3));

TEST_P(DepthSortPicture, RenderTypes)
{
    BuildRenderTypes();
    Render();
    EXPECT_TRUE(HasHash(*colour, picture.render_types, std::string("zsort_types_") + picture.name));
}

TEST_P(DepthSortPicture, Stage)
{
    BuildStage();
    Render();
    EXPECT_TRUE(HasHash(*colour, picture.stage, std::string("zsort_stage_") + picture.name));
    UseParallelCamera(3.2);
    // The inner call turns the camera's matrix and returns it, and the outer one then moves it up
    // by 1.4.
    KvMatrix34PostTranslate(KvMatrix34PreRotateX(&camera->transform.t.mat, 0xF400), 0, KvScalar(1.4), 0);
    Render();
    EXPECT_TRUE(HasHash(*colour, picture.parallel, std::string("zsort_parallel_") + picture.name));
}

} // namespace
} // namespace kv::test
