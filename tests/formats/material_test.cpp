/*
 * Saves materials to a temporary file, then checks its bytes or what a load makes of them.
 * Pixelmaps are stored by name only, so Brass registers its own and a load finds the same objects
 * again in the registry. Fields turns a material into a tuple for the comparison. The
 * MaterialRoundTrip tests run once in each form, and the MaterialFile tests run in binary.
 */
#include "tests/formats/formats_test.h"

#include <tuple>

namespace kv::test {
namespace {

using MaterialFile = FormatsTest;
using MaterialRoundTrip = EitherFormTest;
INSTANTIATE_TEST_SUITE_P(, MaterialRoundTrip, both_forms, FormName);

// Each call registers four new pixelmaps, so a test calls it once and compares with that result.
kv_material Brass()
{
    return {
        .identifier = "brass",
        .colour = 0xFF8000,
        .opacity = 200,
        .ka = 0x2000,
        .kd = 0xFFFF,
        .ks = 0x8000,
        .power = KvScalar(20),
        .flags = 0x10000 | KV_MATF_DITHER | KV_MATF_LIGHT,
        .map_transform = {{{KvScalar(1), KvScalar(2)},
                           {KvScalar(3), KvScalar(4)},
                           {KvScalar(5), KvScalar(-6)}}},
        .index_base = 64,
        .index_range = 31,
        .colour_map = KvMapAdd(NamedPixelmap("map")),
        .screen_door = KvTableAdd(NamedPixelmap("door")),
        .index_shade = KvTableAdd(NamedPixelmap("shade")),
        .index_blend = KvTableAdd(NamedPixelmap("blend")),
    };
}

// The name is compared by content, as the loaded one lies elsewhere, but the pixelmaps by address,
// which shows that the registered ones were found.
auto Fields(const kv_material& m)
{
    return std::tuple(std::string(m.identifier), m.colour, m.opacity, m.ka, m.kd, m.ks, m.power, m.flags,
                      m.map_transform, m.index_base, m.index_range, m.colour_map, m.screen_door,
                      m.index_shade, m.index_blend);
}

TEST_F(MaterialFile, BinaryBytes)
{
    const kv_material brass = Brass();
    EXPECT_EQ(KvMaterialSave(Path(), &brass), 1U);
    // 0x4001 is the low half of the flags. The tables come in the order shade, blend, door, which
    // is not that of the structure.
    EXPECT_EQ(Saved(), Binary(18, Words({5, 2})) +
                           Binary(4, Bytes({0xFF, 0x80, 0, 200}) +
                                         Singles({0.125, 65535 / 65536.0F, 0.5, 20}) + Halves({0x4001}) +
                                         Singles({1, 2, 3, 4, 5, -6}) + Bytes({64, 31}) + Name("brass")) +
                           Binary(28, Name("map")) + Binary(31, Name("shade")) + Binary(30, Name("blend")) +
                           Binary(32, Name("door")) + Binary(0));
}

TEST_P(MaterialRoundTrip, KeepsAllButTheHighFlags)
{
    kv_material brass = Brass();
    KvMaterialSave(Path(), &brass);
    const kv_material* loaded = KvMaterialLoad(Path());
    ASSERT_TRUE(loaded);
    brass.flags &= 0xFFFF;
    EXPECT_EQ(Fields(*loaded), Fields(brass));
}

TEST_P(MaterialRoundTrip, NullNamesComeBackAsEachFormCanHoldThem)
{
    kv_material* material = KvMaterialAdd(KvMaterialAllocate(nullptr));
    material->colour_map = NamedPixelmap(nullptr);
    const bool text = GetParam() == DF_FORM_TEXT;
    // Has the name that a null one turns into, so the lookup finds this map. The material's own
    // map is not registered and cannot be found.
    const kv_pixelmap* stand_in = KvMapAdd(NamedPixelmap(text ? "NULL" : ""));
    EXPECT_EQ(KvMaterialSaveMany(Path(), nullptr, 0), 1U);

    const kv_material* loaded = KvMaterialLoad(Path());
    ASSERT_TRUE(loaded);
    EXPECT_STREQ(loaded->identifier, text ? nullptr : "");
    EXPECT_EQ(loaded->colour_map, stand_in);
}

TEST_F(MaterialFile, AHandledChunkIsReadByContentNotByItsLength)
{
    KvMaterialSave(Path(), KvMaterialAllocate("m"));
    const std::string one = Saved().substr(binary_start.size());
    // Replaces the 8 bytes of id and length. 1000 is more than the whole file holds, so skipping
    // by it would lose the second material.
    const std::string too_long = Words({4, 1000}) + one.substr(8);

    kv_material* materials[2];
    EXPECT_EQ(KvMaterialLoadMany(Given(binary_start + too_long + one), materials, 2), 2U);
}

} // namespace
} // namespace kv::test
