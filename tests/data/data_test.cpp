// What the programs take for granted about the sample data.
#include "tests/programs/scripted_run.h"
#include "tests/support/library_test.h"

#include <numeric>
#include <set>
#include <span>

namespace kv::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

std::string Path(const std::string& name)
{
    return SampleDataPath() + "/" + name;
}

std::string Bytes(const std::string& name)
{
    return ReadFile(Path(name));
}

/// The values in an 8-bit pixelmap, from `first_column` on.
std::set<int> Indices(const kv_pixelmap& map, int first_column = 0)
{
    std::set<int> indices;
    for (int y = 0; y < map.height; ++y) {
        // Steps by row_bytes, which may exceed the width, and stops at the width so that padding
        // is not counted.
        const auto* row = static_cast<const std::uint8_t*>(map.pixels) + y * map.row_bytes;
        indices.insert(row + first_column, row + map.width);
    }
    return indices;
}

/// A name that a file uses and nothing defines loads quietly as null. Here it fails the test.
class Data : public LibraryTest {
protected:
    Data()
    {
        // One function serves all four registries. ADD_FAILURE does not stop the test, so one run
        // can name several missing things.
        const kv_find_failed_fn missing = [](const char* name) -> void* {
            ADD_FAILURE() << "nothing is named " << name;
            return nullptr;
        };
        KvTableFindHookSet(missing);
        KvMapFindHookSet(missing);
        KvMaterialFindHookSet(missing);
        KvModelFindHookSet(missing);
    }

    // Takes a loader that fills an array of record pointers and returns how many it filled. The
    // vector starts with room for the given maximum and is then cut to the count, so a file with
    // more records than that would not be seen in full.
    template <class Record>
    static std::vector<Record*> Load(std::uint32_t (*loader)(const char*, Record**, std::uint16_t),
                                     const std::string& name, std::uint16_t most = 100)
    {
        std::vector<Record*> records(most);
        records.resize(loader(Path(name).c_str(), records.data(), most));
        EXPECT_THAT(records, Not(IsEmpty())) << name;
        return records;
    }

    // When nothing was loaded, at(0) throws and ends the test here, after Load has named the file.
    static kv_pixelmap* LoadPixelmap(const std::string& name) { return Load(KvPixelmapLoadMany, name).at(0); }

    static kv_model* LoadModel(const std::string& name)
    {
        kv_model* model = Load(KvModelLoadMany, name).at(0);
        // Adding also prepares the model, which fills in the radius, bounds and face groups that
        // the tests read.
        KvModelAdd(model);
        return model;
    }

    static std::vector<kv_material*> LoadGameMaterials()
    {
        KvTableAdd(LoadPixelmap("game.tab"));
        // Takes the name that a material asks for as a file name and loads it on demand, in place
        // of the hook that fails. The table must be registered and this hook set before the script
        // below is read.
        KvMapFindHookSet([](const char* name) -> void* { return LoadPixelmap(name); });
        std::vector<kv_material*> materials = Load(KvMaterialScriptLoadMany, "game.mat", 50);
        KvMaterialAddMany(materials.data(), materials.size());
        return materials;
    }
};

TEST_F(Data, NothingThatTheTeapotMirrorsIsTransparent)
{
    // Column 0 is skipped, so a zero there is allowed; the pixelmaps below are checked in full.
    EXPECT_THAT(Indices(*LoadPixelmap("shade.tab"), 1), Not(Contains(0)));
    for (const char* name : {"earth.pix", "moon.pix", "testenv1.pix"})
        EXPECT_THAT(Indices(*LoadPixelmap(name)), Not(Contains(0))) << name;
}

TEST_F(Data, BothPalettesStartWithTheDefaultMaterialsGreys)
{
    const kv_pixelmap* standard = LoadPixelmap("std.pal");
    const std::string game = Bytes("game.pal");
    ASSERT_EQ(game.size(), 768U);
    for (int index = 0; index < 64; ++index) {
        const kv_colour entry = static_cast<const kv_colour*>(standard->pixels)[index];
        // The low byte is the grey level, whose top six bits must equal the index: entry 5 may be
        // 20 to 23. Multiplying by 0x010101 repeats it in three bytes, and the comparison also
        // demands that the fourth is zero.
        const kv_colour level = entry & 0xFF;
        EXPECT_EQ(level >> 2, static_cast<kv_colour>(index));
        EXPECT_EQ(entry, level * 0x010101);
        EXPECT_EQ(game.substr(3 * index, 3), std::string(3, static_cast<char>(level)));
    }
}

TEST_F(Data, OnlyTheGamesBackgroundFlashes)
{
    constexpr int background = 67;
    EXPECT_EQ(Bytes("game.pal").substr(3 * background, 3), "\x07\x07\x1F");
    EXPECT_THAT(Indices(*LoadPixelmap("game.tab")), Not(Contains(background)));

    for (const kv_material* material : LoadGameMaterials()) {
        SCOPED_TRACE(material->identifier);
        const bool is_lit = material->flags & KV_MATF_LIGHT;
        // A lit material is taken to use index_base up to index_base + index_range, an unlit one
        // index_base alone. The whole span must miss the background: a base of 60 with a range of
        // 7 ends on 67 and fails. With a colour map the pixels are checked instead.
        const int last = material->index_base + (is_lit ? material->index_range : 0);
        if (material->colour_map)
            EXPECT_THAT(Indices(*material->colour_map), Not(Contains(background)));
        else
            EXPECT_TRUE(last < background || (material->index_base > background && last <= 255));
    }
}

TEST_F(Data, TheGameFindsEachMaterialThatItLooksUp)
{
    LoadGameMaterials();
    // EXPECT_NE does not show the name, but the fixture's material hook does, as it is still set.
    for (const char* name : {"rock",
                             "rosewood",
                             "white plstc",
                             "barrier",
                             "jupiter",
                             "flame",
                             "banner",
                             "chrome blue sky",
                             "gray marble",
                             "grey bumpy cloth",
                             "stone composite",
                             "zigzag pattern",
                             "earth2",
                             "orange plstc",
                             "grey plstc",
                             "green plstc",
                             "yellow plstc",
                             "box",
                             "stars1",
                             "stars2",
                             "stars3",
                             "ex-jupiter",
                             "red metal",
                             "tile graygranite",
                             "leaded bmp glass",
                             "white matte"})
        EXPECT_NE(KvMaterialFind(name), nullptr);

    // The game colours these by `index_base`, and the arena is seen from inside.
    for (const char* name : {"box field", "arrow"}) {
        const kv_material* material = KvMaterialFind(name);
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->flags, KV_MATF_TWO_SIDED) << name;
        EXPECT_EQ(material->colour_map, nullptr) << name;
    }
}

TEST_F(Data, TheGamesModelsAreAsLargeAsItsRulesTakeThemToBe)
{
    const struct {
        const char* name;
        double least_radius;
        double most_radius;
    } sizes[] = {
        {"aster.dat", 2.05, 2.07},   {"aster2.dat", 2.05, 2.07},  {"astrdm0.dat", 1.05, 1.07},
        {"astrdm1.dat", 1.05, 1.07}, {"astrds0.dat", 0.55, 0.57}, {"astrds1.dat", 0.55, 0.57},
        {"sp-ship.dat", 1.05, 1.07}, {"bullet.dat", 0.2, 0.3},    {"earth.dat", 8.5, 9.5},
        {"star.dat", 0.6, 0.8},      {"flame.dat", 1.8, 2.2},     {"barrier.dat", 2.3, 2.7},
        {"arrow.dat", 0.1, 0.17},    {"dish.dat", 0.2, 0.4},      {"disk.dat", 1.2, 1.7},
        {"lightbox.dat", 0.1, 0.5},  {"porthole.dat", 1.2, 2},
    };
    // Comes before any model is loaded, since a material name that is not yet registered would
    // reach the failing hook.
    LoadGameMaterials();
    for (const auto& [name, least_radius, most_radius] : sizes) {
        // The factor 1.0 makes the division a floating-point one; whole numbers would cut 2.06
        // down to 2.
        const double radius = 1.0 * LoadModel(name)->radius / KV_ONE;
        EXPECT_GE(radius, least_radius) << name;
        EXPECT_LE(radius, most_radius) << name;
    }

    constexpr kv_scalar wall = KvScalar(40);
    EXPECT_EQ(LoadModel("frame.dat")->bounds, (kv_bounds3{{-wall, -wall, -wall}, {wall, wall, wall}}));

    const kv_bounds3 ship = LoadModel("astro.dat")->bounds;
    EXPECT_EQ(ship.min[2], 0);
    EXPECT_NEAR(ship.max[2], KvScalar(1.4), KvScalar(0.1));
}

TEST_F(Data, TheSampleSceneResolvesAndShowsEachWayOfDrawing)
{
    // Tables, maps, materials, models and actors are loaded in this order, because a record may
    // name ones of an earlier kind, which have to be registered to be found.
    KvTableAdd(LoadPixelmap("sample.tab"));
    for (kv_pixelmap* map : Load(KvPixelmapLoadMany, "sample.pix"))
        KvMapAdd(map);
    for (kv_material* material : Load(KvMaterialLoadMany, "sky.mtl"))
        KvMaterialAdd(material);
    for (kv_material* material : Load(KvMaterialScriptLoadMany, "sample.mat"))
        KvMaterialAdd(material);
    for (kv_model* model : Load(KvModelLoadMany, "sample.dat"))
        KvModelAdd(model);

    std::set<std::uint32_t> flags;
    std::set<int> styles;
    for (const kv_actor* actor = Load(KvActorLoadMany, "sample.act").at(0)->children; actor;
         actor = actor->next) {
        if (!actor->model)
            continue;
        styles.insert(actor->render_style);
        for (const kv_face_group& group : std::span(actor->model->face_groups, actor->model->nface_groups))
            flags.insert((group.material ? group.material : actor->material)->flags);
    }

    constexpr std::uint32_t smooth = KV_MATF_LIGHT | KV_MATF_SMOOTH;
    // These are whole flag words: a material with one bit more does not count as the plain kind,
    // though other combinations may be present too.
    const std::uint32_t wanted[] = {KV_MATF_LIGHT,          smooth,
                                    KV_MATF_PERSPECTIVE,    smooth | KV_MATF_DITHER,
                                    smooth | KV_MATF_DECAL, smooth | KV_MATF_ENVIRONMENT_L};
    EXPECT_THAT(flags, testing::IsSupersetOf(wanted));
    EXPECT_THAT(styles, Contains(KV_RSTYLE_EDGES));
}

TEST(SampleAnimation, LoopsWithNoJump)
{
    const Outcome run = RunScripted({.program = "meshlook",
                                     .arguments = {"@sample.cmd"},
                                     .script = "wait 1\nscreen first\ntap -\nwait 3\nscreen last\n"
                                               "tap -\nwait 3\nscreen before\ntap q\n",
                                     .directory = SampleDataPath()});
    // Counts the values that differ at the same position: not_equal_to yields 1 or 0 and plus adds
    // them up. The second screen must be at least as large as the first.
    const auto change = [&](const char* from, const char* to) {
        const auto& a = run.screens.at(from).pixels;
        const auto& b = run.screens.at(to).pixels;
        return std::inner_product(a.begin(), a.end(), b.begin(), 0, std::plus{}, std::not_equal_to{});
    };
    // Shows that the picture moves at all. The step over the loop's end must then change less than
    // a quarter more than the step before it: with 1000 values changed there, fewer than 1250.
    EXPECT_GT(change("before", "last"), 0);
    EXPECT_LT(change("last", "first"), 1.25 * change("before", "last"));
}

// One file of each kind of arithmetic. After a change to data/, look at the programs and take the new value.
TEST(DataFiles, AreTheSameBytesOnEveryBuild)
{
    std::uint64_t hash = 0xCBF29CE484222325; // FNV-1a.
    for (const char* name : {"shade.tab", "earth.pix", "moon.pix", "teapot.dat", "aster.dat", "flame.dat",
                             "banner.pix", "sample.pix", "sample.dat", "sample.act", "sample.vue"}) {
        // Reading as unsigned char keeps bytes from 0x80 up from being sign-extended where char is
        // signed, which would change the upper bits of the hash. The files run into one hash, so
        // their order matters too.
        for (const unsigned char byte : Bytes(name))
            hash = (hash ^ byte) * 0x100000001B3;
    }
    EXPECT_EQ(hash, 10831731371332111429U);
}

} // namespace
} // namespace kv::test
