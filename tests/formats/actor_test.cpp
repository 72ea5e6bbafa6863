/*
 * Checks that trees of actors keep their shape and content through a save and a load. One test
 * spells out the binary file byte by byte; the round trips run in both forms and compare what the
 * loader builds with what was saved. Scene supplies a tree with records, a model and a material,
 * and Named the bare actors. The last tests pin the defaults for what a file leaves out and the
 * depth at which saver and loader stop.
 */
#include "tests/formats/formats_test.h"

#include <tuple>

namespace kv::test {
namespace {

using ActorFile = FormatsTest;
using ActorRoundTrip = EitherFormTest;
INSTANTIATE_TEST_SUITE_P(, ActorRoundTrip, both_forms, FormName);

constexpr kv_vector3 one_two_three{KvScalar(1), KvScalar(2), KvScalar(3)};
constexpr kv_vector3 four_five_six{KvScalar(4), KvScalar(5), KvScalar(6)};

// An actor with the identity transform is saved without a transform chunk, so the expected bytes
// go straight on to its material or record.
kv_actor* Named(const char* name, std::uint8_t type = KV_ACTOR_NONE, void* record = nullptr)
{
    kv_actor* actor = KvActorAllocate(type, record);
    actor->identifier = name;
    actor->transform.type = KV_TRANSFORM_IDENTITY;
    return actor;
}

template <typename Record>
const Record& RecordOf(kv_actor* root, const char* path)
{
    return *static_cast<const Record*>(KvActorSearch(root, path)->type_record);
}

/// A root with one child of each type that has a record.
class Scene {
public:
    // KvActorAdd puts a child at the front of the list, so these calls leave light first and plane
    // last.
    Scene()
    {
        KvActorAdd(root, Named("plane", KV_ACTOR_CLIP_PLANE, &plane));
        KvActorAdd(root, Named("box", KV_ACTOR_BOUNDS_CORRECT, &box));
        KvActorAdd(root, Named("camera", KV_ACTOR_CAMERA, &camera));
        KvActorAdd(root, Named("light", KV_ACTOR_LIGHT, &light));
        root->render_style = KV_RSTYLE_EDGES;
        root->model = KvModelAdd(Triangle("tri"));
        root->material = KvMaterialAdd(KvMaterialAllocate("paint"));
    }

    kv_light light{
        "sun", KV_LIGHT_VIEW | KV_LIGHT_DIRECT, 0x010203, KvScalar(1), KvScalar(2), KvScalar(3), 0x4000,
        0x2000};
    // The last two values, width and height, are not in the file and load as 0.
    kv_camera camera{"eye",       KV_CAMERA_PARALLEL, 0x1000, KvScalar(1),
                     KvScalar(2), KvScalar(3),        KV_ONE, KV_ONE};
    kv_bounds3 box{one_two_three, four_five_six};
    kv_plane plane{{KvScalar(1), KvScalar(2), KvScalar(3), KvScalar(4)}};
    kv_actor* root = Named("root", KV_ACTOR_MODEL);
};

TEST_F(ActorFile, BinaryBytesOfATree)
{
    const Scene scene;
    EXPECT_EQ(KvActorSave(Path(), scene.root), 1U);

    // A child is its actor chunk, its record, the chunk that attaches the record, and 42, which
    // hangs the child on its parent.
    const auto child = [](std::uint32_t type, const char* name, const std::string& record,
                          std::uint32_t attaching) {
        return Binary(35, Bytes({type, 0}) + Name(name)) + record + Binary(attaching) + Binary(42);
    };
    // The colour 0x010203 becomes the bytes 1, 2, 3. The inner cone 0x2000 goes before the outer
    // 0x4000, the reverse of their order in kv_light.
    const std::string light =
        Bytes({5, 1, 2, 3}) + Singles({1, 2, 3}) + Halves({0x2000, 0x4000}) + Name("sun");
    const std::string camera = Bytes({0}) + Halves({0x1000}) + Singles({1, 2, 3}) + Name("eye");
    EXPECT_EQ(Saved(), Binary(18, Words({1, 2})) + Binary(35, Bytes({1, 3}) + Name("root")) +
                           Binary(38, Name("paint")) + Binary(36, Name("tri")) +
                           child(2, "light", Binary(51, light), 39) +
                           child(3, "camera", Binary(52, camera), 40) +
                           child(6, "box", Binary(50, Singles({1, 2, 3, 4, 5, 6})), 41) +
                           child(7, "plane", Binary(56, Singles({1, 2, 3, 4})), 55) + Binary(0));
}

TEST_P(ActorRoundTrip, KeepsTheTreeWithItsChildrenReversedAndOwnsItsRecords)
{
    const Scene scene;
    KvActorSave(Path(), scene.root);
    // Taken between save and load, so that the last check measures just what the load allocated.
    // Model and material come from the registry, so their pointers stay the same.
    const std::size_t memory = MemoryInUse();
    kv_actor* root = KvActorLoad(Path());
    ASSERT_TRUE(root);

    EXPECT_EQ(std::tie(root->type, root->render_style, root->model, root->material),
              std::tuple(KV_ACTOR_MODEL, KV_RSTYLE_EDGES, scene.root->model, scene.root->material));
    std::string order;
    for (const kv_actor* child = root->children; child; child = child->next)
        order += child->identifier + " "s;
    // The file holds light, camera, box, plane; the loader puts each at the front, so the last one
    // read comes out first.
    EXPECT_EQ(order, "plane box camera light ");

    const auto& light = RecordOf<kv_light>(root, "light");
    EXPECT_STREQ(light.identifier, "sun");
    EXPECT_EQ(std::tie(light.type, light.colour, light.attenuation_q, light.cone_outer, light.cone_inner),
              std::tuple(5, 0x010203U, KvScalar(3), 0x4000, 0x2000));
    const auto& camera = RecordOf<kv_camera>(root, "camera");
    EXPECT_EQ(std::tie(camera.type, camera.field_of_view, camera.aspect, camera.width, camera.height),
              std::tuple(KV_CAMERA_PARALLEL, 0x1000, KvScalar(3), 0, 0));
    EXPECT_EQ(RecordOf<kv_bounds3>(root, "box"), scene.box);
    EXPECT_EQ(RecordOf<kv_plane>(root, "plane").eqn, scene.plane.eqn);

    KvActorFree(root);
    EXPECT_EQ(MemoryInUse(), memory);
}

TEST_P(ActorRoundTrip, KeepsEveryKindOfTransform)
{
    // A matrix goes out row by row. The Euler order goes first, as one byte, then three angles of
    // two bytes.
    const struct {
        kv_transform transform;
        std::string chunk;
    } cases[] = {
        {{KV_TRANSFORM_MATRIX34, {.mat = {{one_two_three, {}, {}, four_five_six}}}},
         Binary(43, Singles({1, 2, 3, 0, 0, 0, 0, 0, 0, 4, 5, 6}))},
        {{KV_TRANSFORM_MATRIX34_LP, {.mat = {{{}, one_two_three, four_five_six, {}}}}},
         Binary(44, Singles({0, 0, 0, 1, 2, 3, 4, 5, 6, 0, 0, 0}))},
        {{KV_TRANSFORM_QUAT, {.quat = {.q = {KV_ONE, KV_ONE / 2, KV_ONE / 4, -KV_ONE}, .t = four_five_six}}},
         Binary(45, Singles({1, 0.5, 0.25, -1, 4, 5, 6}))},
        {{KV_TRANSFORM_EULER, {.euler = {.e = {0x2000, 0x4000, 0xC000, KV_EULER_ZYZ_R}, .t = four_five_six}}},
         Binary(46, Bytes({30}) + Halves({0x2000, 0x4000, 0xC000}) + Singles({4, 5, 6}))},
        {{KV_TRANSFORM_LOOK_UP,
          {.look_up = {.look = one_two_three, .up = {0, KV_ONE, 0}, .t = four_five_six}}},
         Binary(47, Singles({1, 2, 3, 0, 1, 0, 4, 5, 6}))},
        {{KV_TRANSFORM_TRANSLATION, {.translate = {.t = four_five_six}}}, Binary(48, Singles({4, 5, 6}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transform.type);
        kv_actor* actor = Named("a");
        actor->transform = c.transform;
        KvActorSave(Path(), actor);
        const kv_actor* loaded = KvActorLoad(Path());
        ASSERT_TRUE(loaded);

        // Saving the loaded actor in binary lets one table of bytes serve both forms. The mode
        // must then go back, or the next case would not be saved in the form under test.
        DfWriteModeSet(DF_FORM_BINARY);
        KvActorSave(Path(), loaded);
        DfWriteModeSet(GetParam());
        EXPECT_THAT(Saved(), testing::EndsWith(Name("a") + c.chunk + Binary(37) + Binary(0)));
    }
}

TEST_F(ActorFile, WhatAFileLeavesOutGetsItsDefault)
{
    // A camera without a CAMERA chunk still gets a record, and an unregistered model name gives a
    // null model but does not stop the load.
    const kv_actor* actor =
        KvActorLoad(Given(binary_start + Binary(Chunk::ACTOR, Bytes({KV_ACTOR_CAMERA, 0}) + Name("c")) +
                          Binary(Chunk::ACTOR_MODEL, Name("not registered"))));
    ASSERT_TRUE(actor);
    EXPECT_EQ(actor->transform.type, KV_TRANSFORM_IDENTITY);
    EXPECT_EQ(actor->model, nullptr);
    EXPECT_EQ(static_cast<kv_camera*>(actor->type_record)->field_of_view, 8190);
}

TEST_F(ActorFile, TheDeepestTreeThatSavesLoadsWithItsDepths)
{
    // The root is level 1 and the loop adds levels 2 to 1021, so the leaves are level 1022, at
    // depth 1021 under a parent at depth 1020.
    constexpr int levels = deepest;
    constexpr int leaves = 20'000;
    kv_actor* root = Named("root");
    kv_actor* parent = root;
    for (int level = 2; level < levels; ++level)
        parent = KvActorAdd(parent, Named("link"));
    for (int i = 0; i < leaves; ++i)
        KvActorAdd(parent, KvActorAllocate(KV_ACTOR_LIGHT, nullptr));
    ASSERT_EQ(KvActorSave(Path(), root), 1U);

    const kv_actor* leaf = KvActorLoad(Path());
    ASSERT_TRUE(leaf);
    while (leaf->children)
        leaf = leaf->children;
    int count = 0;
    for (; leaf; leaf = leaf->next)
        count += leaf->depth == levels - 1 && leaf->parent->depth == levels - 2;
    EXPECT_EQ(count, leaves);

    KvActorAdd(parent->children, Named("too deep"));
    EXPECT_EQ(KvActorSave(Path(), root), 0U);
    EXPECT_THAT(TakeReports(), ElementsAre("Failure: Cannot save a tree of more than 1022 levels"));
}

TEST_F(ActorFile, TheDeepestTreeThatLoadsIsTheDeepestThatSaves)
{
    // The chain is spelt out as bytes because the saver would refuse to write a tree of 1023
    // levels.
    ExpectTheDeepestThatLoadsSaves(ActorChain, KvActorLoad, KvActorSave,
                                   "Failure: Cannot load a tree of more than 1022 levels");
}

} // namespace
} // namespace kv::test
