/*
 * Loads material scripts from strings and checks the fields, or the one report, that they give.
 * Most tests hand a list of members to Defined, which wraps it in a single definition and returns
 * the loaded material by value; the tests of errors and limits write whole files instead. Names of
 * maps and tables are looked up during the load, so a test has to register the items or set its
 * find hook first. Scalars are 16.16 fixed point, so 0.5 is 0x8000.
 */
#include "tests/formats/formats_test.h"

#include <tuple>

namespace kv::test {
namespace {

class Script : public FormatsTest {
protected:
    /// The material that a definition of these members gives.
    kv_material Defined(const std::string& members)
    {
        // The result is a copy of the struct alone, so its identifier and map pointers still refer
        // to what the library holds. After a failed load it is zeroed, which lets the caller's
        // comparisons run without a null pointer.
        const kv_material* material = KvMaterialScriptLoad(Given("material = [" + members + "];"));
        EXPECT_TRUE(material) << members;
        return material ? *material : kv_material{};
    }
};

constexpr kv_matrix23 identity{{{KV_ONE, 0}, {0, KV_ONE}, {0, 0}}};

// Gives the numeric fields one common type, so that a single comparison with plain literals covers
// them.
auto Numbers(const kv_material& m)
{
    return std::tuple<int, int, int, int, int, int, int, int>(m.colour, m.opacity, m.ka, m.kd, m.ks, m.power,
                                                              m.index_base, m.index_range);
}

TEST_F(Script, DefaultsAreTheScriptsOwn)
{
    // Changes the library's default material first, so a loader that started from a copy of it
    // would give a colour map here.
    kv_library_state.default_material->colour_map = NamedPixelmap("not inherited");
    const kv_material material = Defined("");

    // The fractions are cut, not rounded: 0.1 * 65536 is 6553.6, which gives 0x1999, and 0.7 *
    // 65536 is 45875.2, which gives 0xB333.
    EXPECT_EQ(Numbers(material), std::tuple(0xFFFFFF, 255, 0x1999, 0xB333, 0, 20 * KV_ONE, 0, 63));
    EXPECT_EQ(material.flags, KV_MATF_LIGHT);
    EXPECT_EQ(material.map_transform, identity);
    EXPECT_EQ(material.identifier, nullptr);
    EXPECT_EQ(material.colour_map, nullptr);
}

TEST_F(Script, EveryMemberSetsItsField)
{
    kv_pixelmap* const map = KvMapAdd(NamedPixelmap("moon"));
    kv_pixelmap* const door = KvTableAdd(NamedPixelmap("door"));
    kv_pixelmap* const shade = KvTableAdd(NamedPixelmap("shade"));
    kv_pixelmap* const blend = KvTableAdd(NamedPixelmap("blend"));
    // The text also shows several rules of the syntax: a # inside quotes starts no comment, member
    // names ignore case, a later name replaces an earlier identifier, and entries or rows left out
    // of a matrix are zero. The pattern "M*" finds "moon", so lookups take wildcards and ignore
    // case.
    const kv_material material = Defined(R"(
        identifier = "replaced"; name = "a # b";   # "a comment"
        colour = [255, 128.9, 0]; opacity = 127.9;
        ambient = 0.5; diffuse = 0.25; specular = 0.125; poWER = -1.5;
        index_base = 64; index_range = 31;
        map_transform = [[2], [3, 4]];
        colour_map = "M*"; screen_door = "door"; index_shade = "shade"; index_blend = "blend";)");
    EXPECT_STREQ(material.identifier, "a # b");
    // Fractions of colours and opacity are dropped: 128.9 becomes 0x80, and 127.9 becomes 127.
    EXPECT_EQ(Numbers(material), std::tuple(0xFF8000, 127, 0x8000, 0x4000, 0x2000, KvScalar(-1.5), 64, 31));
    EXPECT_EQ(material.map_transform, (kv_matrix23{{{2 * KV_ONE, 0}, {3 * KV_ONE, 4 * KV_ONE}, {0, 0}}}));
    EXPECT_EQ(std::tie(material.colour_map, material.screen_door, material.index_shade, material.index_blend),
              std::tie(map, door, shade, blend));
    // "door" is registered as a table and not as a map, so colour_map stays null. The load itself
    // still succeeds, as Defined checks.
    EXPECT_EQ(Defined("colour_map = \"door\";").colour_map, nullptr);
}

TEST_F(Script, FlagsReplaceTheDefault)
{
    // The default flags hold the light bit, so a result such as 0x4 for "smooth" shows that a list
    // starts from zero. Flags in a list are combined, and several names share a bit: "gouraud,
    // smooth" is 0x4 again.
    const std::pair<const char*, std::uint32_t> cases[] = {{"", 0},
                                                           {"light, prelit", 0x3},
                                                           {"smooth", 0x4},
                                                           {"gouraud, smooth", 0x4},
                                                           {"environment", 0x8},
                                                           {"environment_i", 0x8},
                                                           {"environment_local", 0x10},
                                                           {"environment_l", 0x10},
                                                           {"perspective", 0x20},
                                                           {"decal", 0x40},
                                                           {"always_visible", 0x800},
                                                           {"two_sided", 0x1000},
                                                           {"force_z_0", 0x2000},
                                                           {"dither", 0x4000}};
    for (const auto& [list, flags] : cases)
        EXPECT_EQ(Defined("flags = ["s + list + "];").flags, flags) << list;
}

TEST_F(Script, NumbersAreTheirLongestLeadingPartAndSaturate)
{
    // A number ends where it stops making sense: "1.5.2" is 1.5, and "-" with no digits is 0. A
    // leading zero does not mean octal. 0.99999 * 65536 is 65535.3, cut to 65535, and 40000 is
    // beyond the 16.16 range of just under 32768, so it stops at the limit.
    const std::pair<const char*, kv_scalar> cases[] = {
        {"-", 0},           {"1.5.2", KvScalar(1.5)}, {"-.5", KvScalar(-0.5)}, {"010", KvScalar(10)},
        {"0.99999", 65535}, {"40000", INT32_MAX},     {"-40000", INT32_MIN}};
    for (const auto& [number, value] : cases)
        EXPECT_EQ(Defined("power = "s + number + ";").power, value) << number;

    // The lighting fractions are held to 0 through 0xFFFF, so 1 already gives the largest value
    // and -0.5 gives 0. Colour parts are held to 0 through 255: 300, -1 and 70000 become FF, 00
    // and FF.
    const kv_material material = Defined("ka = 1; kd = 2.5; ks = -0.5; colour = [300, -1, 70000];");
    EXPECT_EQ(std::tie(material.ka, material.kd, material.ks, material.colour),
              std::tuple(0xFFFF, 0xFFFF, 0, 0xFF00FFU));
}

TEST_F(Script, AnErrorNamesItsLineAndKeepsTheMaterialsBeforeIt)
{
    // Each case breaks one rule. The word material must be in lower case, although member names
    // need not be. A scalar stops before the e of 1e3, so a semicolon is missed there, and it
    // cannot start with a point. A string of 255 characters is one too long.
    const std::pair<std::string, std::string> cases[] = {
        {"MATERIAL = [];", "Expected 'material'"},
        {"material [];", "Expected '='"},
        {"material = []", "Expected ';'"},
        {"material = [", "Incorrect material member name"},
        {"material = [ light = 1; ];", "Incorrect material member name"},
        {"material = [ name = bare; ];", "Expected string"},
        {"material = [ name = \"open\n\"; ];", "Unterminated string"},
        {"material = [ name = \"" + std::string(255, 'x') + "\"; ];", "Unterminated string"},
        {"material = [ name = \"a\"; power = 1e3; ];", "Expected ';'"},
        {"material = [ power = .5; ];", "Expected scalar"},
        {"material = [ flags = [light,]; ];", "Unknown material flag"},
        {"material = [ flags = [light smooth]; ];", "Expected ','"},
        {"material = [ colour = []; ];", "Expected scalar"},
        {"material = [ colour = [1, 2]; ];", "Colour has too few entries"},
        {"material = [ colour = [1, 2, 3,]; ];", "Colour has too few entries"},
        {"material = [ colour = [1, 2, 3, 4]; ];", "Expected ']'"},
        {"material = [ map_transform = [[1], [2], [3], [4]]; ];", "Expected ']'"},
        {"material = [ \xE9 ];", "Unexpected character"},
        {"\x01", "Unexpected character"},
    };
    // Taken before the loads. Once the first material is freed the count must be back here, which
    // shows that nothing of the half-read second one is left.
    const int blocks = heap.live_blocks;
    for (const auto& [definition, failure] : cases) {
        SCOPED_TRACE(definition);
        kv_material* materials[2];
        ASSERT_EQ(KvMaterialScriptLoadMany(Given("# Line 1\r\nmaterial = [];\n" + definition), materials, 2),
                  1U);
        EXPECT_THAT(TakeReports(), ElementsAre("Failure: " + failure + " in " + Path() + ", line 3"));
        KvResourceFree(materials[0]);
        EXPECT_EQ(heap.live_blocks, blocks);
    }
}

TEST_F(Script, ReadsNoMoreThanIsAskedForOrIsThere)
{
    // Nothing has been written to the path yet, so this is the case of a missing file.
    EXPECT_FALSE(KvMaterialScriptLoad(Path()));
    EXPECT_FALSE(KvMaterialScriptLoad(Given("# Only a comment")));

    const std::string longest(254, 'x');
    kv_material* materials[2];
    // The text after the second definition is an error, which would be reported if the loader read
    // on once the array of two was full. The name of 254 characters is the longest that fits.
    Given("material = []; material = [name = \"" + longest + "\";]; material = never read");
    ASSERT_EQ(KvMaterialScriptLoadMany(Path(), materials, 2), 2U);
    EXPECT_EQ(materials[1]->identifier, longest);
}

TEST_F(Script, AFindHookMayReadAnotherScript)
{
    // Static because the hook must convert to a plain function pointer, and a lambda that captures
    // cannot.
    static std::string other;
    other = directory.Write("other", "\n\nmaterial = [ name = \"other\"; ];");
    // Runs while the outer script is still being read, so the inner load must not disturb the
    // outer one's place. The opacity after the map shows that the outer script goes on where it
    // was.
    KvMapFindHookSet([](const char* name) -> void* {
        EXPECT_STREQ(KvMaterialScriptLoad(other.c_str())->identifier, "other");
        // Duplicates the name, so the pixelmap's identifier does not depend on the string passed
        // to the hook.
        return NamedPixelmap(KvResourceStringDup(kv_library_state.anchor, name));
    });
    const kv_material material = Defined("colour_map = \"wanted\"; opacity = 9;");
    ASSERT_TRUE(material.colour_map);
    EXPECT_STREQ(material.colour_map->identifier, "wanted");
    EXPECT_EQ(material.opacity, 9);
}

} // namespace
} // namespace kv::test
