// Which render type a material gets, and what it draws when it has not been kept up to date.
#include "render/render_type.h"
#include "tests/render/scene_test.h"

namespace kv::test {
namespace {

using testing::ElementsAre;

using Material = EitherRenderer;
// Runs each TEST_P of this suite once for every method in both_methods. The prefix is empty, so
// MethodName alone tells the runs apart.
INSTANTIATE_TEST_SUITE_P(, Material, both_methods, MethodName);

TEST_P(Material, GetsTheFirstEntryThatAcceptsIt)
{
    constexpr std::uint32_t lit_perspective = KV_MATF_LIGHT | KV_MATF_SMOOTH | KV_MATF_PERSPECTIVE;
    kv_pixelmap* packed = MakeMap(KV_PMT_INDEX_8, 256, 256);
    kv_pixelmap* bottom_up = KvPixelmapCreate(KV_PMT_INDEX_8, 256, 256, nullptr, KV_PMCREATE_BOTTOM_UP);
    // The window is 256 wide but is cut from rows of 300, so its rows do not follow each other
    // directly in memory. That alone makes it miss the entry that the packed map gets.
    kv_pixelmap* padded = KvPixelmapCreateWindow(MakeMap(KV_PMT_INDEX_8, 300, 256), 0, 0, 256, 256);
    kv_pixelmap* true_colour = MakeMap(KV_PMT_RGB_555, 256, 256);
    // A copy, so that clearing the pixels leaves the packed map usable in the other rows.
    kv_pixelmap no_pixels = *packed;
    no_pixels.pixels = nullptr;

    const struct {
        std::uint8_t colour_type;
        std::uint32_t flags;
        kv_pixelmap* map;
        // The number that preparing returns under each method. The two tables differ, so the same
        // material may be 14 in one and 12 in the other. A map that cannot be used gets the same
        // 18 or 16 as ZB_KEY_NO_TEXTURE.
        int z_buffer, depth_sort;
    } cases[] = {
        {KV_PMT_INDEX_8, lit_perspective, packed, 5, 5},
        {KV_PMT_INDEX_8, lit_perspective, MakeMap(KV_PMT_INDEX_8, 128, 128), 14, 12},
        {KV_PMT_INDEX_8, lit_perspective, bottom_up, 14, 12},
        {KV_PMT_INDEX_8, lit_perspective, padded, 14, 12},
        {KV_PMT_INDEX_8, lit_perspective, true_colour, 18, 16},
        {KV_PMT_INDEX_8, lit_perspective, &no_pixels, 18, 16},
        {KV_PMT_INDEX_8, lit_perspective | ZB_KEY_NO_TEXTURE, packed, 18, 16},
        {KV_PMT_INDEX_8, KV_MATF_LIGHT | KV_MATF_PERSPECTIVE, packed, 10, 8},
        {KV_PMT_INDEX_8, KV_MATF_DITHER | KV_MATF_PERSPECTIVE, packed, 2, 2},
        {KV_PMT_INDEX_8, KV_MATF_DITHER, packed, 7, 7},
        {KV_PMT_INDEX_8, KV_MATF_DECAL, packed, 15, 13},
        {KV_PMT_INDEX_8, KV_MATF_DECAL | KV_MATF_PRELIT, packed, 19, 17},
        {KV_PMT_INDEX_8, ZB_KEY_MAPPED, nullptr, 19, 17},
        {KV_PMT_RGB_555, 0, true_colour, 0, 0},
        {KV_PMT_RGB_555, KV_MATF_SMOOTH, packed, 2, 2},
        {KV_PMT_RGB_888, KV_MATF_SMOOTH, packed, 1, 1},
        {KV_PMT_RGB_888, 0, true_colour, 2, 2},
    };
    for (int row = 0; const auto& [colour_type, flags, map, z_buffer, depth_sort] : cases) {
        // Has to come before the material is made and prepared, because the entry depends on the
        // method and the colour type.
        Begin(GetParam(), colour_type, 4, 4);
        EXPECT_EQ(KvMaterialPrepare(MakeMaterial(flags, map), KV_MATERIAL_PREP_ALL),
                  GetParam() == Method::ZBuffer ? z_buffer : depth_sort)
            << "case " << row;
        ++row;
    }
}

TEST_P(Material, KeepsItsEntryWithoutTheFlagsOrARenderer)
{
    kv_material* material = MakeMaterial(KV_MATF_LIGHT);
    const zb_render_type* flat = material->render_type;
    EXPECT_EQ(flat, kv_library_state.default_material->render_type);
    material->flags |= KV_MATF_SMOOTH;
    // These bits do not ask for a new entry, so the changed flags have no effect yet and the
    // result is 0.
    EXPECT_EQ(KvMaterialPrepare(material, 0x01 | 0x04), 0);
    // Ends both, as the test's parameter decides which of them is running.
    KvZbEnd();
    KvZsEnd();
    EXPECT_EQ(KvMaterialPrepare(material, KV_MATERIAL_PREP_ALL), 0);
    // Even a request for everything leaves the old entry in place when no renderer is there to
    // choose another.
    EXPECT_EQ(material->render_type, flat);
}

TEST_F(SceneTest, AMaterialThatNoEntryAcceptsIsAFailure)
{
    // The only entry demands smooth shading, which a newly allocated material does not have, so
    // the search runs off the end of the set.
    const zb_render_type smooth_only[] = {{.test = accepts::smooth}};
    const zb_render_type_set set{.entries = smooth_only};
    UpdateMaterial(&set, *KvMaterialAllocate("slate"), KV_MATERIAL_PREP_ALL, "ZbMaterialUpdate");
    UpdateMaterial(&set, *KvMaterialAllocate(nullptr), KV_MATERIAL_PREP_ALL, "ZsMaterialUpdate");
    // The report starts with the caller's name that was passed in, and a material without a name
    // appears as three question marks.
    EXPECT_THAT(TakeReports(), ElementsAre("Failure: ZbMaterialUpdate: Unable to render material 'slate'",
                                           "Failure: ZsMaterialUpdate: Unable to render material '?\?\?'"));
}

TEST_P(Material, IsPreparedAgainWhenItsEntryDoesNotFit)
{
    kv_pixelmap* small_map = MakeMap(KV_PMT_INDEX_8, 8, 8);
    kv_material* material = MakeMaterial(0, small_map);
    const zb_render_type* fitting = material->render_type;
    AddModel({0, 0, -6}, MakeCube(), material);
    const std::uint64_t expected = RenderHash();

    // Each of these entries is wrong in its own way: none at all, one for no map, and one for a
    // map of another size. Those added below belong to another colour type and to the other
    // method.
    std::vector<const zb_render_type*> stale{nullptr, MakeMaterial(0)->render_type,
                                             MakeMaterial(0, MakeMap(KV_PMT_INDEX_8, 256, 256))->render_type};
    Begin(GetParam(), KV_PMT_RGB_888);
    stale.push_back(MakeMaterial(0)->render_type);
    Begin(GetParam() == Method::ZBuffer ? Method::DepthSort : Method::ZBuffer);
    stale.push_back(MakeMaterial(0, small_map)->render_type);

    // Returns to the renderer under which the expected hash was taken, after the stale entries
    // were collected from others.
    Begin(GetParam());
    for (const zb_render_type* entry : stale) {
        // Written directly, without preparing the material, so the renderer itself has to notice
        // the misfit while drawing.
        material->render_type = entry;
        EXPECT_EQ(RenderHash(), expected);
        // The repaired entry is stored back in the material. It is compared by address, so
        // beginning again must find the same entry as before.
        EXPECT_EQ(material->render_type, fitting);
    }
}

TEST_P(Material, TakesNothingFromTheOneDrawnBeforeIt)
{
    kv_pixelmap* map = MakeMap(KV_PMT_INDEX_8, 64, 64);
    kv_actor* subject = AddModel({0, 0, -5}, MakeCube());
    // Tiny and straight behind the cube, so it leaves no pixel of its own. What it could leave is
    // state, such as its map and shade table.
    kv_actor* hidden =
        AddModel({0, 0, -8}, MakeTriangle(0.01), MakeMaterial(KV_MATF_LIGHT, map, MakeShadeTable()));
    // Lit with no shade table: a textured entry leaves the texels unshaded, and the flat entry, which a map
    // of another type gets, shows 0.8 of the material's own range, counted from 0.
    for (const auto& [own_map, expected] : {std::pair{map, 63U}, {MakeMap(KV_PMT_RGB_888, 8, 8), 16U}}) {
        subject->material = MakeMaterial(KV_MATF_LIGHT, own_map);
        // The base must not show in the flat case: 0.8 of 20 is 16, while counting from the base
        // would give 86.
        subject->material->index_base = 70;
        subject->material->index_range = 20;
        hidden->render_style = KV_RSTYLE_NONE;
        // The subject is hashed without the other model first. The second hash may differ only if
        // something of the hidden material was carried over.
        const std::uint64_t alone = RenderHash();
        hidden->render_style = KV_RSTYLE_FACES;
        EXPECT_EQ(RenderHash(), alone);
        EXPECT_EQ(Pixel(160, 120), expected);
    }
}

TEST_P(Material, WhoseMapGoesUnusedShowsItsOwnColour)
{
    // The map's type suits none of the three colour types. Red 255 becomes 31 in five bits, 31 <<
    // 10 = 0x7C00. Lit red is about 203, which becomes 25 before the shift.
    const struct {
        std::uint8_t colour_type;
        std::uint32_t flags, expected;
    } cases[] = {
        {KV_PMT_INDEX_8, 0, 77},
        {KV_PMT_INDEX_8, KV_MATF_SMOOTH, 77},
        {KV_PMT_RGB_555, KV_MATF_SMOOTH, 0x7C00},
        {KV_PMT_RGB_555, KV_MATF_SMOOTH | KV_MATF_LIGHT, 203 / 8 << 10},
        {KV_PMT_RGB_888, KV_MATF_SMOOTH, 0xFF0000},
    };
    kv_actor* actor = AddModel({0, 0, -5}, MakeCube());
    for (const auto& [colour_type, flags, expected] : cases) {
        Begin(GetParam(), colour_type);
        actor->material = MakeMaterial(flags, MakeMap(KV_PMT_RGBX_888, 8, 8));
        actor->material->colour = 0xFF0000;
        actor->material->index_base = 77;
        Render();
        EXPECT_EQ(Pixel(170, 120), expected) << int{colour_type} << ' ' << flags;
    }
}

TEST_P(Material, OfAFaceOverridesTheActors)
{
    // Once with the model's flags clear and once with quick updates, which must draw the same.
    for (const std::uint16_t flags : {0, int{KV_MODF_QUICK_UPDATE}}) {
        kv_model* model = MakeModel({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}},
                                    {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}});
        model->flags = flags;
        model->faces[1].material = MakeMaterial(KV_MATF_SMOOTH);
        model->faces[1].material->index_base = 99;
        // The material and flags were changed after the model was made, and drawing uses the
        // prepared faces, so they have to be prepared again.
        KvModelPrepare(model, KV_MODEL_PREP_ALL);
        kv_actor* actor = AddModel({0, 0, -5}, model);
        Render();
        // One pixel in each of the three faces. The middle face shows its unlit base of 99, and
        // the one after it must return to the actor's material, whose lit index is 50.
        EXPECT_THAT((std::array{Pixel(170, 95), Pixel(150, 95), Pixel(150, 105)}),
                    ElementsAre(50U, 99U, 50U));
        // Removes the actor, so that the next pass does not draw its model in the same place as
        // this one.
        KvActorFree(actor);
    }
}

} // namespace
} // namespace kv::test
