/*
 * Saves models and loads them back, and also loads hand-made files in the older layouts. A file
 * holds only the names of a model's materials and an index for each face, so a load looks the
 * names up in the registry or through the find hook. For that reason most tests register materials
 * first, and a face whose material is not found ends with a null pointer. The expected files are
 * built from literal chunks, and the ModelRoundTrip tests run once in each form.
 */
#include "tests/formats/formats_test.h"

#include <span>
#include <vector>

namespace kv::test {
namespace {

using ModelFile = FormatsTest;
using ModelRoundTrip = EitherFormTest;
INSTANTIATE_TEST_SUITE_P(, ModelRoundTrip, both_forms, FormName);

TEST_F(ModelFile, BinaryBytes)
{
    EXPECT_EQ(KvModelSave(Path(), Triangle("tri", KvMaterialAllocate("m"))), 1U);
    // Each length counts all that follows it in the chunk: the model has 2 bytes of flags and 4 of
    // "tri" with its ending zero, and the vertices have a count of 4 bytes and 3 * 12 of floats.
    // The face's material index is 1 because these indices count from 1 and leave 0 for no
    // material.
    EXPECT_EQ(Saved(), Words({18, 8, 0xFACE, 2}) +                                        //
                           Words({54, 6}) + Halves({0}) + Name("tri") +                   //
                           Words({23, 40, 3}) + Singles({1, -0.5, 0, 0, 2, 0, 0, 0, 0}) + //
                           Words({53, 13, 1}) + Halves({0, 1, 2, 1}) + Bytes({0}) +       //
                           Words({22, 6, 1}) + Name("m") +                                //
                           Words({26, 10, 1, 2}) + Halves({1}) +                          //
                           Words({0, 0}));
}

TEST_F(ModelFile, TextLines)
{
    DfWriteModeSet(DF_FORM_TEXT);
    EXPECT_EQ(KvModelSave(Path(), Triangle("tri", KvMaterialAllocate("m"))), 1U);
    // Here the lengths are lines: VERTICES has its count line and three records of four lines,
    // which makes 13, and FACES has 1 + 6.
    EXPECT_EQ(SavedLines(), R"(*FILE_INFO        3
  struct    file_info
    enum_32   FILE_TYPE_MODEL                          # type
    uint_32   2                                        # version
*MODEL            3
  struct    kv_model
    uint_16   0                                        # flags
    asciz     "tri"                                    # identifier
*VERTICES         13
 count 3
  struct    kv_vertex
    scalar    1                                        # p.v[X]
    scalar    -0.5                                     # p.v[Y]
    scalar    0                                        # p.v[Z]
  struct    kv_vertex
    scalar    0                                        # p.v[X]
    scalar    2                                        # p.v[Y]
    scalar    0                                        # p.v[Z]
  struct    kv_vertex
    scalar    0                                        # p.v[X]
    scalar    0                                        # p.v[Y]
    scalar    0                                        # p.v[Z]
*FACES            7
 count 1
  struct    kv_face
    uint_16   0                                        # vertices[0]
    uint_16   1                                        # vertices[1]
    uint_16   2                                        # vertices[2]
    uint_16   1                                        # smoothing
    uint_8    0                                        # flags
*MATERIAL_INDEX   2
 count 1
  name "m"
*FACE_MATERIAL    3
  block 1
  size 2
    00000000: 0001
*END              0
)");
}

TEST_P(ModelRoundTrip, KeepsTheMeshAndFindsItsMaterials)
{
    kv_material* const red = KvMaterialAdd(KvMaterialAllocate("red"));
    kv_material* const blue = KvMaterialAdd(KvMaterialAllocate("blue"));
    kv_model* model = KvModelAllocate("quad", 4, 5);
    // Only the first of these flags comes back from the file.
    model->flags = KV_MODF_DONT_WELD | KV_MODF_RENDER_CALLBACK | KV_MODF_NO_PREPARE;
    model->vertices[3] = {.p = {KvScalar(-100.25), KV_ONE, KvScalar(0.125)}, .map = {0, KvScalar(0.75)}};
    model->faces[0] = {.vertices = {3, 1, 2}, .material = blue, .smoothing = 0x8001, .flags = 5};
    model->faces[2].material = red;
    model->faces[3].material = blue;
    // Its name is saved like the others, but the lookup at load finds nothing, so the face ends as
    // null, like face 1, which has no material.
    model->faces[4].material = KvMaterialAllocate("not registered");
    KvModelSave(Path(), model);

    const kv_model* loaded = KvModelLoad(Path());
    ASSERT_TRUE(loaded);
    EXPECT_STREQ(loaded->identifier, "quad");
    EXPECT_EQ(loaded->flags, KV_MODF_DONT_WELD);
    ASSERT_EQ(loaded->nvertices, 4);
    EXPECT_EQ(loaded->vertices[3].p, model->vertices[3].p);
    EXPECT_EQ(loaded->vertices[3].map, model->vertices[3].map);
    EXPECT_THAT(loaded->faces[0].vertices, ElementsAre(3, 1, 2));
    EXPECT_EQ(loaded->faces[0].smoothing, 0x8001);
    EXPECT_EQ(loaded->faces[0].flags, 5);
    // This face was left as KvModelAllocate made it, and it loads with all 16 smoothing bits set.
    EXPECT_EQ(loaded->faces[1].smoothing, 0xFFFF);

    std::vector<kv_material*> materials;
    for (const kv_face& face : std::span(loaded->faces, loaded->nfaces))
        materials.push_back(face.material);
    // Blue is used before red and again after it, so an index that did not follow the saved list
    // would mix them up.
    EXPECT_THAT(materials, ElementsAre(blue, nullptr, red, blue, nullptr));
}

TEST_P(ModelRoundTrip, PivotIsSubtractedOnceWheneverTheModelWasSaved)
{
    const struct {
        bool prepared;
        std::uint16_t flags;
    } cases[] = {{false, 0}, {true, 0}, {true, KV_MODF_KEEP_ORIGINAL}};
    for (const auto& c : cases) {
        kv_model* model = Triangle("tri");
        // The triangle spans 0 to 1 in x. With the pivot subtracted once it spans -1 to 0; twice
        // would give -2 to -1, and not at all 0 to 1.
        model->pivot = {KV_ONE, 0, 0};
        model->flags = c.flags;
        if (c.prepared)
            KvModelPrepare(model, KV_MODEL_PREP_ALL);
        KvModelSave(Path(), model);

        kv_model* loaded = KvModelLoad(Path());
        // The bounds are checked only after this call, which prepares the loaded model whatever
        // was done to the saved one.
        KvModelPrepare(loaded, KV_MODEL_PREP_ALL);
        EXPECT_EQ(loaded->bounds.min[0], -KV_ONE) << c.prepared << c.flags;
        EXPECT_EQ(loaded->bounds.max[0], 0) << c.prepared << c.flags;
    }
}

TEST_P(ModelRoundTrip, ANullArraySavesTheRegistryOldestFirstAndALoadStopsAtMax)
{
    // The registry has no models yet, so none are counted, but a file is still written.
    EXPECT_EQ(KvModelSaveMany(Path(), nullptr, 0), 0U);
    EXPECT_THAT(Saved(), testing::Not(IsEmpty()));

    for (const char* name : {"first", "second", "third"})
        KvModelAdd(Triangle(name));
    EXPECT_EQ(KvModelSaveMany(Path(), nullptr, 0), 3U);

    // There is room for one more than the file holds, so this load ends at the end of the file and
    // not at the maximum.
    kv_model* models[4] = {};
    EXPECT_EQ(KvModelLoadMany(Path(), models, 4), 3U);
    EXPECT_STREQ(models[2]->identifier, "third");

    // What follows the last wanted model is not looked at.
    EXPECT_EQ(KvModelLoadMany(Given(Saved() + "damage"), models, 3), 3U);
    EXPECT_STREQ(models[0]->identifier, "first");
}

TEST_P(ModelRoundTrip, LongNamesAreCutAlikeAndKeepTheReaderInStep)
{
    const std::string name(40'000, 'n');
    KvMaterialSave(Path(), KvMaterialAllocate(name.c_str()));
    // Registers the material under its cut name, which the model's load below has to look up.
    kv_material* material = KvMaterialAdd(KvMaterialLoad(Path()));
    EXPECT_EQ(material->identifier, name.substr(0, 255));

    KvModelSave(Path(), Triangle(name.c_str(), KvMaterialAllocate(name.c_str())));
    const kv_model* model = KvModelLoad(Path());
    ASSERT_TRUE(model);
    // Holds only if the name in the model was cut to the same 255 characters as the one in the
    // material's file.
    EXPECT_EQ(model->faces[0].material, material);
}

TEST_P(ModelRoundTrip, AFindHookMayLoadAndSaveInMidLoad)
{
    // With two materials the outer load has to go on after the first hook call has used other
    // files.
    kv_model* model = KvModelAllocate("pair", 1, 2);
    for (int i = 0; i < 2; ++i) {
        model->faces[i].material = KvMaterialAllocate(i == 0 ? "one" : "two");
        KvMaterialSave(directory.Path(model->faces[i].material->identifier).c_str(),
                       model->faces[i].material);
    }
    KvModelSave(Path(), model);

    // A lambda that becomes a plain function pointer cannot capture, so the hook reaches the
    // directory through a static. It is set again in each run because each has a fixture of its
    // own.
    static const TemporaryDirectory* folder;
    folder = &directory;
    // The materials were never registered, so both names come to the hook. It writes one file and
    // reads another while the model is still loading, and state shared between open files would be
    // spoilt by that.
    KvMaterialFindHookSet([](const char* name) -> void* {
        KvPixelmapSave(folder->Path("uses scratch").c_str(), NamedPixelmap(name, KV_PMT_RGB_555));
        return KvMaterialLoad(folder->Path(name).c_str());
    });
    const kv_model* loaded = KvModelLoad(Path());
    ASSERT_TRUE(loaded);
    EXPECT_STREQ(loaded->faces[0].material->identifier, "one");
    EXPECT_STREQ(loaded->faces[1].material->identifier, "two");
}

TEST_F(ModelFile, TheLargestModelListsItsMaterialsInOrderOfFirstUse)
{
    // The largest number that 16 bits hold, so the last vertex index is 65534 and the last
    // material index, counted from 1, is 65535.
    constexpr int count = 65535;
    // Both vectors have their full size from the start, because the model points into the
    // materials and they point into the names; growth would move them.
    std::vector<kv_material> materials(count);
    std::vector<std::string> names(count);
    kv_model* model = KvModelAllocate("large", count, count);
    std::string list = Words({count});
    for (int i = 0; i < count; ++i) {
        // 7919 is prime to the count, so this uses every material once, in no order of address.
        kv_material& material = materials[i * 7919 % count];
        names[i] = std::to_string(i);
        material.identifier = names[i].c_str();
        // Follows the faces, not the addresses: face 9 uses materials[5736], as 9 * 7919 is 71271
        // and 65535 comes off, yet its name is the tenth in the list.
        list += Name(names[i]);
        model->faces[i] = {.vertices = {0, 1, count - 1}, .material = &material};
    }
    KvModelSave(Path(), model);
    EXPECT_NE(Saved().find(Binary(Chunk::MATERIAL_INDEX, list)), std::string::npos);

    // Only the last name is registered, so the face before it must get null, and an index wrong by
    // one would show.
    kv_material* last = KvMaterialAdd(KvMaterialAllocate(names.back().c_str()));
    const kv_model* loaded = KvModelLoad(Path());
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->nfaces, count);
    EXPECT_EQ(loaded->faces[count - 2].material, nullptr);
    EXPECT_EQ(loaded->faces[count - 1].material, last);
}

TEST_F(ModelFile, FacesHaveNoMaterialWhenTheirIndicesAreAbsentOrBeyondTheList)
{
    KvMaterialAdd(KvMaterialAllocate("m"));
    // Has no END chunk yet, so that the loop can put a FACE_MATERIAL chunk in the same model.
    const std::string start = binary_start + Binary(Chunk::OLD_MODEL_1, Name("tri")) +
                              Binary(Chunk::VERTICES, Words({1}) + Singles({0, 0, 0})) +
                              Binary(Chunk::FACES, Words({1}) + Halves({0, 0, 0, 1}) + Bytes({0})) +
                              Binary(Chunk::MATERIAL_INDEX, Words({1}) + Name("m"));
    // The first file has no indices. The second has index 2 for a list of one name.
    for (const std::string& indices : {""s, Binary(Chunk::FACE_MATERIAL, Words({1, 2}) + Halves({2}))}) {
        const kv_model* model = KvModelLoad(Given(start + indices + Binary(Chunk::END)));
        ASSERT_TRUE(model);
        EXPECT_EQ(model->faces[0].material, nullptr);
    }
}

TEST_F(ModelFile, OldSmoothingNumbersBecomeBits)
{
    std::string faces = Words({4});
    // The group number n becomes bit (n - 1) % 16, so 16 gives 0x8000 and 17 comes round to
    // 0x0001. Number 0 stands for all bits. The 3 is the flags byte.
    for (const std::uint32_t number : {0, 1, 16, 17})
        faces += Halves({0, 0, 0}) + Bytes({number, 3});
    const kv_model* model = KvModelLoad(Given(binary_start + Binary(Chunk::OLD_MODEL_1, Name("old")) +
                                              Binary(Chunk::VERTICES, Words({1}) + Singles({0, 0, 0})) +
                                              Binary(Chunk::OLD_FACES_1, faces)));
    ASSERT_TRUE(model);
    const kv_face* face = model->faces;
    // The inner parentheses keep the commas between the braces from splitting the macro's
    // argument.
    EXPECT_THAT((std::array{face[0].smoothing, face[1].smoothing, face[2].smoothing, face[3].smoothing}),
                ElementsAre(0xFFFF, 0x0001, 0x8000, 0x0001));
    EXPECT_EQ(face[3].flags, 3);
}

TEST_F(ModelFile, TheOldestLayoutLoadsDespiteBytesAfterItsRecords)
{
    kv_material* second = KvMaterialAdd(KvMaterialAllocate("second"));
    // Taken after the material is registered, so that it counts in both totals.
    const std::size_t memory = MemoryInUse();
    // The MODEL chunk comes last here, after the arrays that belong to it. Vertices are records of
    // 20 bytes and faces of 12, and the bytes left over after the last whole record are ignored,
    // as is the name without its ending zero.
    kv_model* model = KvModelLoad(
        Given(binary_start + Binary(Chunk::OLD_MATERIAL_INDEX, Name("first") + Name("second") + "unended") +
              Binary(Chunk::OLD_VERTICES_UV, Singles({0, 0, 0, 0, 0, 1, 2, 3, 0.25, 0.5}) + "odd") +
              Binary(Chunk::OLD_FACES,
                     Halves({1, 0, 1, 1}) + Words({0x070002}) + Halves({0, 0, 0, 2}) + Words({0}) + "x") +
              Binary(Chunk::OLD_MODEL, Halves({0x61}) + Name("oldest")) + Binary(Chunk::END)));
    ASSERT_TRUE(model);
    EXPECT_STREQ(model->identifier, "oldest");
    // Of the saved 0x61 only the lowest bit is kept.
    EXPECT_EQ(model->flags, 1);
    ASSERT_EQ(model->nvertices, 2);
    EXPECT_EQ(model->vertices[1].p, (kv_vector3{KV_ONE, 2 * KV_ONE, 3 * KV_ONE}));
    EXPECT_EQ(model->vertices[1].map, (kv_vector2{KV_ONE / 4, KV_ONE / 2}));
    ASSERT_EQ(model->nfaces, 2);
    EXPECT_THAT(model->faces[0].vertices, ElementsAre(1, 0, 1));
    // In this layout the index counts from 0, so 1 is the second name.
    EXPECT_EQ(model->faces[0].material, second);
    EXPECT_EQ(model->faces[0].smoothing, 2);
    EXPECT_EQ(model->faces[0].flags, 7);
    // Index 2 would be the third name, but the unended one is not in the list.
    EXPECT_EQ(model->faces[1].material, nullptr);
    EXPECT_EQ(model->faces[1].smoothing, 0xFFFF);

    KvModelFree(model);
    // Equal totals show that freeing the model also releases its arrays, and that the load left
    // none of its own lists behind.
    EXPECT_EQ(MemoryInUse(), memory);
}

} // namespace
} // namespace kv::test
