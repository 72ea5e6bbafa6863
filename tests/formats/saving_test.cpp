// A save that cannot succeed says so, and spares the file that is there.
#include "tests/formats/formats_test.h"

#include <functional>

namespace kv::test {
namespace {

class Saving : public EitherFormTest {
protected:
    // Puts known contents in the file before the save, so a save that empties or overwrites it
    // before its checks shows up as a changed file. Just one report is allowed, and only its end
    // is compared, so whatever stands before the failure text is left open.
    void ExpectRefused(const std::function<std::uint32_t()>& save, const std::string& failure)
    {
        SCOPED_TRACE(failure);
        Given("precious");
        EXPECT_EQ(save(), 0U);
        EXPECT_THAT(TakeReports(), ElementsAre(testing::EndsWith(failure)));
        EXPECT_EQ(Saved(), "precious");
    }
};

INSTANTIATE_TEST_SUITE_P(, Saving, both_forms, FormName);

TEST_P(Saving, NullEntriesAndArraysAreRefused)
{
    // The null comes second, after a model that can be saved, so the test fails if a save writes
    // entries as it goes and meets the null too late.
    const kv_model* models[] = {Triangle("tri"), nullptr};
    ExpectRefused([&] { return KvModelSaveMany(Path(), models, 2); }, "Cannot save a null object");
    ExpectRefused([&] { return KvMaterialSave(Path(), nullptr); }, "Cannot save a null object");
    ExpectRefused([&] { return KvPixelmapSaveMany(Path(), nullptr, 1); }, "Cannot save a null array");
    ExpectRefused([&] { return KvActorSaveMany(Path(), nullptr, 1); }, "Cannot save a null array");
}

TEST_P(Saving, PixelmapsNeedPixelsAndMapsThatEnd)
{
    kv_pixelmap* texture = NamedPixelmap("texture");
    kv_pixelmap palette = *texture;
    texture->map = &palette;
    // Captures by reference, so each call saves the palette as the lines below have last changed
    // it.
    const auto save = [&] { return KvPixelmapSave(Path(), texture); };

    // Closes a loop of two: texture, palette, texture. The next assignment to palette resets its
    // map to null and so opens the loop again.
    palette.map = texture;
    ExpectRefused(save, "Cannot save a cycle of maps, or a chain of more than 1022");
    // Here pixels is set and the banked flag alone makes the save refuse; the next case has no
    // flag and null pixels.
    palette = {.pixels = texture->pixels, .flags = KV_PMF_BANKED};
    ExpectRefused(save, "Cannot save a pixelmap without pixel memory");
    palette = {.width = 8, .height = 1};
    ExpectRefused(save, "Cannot save a pixelmap without pixel memory");
    palette = {.pixels = texture->pixels, .type = 15};
    ExpectRefused(save, "Unknown enum 15");
}

TEST_P(Saving, WhatCouldNotBeLoadedIsRefused)
{
    kv_model* model = Triangle("tri");
    // The triangle's vertices are 0 to 2, so 3 is the first index out of range.
    model->faces[0].vertices[1] = 3;
    ExpectRefused([&] { return KvModelSave(Path(), model); },
                  "face references invalid vertex f=0 corner=1 v=3");

    kv_actor* actor = KvActorAllocate(KV_ACTOR_NONE, nullptr);
    actor->transform.type = 7;
    ExpectRefused([&] { return KvActorSave(Path(), actor); }, "Unknown transform type 7");
    // The transform type is still 7 here, so the expected report also shows that the actor's type
    // is checked before its transform.
    actor->type = 9;
    ExpectRefused([&] { return KvActorSave(Path(), actor); }, "Unknown enum 9");
}

TEST_P(Saving, OnlyTheBinaryFormHoldsAnyName)
{
    for (const char* name : {"a\"b", "a\rb", "a\nb", "a\x1A"}) {
        // Tries each name both as the model's own and as that of a material its faces refer to,
        // since a model file holds both.
        for (const kv_model* model : {Triangle(name), Triangle("tri", KvMaterialAllocate(name))}) {
            const auto save = [&] { return KvModelSave(Path(), model); };
            if (GetParam() == DF_FORM_TEXT)
                ExpectRefused(save, "cannot hold a quote, a line end or Ctrl-Z");
            else
                EXPECT_EQ(save(), 1U);
        }
    }
}

TEST_P(Saving, AnUnknownFormIsFatal)
{
    EXPECT_EQ(DfWriteModeSet(DF_FORM_UNKNOWN), GetParam());
    Given("precious");
    EXPECT_EQ(KvModelSave(Path(), Triangle("tri")), 0U);
    EXPECT_THAT(TakeReports(), ElementsAre(testing::HasSubstr("Invald file primitive call")));
    EXPECT_EQ(Saved(), "precious");
}

TEST_P(Saving, AFailedOpenWriteOrCloseGivesZero)
{
    // At two bytes a pixel this is 131072 bytes, more than a stream usually buffers, so on
    // /dev/full a write fails before the close.
    const kv_pixelmap* large = NamedPixelmap("large", KV_PMT_RGB_555, 256, 256);
    EXPECT_EQ(KvPixelmapSave(directory.Path("no/folder").c_str(), large), 0U);

    // The small one stays in the stream's buffer until the close.
    EXPECT_EQ(KvPixelmapSave("/dev/full", large), 0U);
    EXPECT_EQ(KvPixelmapSave("/dev/full", NamedPixelmap("small")), 0U);
}

TEST_P(Saving, AnyAllocationMayFail)
{
    const kv_model* model = Triangle("tri", KvMaterialAllocate("m"));
    const std::size_t memory = MemoryInUse();
    // Lets one more allocation succeed on each round. A refusal takes refuse_after below zero; if
    // it is still zero or more after a save, that save met no refusal and the loop has covered
    // every point of failure. The memory check comes before the break, so it holds for the
    // successful save too.
    for (int successes = 0;; ++successes) {
        heap.refuse_after = successes;
        const std::uint32_t count = KvModelSave(Path(), model);
        ASSERT_EQ(MemoryInUse(), memory) << successes;
        if (heap.refuse_after >= 0)
            break;
        ASSERT_EQ(count, 0U) << successes;
        ASSERT_THAT(TakeReports(), ElementsAre("Failure: out of memory")) << successes;
    }
}

} // namespace
} // namespace kv::test
