/*
 * Checks what KvBegin sets up and what KvEnd takes down: classes, default items and handlers,
 * along with the text of reports and the lookup of environment variables. Tests on the Library
 * fixture run with a counting allocator and recorded reports; the last two do without it, so the
 * standard handler is in place.
 */
#include "tests/support/library_test.h"

#include "core/runtime/scope_exit.h"

#include <cstdlib>

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::ExitedWithCode;
using Library = LibraryTest;

TEST_F(Library, BeginsWithItsClassesAndDefaults)
{
    EXPECT_EQ(KvResClassCount(nullptr), 27);
    EXPECT_EQ(KvResClassFind("SCRATCH"), nullptr);
    EXPECT_EQ(KvResClassFind("SCRATCH*")->res_class, KV_RES_SCRATCH);
    // The default model and material exist but are not counted.
    EXPECT_EQ(KvModelCount(nullptr) + KvMaterialCount(nullptr), 0);
    EXPECT_STREQ(kv_library_state.default_model->identifier, "default_model");

    const kv_material* material = KvMaterialAllocate("paint");
    EXPECT_STREQ(material->identifier, "paint");
    EXPECT_EQ(material->ka, 0x1999);
    EXPECT_EQ(material->kd, 0xB333);
    EXPECT_EQ(material->index_range, 63);
}

TEST_F(Library, KeepsInstalledHandlersUntilItEnds)
{
    EXPECT_STREQ(kv_library_state.allocator->identifier, "Counting");
    EXPECT_STREQ(kv_library_state.filesystem->identifier, "Standard IO");

    KvEnd();
    // The call returns the handler that was set before, and null shows that KvEnd cleared it.
    // KvBegin then fills in its default.
    EXPECT_EQ(KvDiagHandlerSet(nullptr), nullptr);
    KvBegin();
    EXPECT_STREQ(kv_library_state.diag_handler->identifier, "DOS GFX ErrorHandler");
    EXPECT_STREQ(kv_library_state.allocator->identifier, "malloc");
}

TEST_F(Library, BeginsAgainWithTheDefaultMaterialsValuesButNotWhatEndFreed)
{
    kv_material* changed = KvMaterialRemove(KvMaterialAdd(kv_library_state.default_material));
    const kv_material first = *changed;
    // The default material outlives KvEnd, so without this the edits below would reach later
    // tests.
    const ScopeExit restore([&] { *changed = first; });
    // The name and the four maps are resources that KvEnd frees, so KvBegin must replace those
    // pointers, while plain values such as colour stay.
    changed->identifier = KvResourceStringDup(kv_library_state.anchor, "mine");
    changed->colour = 0x123456;
    changed->ka = 0x4000;
    changed->power = KvScalar(3);
    changed->index_range = 31;
    changed->colour_map = KvPixelmapCreate(KV_PMT_INDEX_8, 4, 4, nullptr, 0);
    changed->screen_door = KvPixelmapCreate(KV_PMT_INDEX_8, 4, 4, nullptr, 0);
    changed->index_shade = KvPixelmapCreate(KV_PMT_INDEX_8, 4, 4, nullptr, 0);
    changed->index_blend = KvPixelmapCreate(KV_PMT_INDEX_8, 4, 4, nullptr, 0);
    KvEnd();
    KvBegin();

    const kv_material* material = KvMaterialAllocate(nullptr);
    EXPECT_STREQ(kv_library_state.default_material->identifier, "default");
    EXPECT_EQ(material->colour, 0x123456);
    EXPECT_EQ(material->ka, 0x4000);
    EXPECT_EQ(material->kd, 0xB333);
    EXPECT_EQ(material->power, KvScalar(3));
    EXPECT_EQ(material->index_range, 31);
    EXPECT_EQ(material->colour_map, nullptr);
    EXPECT_EQ(material->screen_door, nullptr);
    EXPECT_EQ(material->index_shade, nullptr);
    EXPECT_EQ(material->index_blend, nullptr);
    EXPECT_TRUE(material->prepared_flags & KV_PREPARED_REGISTERED);
}

TEST_F(Library, FormatsReportsAndCutsLongOnes)
{
    KvFailure("%d %s", 3, "things");
    KvWarning("%s", "");
    KvFatal("datafile", 12, "bad %s", "call");
    // Label and text together stop at 9 + 118 = 127 characters.
    KvFailure("%s", std::string(500, 'x').c_str());
    EXPECT_THAT(TakeReports(), ElementsAre("Failure: 3 things", "Warning: ", "FATAL datafile:12 bad call",
                                           "Failure: " + std::string(118, 'x')));
}

TEST(Diagnostics, TheStandardHandlerEndsTheProgramEvenAfterTheLibraryHas)
{
    KvBegin();
    // EXPECT_EXIT runs the call in a child process, so this one lives on to call KvEnd and make
    // the second check.
    EXPECT_EXIT(KvWarning("careful"), ExitedWithCode(10), "^Warning: careful\n$");
    KvEnd();
    EXPECT_EXIT(KvFailure("late"), ExitedWithCode(10), "^Failure: late\n$");
}

TEST(Environment, NamesAreFoundWithoutCase)
{
    setenv("Kelvane_Test_Name", "a=b", 1);
    // The value starts after the first equals sign. A name must match to its end, so KELVANE_TEST
    // alone finds nothing.
    EXPECT_STREQ(KvEnvLookup("KELVANE_TEST_NAME"), "a=b");
    EXPECT_EQ(KvEnvLookup("KELVANE_TEST"), nullptr);
}

} // namespace
} // namespace kv::test
