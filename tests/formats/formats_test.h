// The fixtures of the format tests, and the records that they save.
#pragma once

#include "tests/formats/datafile_bytes.h"
#include "tests/support/library_test.h"
#include "tests/support/temporary_directory.h"

#include <algorithm>
#include <string>

namespace kv::test {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class FormatsTest : public LibraryTest {
protected:
    /// The file that a test saves to and loads from.
    const char* Path() const { return path_.c_str(); }

    /// Replaces the file and returns its path.
    const char* Given(std::string_view bytes) const
    {
        directory.Write("file", bytes);
        return Path();
    }

    std::string Saved() const { return ReadFile(path_); }

    /// The file with LF for each CR LF.
    std::string SavedLines() const
    {
        std::string text = Saved();
        const std::size_t lines = std::count(text.begin(), text.end(), '\n');
        EXPECT_EQ(std::erase(text, '\r'), lines);
        return text;
    }

    /// Expects the file that `chain` spells the deepest that loads to save back as it was, and one level
    /// more to be refused with `failure`.
    void ExpectTheDeepestThatLoadsSaves(std::string (*chain)(int), auto load, auto save, const char* failure)
    {
        const std::string file = chain(deepest);
        const auto* loaded = load(Given(file));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(save(Path(), loaded), 1U);
        EXPECT_TRUE(Saved() == file);

        EXPECT_EQ(load(Given(chain(deepest + 1))), nullptr);
        EXPECT_THAT(TakeReports(), ElementsAre(failure));
    }

    /// The bytes of all resources but the scratch block, which is kept for its next user.
    static std::size_t MemoryInUse()
    {
        KvScratchDiscard();
        return KvResourceTotalSize(kv_library_state.anchor);
    }

    TemporaryDirectory directory;

private:
    std::string path_ = directory.Path("file");
};

/// Runs each test once with binary saves and once with text saves.
class EitherFormTest : public FormatsTest, public testing::WithParamInterface<std::int32_t> {
protected:
    EitherFormTest() { DfWriteModeSet(GetParam()); }
};

inline const auto both_forms = testing::Values(DF_FORM_BINARY, DF_FORM_TEXT);

inline std::string FormName(const testing::TestParamInfo<std::int32_t>& form)
{
    return form.param == DF_FORM_TEXT ? "Text" : "Binary";
}

inline kv_pixelmap* NamedPixelmap(const char* name, std::uint8_t type = KV_PMT_INDEX_8,
                                  std::uint16_t width = 4, std::uint16_t height = 2)
{
    kv_pixelmap* pixelmap = KvPixelmapCreate(type, width, height, nullptr, 0);
    pixelmap->identifier = name;
    return pixelmap;
}

/// One face on three vertices.
inline kv_model* Triangle(const char* name, kv_material* material = nullptr)
{
    kv_model* model = KvModelAllocate(name, 3, 1);
    model->vertices[0].p = {KV_ONE, KvScalar(-0.5), 0};
    model->vertices[1].p = {0, KvScalar(2), 0};
    model->faces[0] = {.vertices = {0, 1, 2}, .material = material, .smoothing = 1};
    return model;
}

} // namespace kv::test
