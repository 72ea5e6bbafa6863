// A damaged file gets one failure, gives only whole objects and leaves nothing else allocated.
#include "tests/formats/formats_test.h"

#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace kv::test {
namespace {

/// Loads a file, frees what it gave, and returns how many objects that was.
using Loader = std::uint32_t (*)(const char* path);

// Object is deduced from the signature of load, so a loader names just its two functions. Four
// slots are enough, as the files here give two objects at most.
template <typename Object>
std::uint32_t LoadAndFree(const char* path, std::uint32_t (*load)(const char*, Object**, std::uint16_t),
                          auto free)
{
    Object* objects[4];
    const std::uint32_t count = load(path, objects, std::size(objects));
    for (Object* object : std::span(objects, count))
        free(object);
    return count;
}

// These lambdas capture nothing, so they convert to the plain function pointer Loader and can
// stand in a table of cases.
const Loader models = [](const char* path) { return LoadAndFree(path, KvModelLoadMany, KvModelFree); };
const Loader materials = [](const char* path) {
    return LoadAndFree(path, KvMaterialLoadMany, KvResourceFree);
};
const Loader actors = [](const char* path) { return LoadAndFree(path, KvActorLoadMany, KvActorFree); };
// The palette in map is an object of its own. It goes first, while the pixelmap that points to it
// can still be read.
const Loader pixelmaps = [](const char* path) {
    return LoadAndFree(path, KvPixelmapLoadMany, [](kv_pixelmap* pixelmap) {
        KvResourceFree(pixelmap->map);
        KvPixelmapFree(pixelmap);
    });
};

struct Damage {
    Loader load;
    std::string chunks;
    std::string failure;
};

class BadFile : public FormatsTest {
protected:
    // Each case must give exactly one report, bring the heap back to the blocks it had before the
    // loop, and ask for less than 4 MiB at a time. That limit catches a loader that allocates by a
    // count in the file, such as 0xFFFFFFFF, before it has seen the data.
    void ExpectRefused(const std::string& start, std::span<const Damage> cases)
    {
        const int blocks = heap.live_blocks;
        for (const Damage& c : cases) {
            SCOPED_TRACE(c.failure);
            EXPECT_EQ(c.load(Given(start + c.chunks)), 0U);
            EXPECT_THAT(TakeReports(), ElementsAre("Failure: " + c.failure));
            EXPECT_EQ(heap.live_blocks, blocks);
            EXPECT_LT(heap.largest_request, 4U << 20);
        }
    }
};

const std::string model = Binary(Chunk::OLD_MODEL_1, Name("m"));
const std::string vertex = Binary(Chunk::VERTICES, Words({1}) + Singles({0, 0, 0}));
const std::string end = Binary(Chunk::END);

// Binary takes the length from the body; this claims any length, whatever follows it.
std::string Header(Chunk id, std::uint32_t length)
{
    return Words({static_cast<std::uint32_t>(id), length});
}

// The row lengths in the failures follow from type and width: 16384 pixels of two bytes make
// 32768, and so do 65535 pixels of half a byte, rounded up.
std::string Pixelmap(std::uint32_t type, std::uint32_t width, std::uint32_t height)
{
    return Binary(Chunk::PIXELMAP, Bytes({type}) + Halves({0, width, height, 0, 0}) + Name("p"));
}

std::string Actor(std::uint32_t type, std::uint32_t style = 0)
{
    return Binary(Chunk::ACTOR, Bytes({type, style}) + Name("a"));
}

TEST_F(BadFile, Models)
{
    // One face with corners 0, 0 and 1. With a single vertex the third corner is the first bad
    // one, hence corner=2 v=1; with none, corner 0 already fails.
    const std::string face = Binary(Chunk::FACES, Words({1}) + Halves({0, 0, 1, 0}) + Bytes({0}));
    const std::string list = Binary(Chunk::MATERIAL_INDEX, Words({0}));
    // OLD_VERTICES has no count, so its 12 * 65536 bytes are divided by 12. In 32 bits, 0xFFFFFFF8
    // plus the 8 bytes of a header wraps to 0, as do 0x80000000 entries of 2 bytes, so a check on
    // the wrapped result would let both through. In the stack messages, 21 is what is reported
    // when nothing is left on the stack.
    const Damage cases[] = {
        {models, vertex, "DatafileStack type mismatch, wanted 8, got 21"},
        {models, model + Binary(Chunk::FACE_MATERIAL), "DatafileStack type mismatch, wanted 5, got 8"},
        {models, Binary(Chunk::OLD_VERTICES) + Binary(Chunk::OLD_FACES),
         "DatafileStack type mismatch, wanted 5, got 21"},
        {models, Binary(Chunk::OLD_MODEL, Halves({0}) + Name("m")),
         "DatafileStack type mismatch, wanted 7, got 21"},
        {models, model + Binary(Chunk::VERTICES, Words({65536})), "Too many vertices: 65536"},
        {models, model + Binary(Chunk::FACES, Words({0xFFFFFFFF})), "Too many faces: 4294967295"},
        {models, Binary(Chunk::MATERIAL_INDEX, Words({0xFFFFFFFF})), "Too many material names: 4294967295"},
        {models, Binary(Chunk::OLD_MATERIAL_INDEX, std::string(65536, '\0')),
         "Too many material names: 65536"},
        {models, Header(Chunk::OLD_VERTICES, 12 * 65536), "Too many vertices: 65536"},
        {models, Header(Chunk::OLD_MATERIAL_INDEX, 0xF0000000) + "abc", "could not read material index"},
        {models, Header(Chunk::ANIM, 0xFFFFFFF8) + model, "Unexpected EOF in chunk"},
        {models, model + vertex + Binary(Chunk::VERTEX_UV, Words({2})), "Vertex UV: too many entries"},
        {models, model + vertex + face + end, "face references invalid vertex f=0 corner=2 v=1"},
        {models, model + face + end, "face references invalid vertex f=0 corner=0 v=0"},
        {models, model + face + list + Binary(Chunk::FACE_MATERIAL, Words({1, 1})), "block size mismatch"},
        {models, model + face + list + Binary(Chunk::FACE_MATERIAL, Words({3, 2})),
         "DfBlockReadBinary: block too long: 3"},
        {models, model + face + list + Binary(Chunk::FACE_MATERIAL, Words({0x80000000, 2})),
         "DfBlockReadBinary: block too long: 2147483648"},
        {models, model + list, "Unexpected EOF in object"},
    };
    ExpectRefused(binary_start, cases);
}

TEST_F(BadFile, Pixelmaps)
{
    const std::string dot = Pixelmap(KV_PMT_INDEX_8, 1, 1);
    const std::string pixel = Binary(Chunk::PIXELS, Words({1, 1}) + "x");
    // In 32 bits, 0x40000001 entries of 4 bytes wrap to 4 bytes, just what one RGBX_888 pixel
    // takes, so the wrapped product would pass. The 32767 by 65535 case claims nearly 2 GiB that
    // the file does not hold, and no such buffer may be asked for.
    const Damage cases[] = {
        {pixelmaps, Pixelmap(15, 1, 1) + pixel, "Unknown enum 15"},
        {pixelmaps, Pixelmap(KV_PMT_RGB_555, 16384, 1), "Pixelmap row too long: 32768 bytes"},
        {pixelmaps, Pixelmap(KV_PMT_INDEX_4, 65535, 1), "Pixelmap row too long: 32768 bytes"},
        {pixelmaps, Pixelmap(KV_PMT_INDEX_1, 7, 65535) + Binary(Chunk::PIXELS, Words({0, 1})) + end,
         "Pixelmap has too many rows of less than a byte: 65535"},
        {pixelmaps, Pixelmap(KV_PMT_RGB_555, 1, 1) + pixel, "block size mismatch"},
        {pixelmaps, Pixelmap(KV_PMT_INDEX_8, 1, 2) + pixel, "Pixelmap has too few pixels"},
        {pixelmaps, dot + end, "Pixelmap has no pixels"},
        {pixelmaps, dot + dot + Binary(Chunk::ADD_MAP) + pixel + end, "Pixelmap has no pixels"},
        {pixelmaps, dot + pixel + Binary(Chunk::ADD_MAP), "DatafileStack type mismatch, wanted 2, got 21"},
        {pixelmaps, dot + dot + pixel, "Unexpected EOF in object"},
        {pixelmaps,
         Pixelmap(KV_PMT_INDEX_8, 32767, 65535) + Binary(Chunk::PIXELS, Words({32767U * 65535, 1})),
         "Unexpected EOF in block"},
        {pixelmaps, Pixelmap(KV_PMT_RGBX_888, 1, 1) + Binary(Chunk::PIXELS, Words({0x40000001, 4, 0})),
         "Unexpected EOF in block"},
    };
    ExpectRefused(binary_start, cases);
}

TEST_F(BadFile, Actors)
{
    // A record and the chunk that attaches it. A camera refuses it for having a record of another
    // kind.
    const std::string plane = Binary(Chunk::PLANE, Singles({0, 0, 0, 0})) + Binary(Chunk::ACTOR_CLIP_PLANE);
    // In the last case nothing takes the open actors off the stack. The 1022 actors alone fit, as
    // the deepest tree that loads shows; the two transforms overflow it.
    const Damage cases[] = {
        {actors, Actor(8), "Unknown enum 8"},
        {actors, Actor(KV_ACTOR_NONE, 200), "Unknown enum 200"},
        {actors, Actor(KV_ACTOR_NONE) + Binary(Chunk::TRANSFORM_EULER, Bytes({3})), "Unknown enum 3"},
        {actors, Actor(KV_ACTOR_LIGHT) + Binary(Chunk::LIGHT, Bytes({7})), "Unknown enum 7"},
        {actors, Actor(KV_ACTOR_CAMERA) + Binary(Chunk::CAMERA, Bytes({2})), "Unknown enum 2"},
        {actors, Actor(KV_ACTOR_CAMERA) + plane, "PLANE does not belong to an actor of type 3"},
        {actors, Actor(KV_ACTOR_MODEL) + plane, "PLANE does not belong to an actor of type 1"},
        {actors, Actor(KV_ACTOR_NONE) + Binary(Chunk::ACTOR_TRANSFORM),
         "DatafileStack type mismatch, wanted 16, got 4"},
        {actors, Actor(KV_ACTOR_NONE) + Binary(Chunk::ACTOR_ADD_CHILD),
         "DatafileStack type mismatch, wanted 4, got 21"},
        {actors, Actor(KV_ACTOR_NONE) + Actor(KV_ACTOR_LIGHT), "Unexpected EOF in object"},
        {actors, Repeated(Actor(KV_ACTOR_NONE), 1022) + Repeated(Binary(Chunk::TRANSFORM_IDENTITY), 2),
         "DatafileStack Overflow"},
    };
    ExpectRefused(binary_start, cases);
}

TEST_F(BadFile, ARecordOnItsOwnIsNoDamageWhenItsEndFollows)
{
    const int blocks = heap.live_blocks;
    const std::string plane = Binary(Chunk::PLANE, Singles({0, 0, 0, 0})) + end;
    EXPECT_EQ(actors(Given(binary_start + plane)), 0U);
    // END drops a record that no actor took, without a report. The loader frees just the one actor
    // it counts, so equal blocks mean that both records went too.
    EXPECT_EQ(actors(Given(binary_start + plane + Actor(KV_ACTOR_NONE) + end + plane)), 1U);
    EXPECT_THAT(TakeReports(), IsEmpty());
    EXPECT_EQ(heap.live_blocks, blocks);
}

TEST_F(BadFile, TextLines)
{
    // The number after a chunk name counts the lines that follow it, here the struct line and the
    // name.
    const std::string named = "*OLD_MODEL_1 2\nstruct kv_old_model_1\nasciz NULL\n";
    const std::string indices = named + "*MATERIAL_INDEX 1\ncount 0\n*FACE_MATERIAL 2\n";
    // The five halves make a pixelmap of 2 by 2 pixels, so PIXELS needs 4 bytes. After 2 bytes at
    // address 0 the next line must start at 2, so the case with 3 is a mismatch.
    const std::string pixels = "*PIXELMAP 8\nstruct kv_pixelmap\nenum_8 KV_PMT_INDEX_8\n" +
                               Repeated("uint_16 2\n", 5) + "asciz NULL\n*PIXELS 3\n";
    // Messages are compared letter by letter, so spellings such as "identifer" must match the
    // loader's. A count of 4294967297, which would wrap to 1 in 32 bits, is reported as
    // 4294967295, the largest value that fits.
    const Damage cases[] = {
        {models, "MODEL 3\n", "Chunk ID not found"},
        {models, "*vertices 3\n", "Chunk ID not known: vertices"},
        {models, "*VERTICES 3\nnumber 1\n", "no element count for chunk"},
        {models, named + "*VERTICES 1\ncount 4294967297\n", "Too many vertices: 4294967295"},
        {models, "*MODEL 3\nrecord kv_model\n", "Unknown text identifer \"record\""},
        {actors, "*BOUNDS 3\nstruct kv_bounds\n", "Incorrect structure name \"kv_bounds\""},
        {models, "*MODEL 3\nstruct kv_model\nint_16 0\n", "Unknown member identifer \"int_16\""},
        {models, "*MODEL 3\nstruct kv_model\nuint_16 0\n", "Unexpected EOF in strructure"},
        {models, "*MODEL 3\nstruct kv_model\nuint_16 0\nasciz \"cut", "Unexpected EOF in line"},
        {materials, "*MATERIAL 14\nstruct kv_material\ncolour 255;128;0\n", "Incorrect colour"},
        {actors, "*BOUNDS 3\nstruct kv_bounds3\nvector3 1, 2, 3\n", "Incorrect vector"},
        {actors, "*ACTOR 4\nstruct kv_actor\nenum_8 kv_actor_none\n", "Unknown enum string: kv_actor_none"},
        {models, "*MATERIAL_INDEX 2\ncount 1\nlabel \"m\"\n", "no name"},
        {models, "*MATERIAL_INDEX 2\ncount 1\nname m\n", "no name string"},
        {models, indices + "size 2\n", "no block"},
        {models, indices + "block 0\nblock 0\n", "no size"},
        {models, indices + "block 0\nsize 4\n", "block size mismatch"},
        {models, indices + "block 1\nsize 2\n", "DfBlockReadText: block too long: 1"},
        {models, indices + "block 4294967295\nsize 2\n", "DfBlockReadText: block too long: 4294967295"},
        {pixelmaps, pixels + "block 4\nsize 1\n0: 0102\n3: 0304\n", "block address mismatch"},
        {pixelmaps, pixels + "block 4000000000\nsize 1\n0: 01020304\n", "block address mismatch"},
    };
    ExpectRefused(text_start, cases);
}

/// A text model whose lines hold numbers, chunk names, a string, a name and block data.
class TextCut : public FormatsTest {
protected:
    // The quad is a unit square: i & 1 gives x and i >> 1 gives y. The mode goes back to binary at
    // the end because Reloaded compares models by their binary copies.
    TextCut()
    {
        kv_material* paint = KvMaterialAdd(KvMaterialAllocate("paint"));
        kv_model* quad = KvModelAllocate("quad", 4, 2);
        for (int i = 0; i < 4; ++i) {
            quad->vertices[i].p = {(i & 1) * KV_ONE, (i >> 1) * KV_ONE, 0};
            quad->vertices[i].map = {(i & 1) * KV_ONE, (i >> 1) * 3 * KV_ONE / 256}; // 0.0117188 in text
        }
        quad->faces[0] = {.vertices = {0, 1, 3}, .material = paint, .smoothing = 1};
        quad->faces[1] = {.vertices = {0, 3, 2}, .material = paint, .smoothing = 1, .flags = 17};
        DfWriteModeSet(DF_FORM_TEXT);
        KvModelSave(Path(), quad);
        file = Saved();
        DfWriteModeSet(DF_FORM_BINARY);
    }

    /// The models that `bytes` holds, saved in the binary form, or nothing when the file is refused.
    std::optional<std::string> Reloaded(const std::string& bytes)
    {
        kv_model* loaded[2];
        const std::uint32_t count = KvModelLoadMany(Given(bytes), loaded, std::size(loaded));
        // The reports are taken before the save, so that they tell of the load alone.
        const bool refused = !TakeReports().empty();
        const std::string copy = directory.Path("copy");
        KvModelSaveMany(copy.c_str(), loaded, count);
        for (kv_model* each : std::span(loaded, count))
            KvModelFree(each);
        return refused ? std::nullopt : std::optional(ReadFile(copy));
    }

    std::string file;
};

TEST_F(TextCut, InsideTheLastNumberIsRefused)
{
    // Four characters more leave 0.01, a number that parses but is wrong. Only the missing line
    // end shows the cut.
    const std::size_t number = file.rfind("0.0117188");
    ASSERT_NE(number, std::string::npos);
    EXPECT_EQ(KvModelLoad(Given(file.substr(0, number + 4))), nullptr);
    EXPECT_THAT(TakeReports(), ElementsAre("Failure: Unexpected EOF in line"));
}

TEST_F(TextCut, AnywhereIsRefusedOrLoadsWhatWholeLinesWould)
{
    std::map<std::size_t, std::optional<std::string>> whole_lines;
    // Many cuts share a line, so each prefix of whole lines is loaded once. The references stay
    // valid while the map grows, as std::map does not move its elements.
    const auto up_to = [&](std::size_t length) -> const std::optional<std::string>& {
        if (!whole_lines.contains(length))
            whole_lines[length] = Reloaded(file.substr(0, length));
        return whole_lines[length];
    };
    for (std::size_t length = 0; length < file.size(); ++length) {
        // In the first line rfind gives npos, and adding 1 turns that into 0, the start of the
        // file.
        const std::size_t line_start = file.substr(0, length).rfind('\n') + 1;
        const std::size_t line_end = file.find('\n', length) + 1;
        // A cut may load as if the broken line were absent or complete, but not as something in
        // between, such as a shortened number.
        EXPECT_THAT(Reloaded(file.substr(0, length)),
                    testing::AnyOf(std::nullopt, up_to(line_start), up_to(line_end)))
            << "cut at " << length;
    }

    // Without its last line end, or with only the CR of it, the file is whole.
    ASSERT_TRUE(up_to(file.size()));
    EXPECT_EQ(Reloaded(file.substr(0, file.size() - 2)), up_to(file.size()));
    EXPECT_EQ(Reloaded(file.substr(0, file.size() - 1)), up_to(file.size()));
}

/// Each kind of object, with every chunk that it can have, saved twice over in one file.
class WholeFiles : public EitherFormTest {
protected:
    struct File {
        Loader load;
        std::string bytes;
    };

    // Later objects refer to earlier ones: the material to the texture, the triangle to the
    // material and the root to the triangle.
    WholeFiles()
    {
        kv_pixelmap* texture = NamedPixelmap("texture", KV_PMT_INDEX_4, 5, 2);
        texture->map = NamedPixelmap("palette", KV_PMT_RGB_888, 1, 12);
        Add(pixelmaps, KvPixelmapSaveMany, texture);

        kv_material* material = KvMaterialAllocate("material");
        material->colour_map = texture;
        Add(materials, KvMaterialSaveMany, material);

        kv_model* triangle = Triangle("triangle", material);
        triangle->pivot[0] = triangle->vertices[0].map[0] = KV_ONE;
        Add(models, KvModelSaveMany, triangle);

        kv_actor* root = KvActorAllocate(KV_ACTOR_MODEL, nullptr);
        root->identifier = "root";
        root->model = triangle;
        KvActorAdd(root, KvActorAllocate(KV_ACTOR_LIGHT, nullptr));
        Add(actors, KvActorSaveMany, root);
    }

    std::vector<File> files;

private:
    template <typename Object>
    void Add(Loader load, std::uint32_t (*save)(const char*, const Object* const*, std::uint16_t),
             Object* object)
    {
        // Saving one object twice makes all that follows the file's first chunk two equal halves,
        // which the cut test needs to find the second object.
        const Object* twice[] = {object, object};
        save(Path(), twice, 2);
        files.push_back({load, GetParam() == DF_FORM_TEXT ? SavedLines() : Saved()});
    }
};

INSTANTIATE_TEST_SUITE_P(, WholeFiles, both_forms, FormName);

/// Where each chunk starts, and where the file ends.
std::set<std::size_t> ChunkBoundaries(const std::string& file)
{
    std::set<std::size_t> boundaries;
    // The insert comes after each step, so 0 is not in the set and the first boundary is the end
    // of FILE_INFO. A binary step is 8 bytes of id and length plus the lowest byte of the
    // big-endian length, so a body of 8 bytes moves on by 16. In text the last search finds
    // nothing, and the minimum turns that into the file size.
    for (std::size_t place = 0; place < file.size(); boundaries.insert(place)) {
        if (file[0] == '*')
            place = std::min(file.find("\n*", place), file.size() - 1) + 1;
        else // No chunk here has 256 bytes.
            place += 8 + static_cast<std::uint8_t>(file[place + 7]);
    }
    return boundaries;
}

TEST_P(WholeFiles, ACutInsideAChunkIsRefusedAndTheObjectsBeforeItAreKept)
{
    const int blocks = heap.live_blocks;
    for (const File& file : files) {
        const std::set<std::size_t> boundaries = ChunkBoundaries(file.bytes);
        // The objects are equally long, so the second starts midway between the end of FILE_INFO
        // and the end of the file: with 16 and 116 that is 66. Cuts start one byte later, so the
        // first object stays whole.
        const std::size_t second_object = (*boundaries.begin() + file.bytes.size()) / 2;
        for (std::size_t length = second_object + 1; length < file.bytes.size(); ++length) {
            // The last line of a text file needs no line end, so a cut in the last line of a chunk need not
            // show.
            const std::size_t rest_of_line =
                GetParam() == DF_FORM_TEXT ? file.bytes.find('\n', length - 1) + 1 : length;
            const bool between_chunks = boundaries.contains(rest_of_line);

            const std::uint32_t count = file.load(Given(file.bytes.substr(0, length)));
            const std::size_t failures = TakeReports().size();
            // A cut between chunks can still fall inside the second object and fail; without a
            // failure both objects must be there.
            if (between_chunks && failures == 0)
                ASSERT_EQ(count, 2U) << "cut at " << length;
            else
                ASSERT_EQ(std::pair(count, failures), std::pair(1U, std::size_t{1})) << "cut at " << length;
            ASSERT_EQ(heap.live_blocks, blocks) << "cut at " << length;
        }
    }
}

TEST_P(WholeFiles, TheLastEndMayBeMissing)
{
    // The set ends with the file size, so the element before it is the start of the last chunk,
    // the END of the second object.
    for (const File& file : files)
        EXPECT_EQ(file.load(Given(file.bytes.substr(0, *std::next(ChunkBoundaries(file.bytes).rbegin())))),
                  2U);
}

TEST_P(WholeFiles, AnyAllocationMayFail)
{
    const int blocks = heap.live_blocks;
    for (const File& file : files) {
        Given(file.bytes);
        // Each round lets the heap grant one more allocation before it refuses. A failed load must
        // free what it took, give fewer than two objects and report once. If refuse_after is still
        // not negative, the load finished without meeting the refusal, and the loop ends.
        for (int successes = 0;; ++successes) {
            heap.refuse_after = successes;
            const std::uint32_t count = file.load(Path());
            ASSERT_EQ(heap.live_blocks, blocks) << successes;
            if (heap.refuse_after >= 0)
                break;
            ASSERT_LT(count, 2U) << successes;
            ASSERT_THAT(TakeReports(), ElementsAre("Failure: out of memory")) << successes;
        }
    }
}

} // namespace
} // namespace kv::test
