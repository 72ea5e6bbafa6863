/*
 * Checks name matching and the registries that are searched by pattern. The Pattern tests call
 * KvPatternMatch directly; the Registry tests add items, look them up and remove them, comparing
 * the addresses that come back. A null pattern counts every item, even one with no name, and a
 * single find may fall back on a hook when nothing matches.
 */
#include "tests/support/library_test.h"

namespace kv::test {
namespace {

using testing::ElementsAre;
using Registry = LibraryTest;

TEST(Pattern, Matches)
{
    // Letters match in either case, but only ASCII ones: \xE9 and \xC9 differ, and so do [ and {,
    // which lie 0x20 apart just as A and a do. A slash ends the pattern, so ab/cd matches AB and
    // not ab/cd.
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {nullptr, nullptr, true}, {"*", nullptr, false},    {"*", "", true},           {"", "", true},
        {"", "a", false},         {"m?del", "MODEL", true}, {"m?del", "mdel", false},  {"*x", "x", true},
        {"*x", "abcx", true},     {"*x", "xa", false},      {"a*b*c", "abbcbc", true}, {"a**", "a", true},
        {"*?", "", false},        {"ab/cd", "AB", true},    {"ab/cd", "ab/cd", false}, {"a*/c", "a/b", true},
        {"\xE9", "\xC9", false},  {"[", "{", false},
    };
    for (const auto& [pattern, name, matches] : cases)
        EXPECT_EQ(KvPatternMatch(pattern, name), matches)
            << (pattern ? pattern : "null") << " " << (name ? name : "null");
}

TEST(Pattern, ManyStarsDoNotHang)
{
    std::string pattern;
    for (int i = 0; i < 100; ++i)
        pattern += "*a";
    const std::string name(250, 'a');
    EXPECT_TRUE(KvPatternMatch(pattern.c_str(), name.c_str()));
    // No b occurs in the name, so a matcher that went back to every star would try a vast number
    // of ways to share out the 250 letters before it gave up.
    EXPECT_FALSE(KvPatternMatch((pattern + "b").c_str(), name.c_str()));
}

TEST_F(Registry, FindsNewestFirstAndEnumeratesOldestFirst)
{
    kv_pixelmap first{"map1"}, second{"map2"}, other{"other"}, third{"map3"}, unnamed{};
    kv_pixelmap* const all[] = {&first, &second, &other, &third, &unnamed};
    EXPECT_EQ(KvMapAddMany(all, 5), 5);
    EXPECT_EQ(KvMapCount(nullptr), 5);
    EXPECT_EQ(KvMapCount("MAP?"), 3);
    EXPECT_EQ(KvMapFind("map*"), &third);
    EXPECT_EQ(KvTableFind("map*"), nullptr);

    kv_pixelmap* found[2];
    EXPECT_EQ(KvMapFindMany("map*", found, 2), 2);
    EXPECT_THAT(found, ElementsAre(&third, &second));

    std::vector<void*> visited;
    const auto visit = [](void* item, void* items) {
        // The comma makes the result 0, which lets the enumeration go on.
        return static_cast<std::vector<void*>*>(items)->push_back(item), 0;
    };
    EXPECT_EQ(KvMapEnum("map*", visit, &visited), 0);
    EXPECT_THAT(visited, ElementsAre(&first, &second, &third));
    // A result other than zero is handed back as the result of the enumeration.
    EXPECT_EQ(KvMapEnum(
                  nullptr, [](void*, void*) { return 7; }, nullptr),
              7);

    EXPECT_EQ(KvMapRemove(&third), &third);
    EXPECT_EQ(KvMapRemove(&third), nullptr);
    EXPECT_EQ(KvMapRemoveMany(all, 5), 4);
    EXPECT_EQ(KvMapCount(nullptr), 0);
}

TEST_F(Registry, RemovingWhatIsNotRegisteredGivesNull)
{
    EXPECT_EQ(KvMaterialRemove(KvMaterialFind("absent")), nullptr);
    EXPECT_EQ(KvModelRemove(nullptr), nullptr);
    EXPECT_EQ(KvMapRemove(nullptr), nullptr);
    EXPECT_EQ(KvTableRemove(nullptr), nullptr);
    EXPECT_EQ(KvResClassRemove(nullptr), nullptr);

    kv_model* model = KvModelAllocate("loose", 0, 0);
    EXPECT_EQ(KvModelRemove(model), nullptr);
    kv_model* const models[] = {nullptr, model};
    EXPECT_EQ(KvModelRemoveMany(models, 2), 0);
}

TEST_F(Registry, OnlyASingleFindAsksTheHook)
{
    static kv_pixelmap supplied;
    EXPECT_EQ(KvTableFindHookSet([](const char*) -> void* { return &supplied; }), nullptr);

    kv_pixelmap* found[1];
    EXPECT_EQ(KvTableFind("missing"), &supplied);
    // Neither a find for many nor a count asks the hook, and the count of 0 shows that what the
    // hook supplied was not registered.
    EXPECT_EQ(KvTableFindMany("missing", found, 1), 0);
    EXPECT_EQ(KvTableCount(nullptr), 0);
}

TEST_F(Registry, AddingPreparesAndMarks)
{
    kv_pixelmap map{};
    const struct {
        std::uint32_t flags;
        kv_pixelmap* map;
        int shading;
    } cases[] = {{0, nullptr, 1}, {0, &map, 3}, {KV_MATF_SMOOTH, nullptr, 2}, {KV_MATF_SMOOTH, &map, 2}};

    kv_material* material = KvMaterialAllocate("paint");
    for (const auto& [flags, colour_map, shading] : cases) {
        material->flags = flags;
        material->colour_map = colour_map;
        EXPECT_EQ(KvMaterialAdd(material)->prepared_flags, shading | KV_PREPARED_REGISTERED);
        // Removal clears the registered bit and keeps the shading: 1 when plain, 3 with a colour
        // map, 2 whenever smooth.
        EXPECT_EQ(KvMaterialRemove(material)->prepared_flags, shading);
    }
    // The cube's 12 triangles have 36 sides, and two triangles share each edge.
    EXPECT_EQ(KvModelAdd(kv_library_state.default_model)->nedges, 18);
}

} // namespace
} // namespace kv::test
