/*
 * Checks the actor tree: path search, depths, freeing, transforms between actors, relinking,
 * camera projection and bounds. The Actors fixture gives each test a named root, and its helpers
 * hang actors below it, placed by a plain translation where a place matters. Expected places are
 * worked out by hand in fixed point and compared exactly. Two tests build very deep trees, where a
 * stack frame for each level could exhaust the stack.
 */
#include "core/math/vector.h"
#include "tests/support/library_test.h"

namespace kv::test {
namespace {

using testing::ElementsAre;

constexpr kv_scalar one = KV_ONE;

class Actors : public LibraryTest {
protected:
    static kv_actor* Add(kv_actor* parent, const char* name, std::uint8_t type = KV_ACTOR_NONE)
    {
        kv_actor* actor = KvActorAllocate(type, nullptr);
        actor->identifier = name;
        return parent ? KvActorAdd(parent, actor) : actor;
    }

    static kv_actor* AddAt(kv_actor* parent, const kv_vector3& place, std::uint8_t type = KV_ACTOR_NONE)
    {
        kv_actor* actor = Add(parent, nullptr, type);
        actor->transform.type = KV_TRANSFORM_TRANSLATION;
        actor->transform.t.translate.t = place;
        return actor;
    }

    std::vector<kv_actor*> Search(const char* path, int max = 10) const
    {
        std::vector<kv_actor*> found(max);
        found.resize(KvActorSearchMany(root, path, found.data(), max));
        return found;
    }

    kv_actor* root = Add(nullptr, "root");
};

TEST_F(Actors, AreFoundByPathNewestFirst)
{
    kv_actor* a = Add(root, "a");
    kv_actor* ab = Add(a, "b");
    kv_actor* ac = Add(a, "c");
    Add(a, nullptr);
    kv_actor* db = Add(Add(root, "d"), "b");

    // Empty steps in a path are skipped and letter case is ignored. Paths start at the children of
    // the given actor, so root does not find itself.
    EXPECT_THAT(Search("//A//b"), ElementsAre(ab));
    EXPECT_THAT(Search("*/*"), ElementsAre(db, ac, ab));
    EXPECT_THAT(Search("*/*", 2), ElementsAre(db, ac));
    EXPECT_THAT(Search("root"), ElementsAre());
    EXPECT_EQ(KvActorSearch(root, "a/"), a);
    EXPECT_EQ(KvActorSearch(nullptr, "*"), nullptr);
}

TEST_F(Actors, DepthsFollowTheTree)
{
    kv_actor* branch = Add(nullptr, "branch");
    kv_actor* leaf = Add(Add(branch, "twig"), "leaf");
    kv_actor* bud = Add(branch, "bud");
    KvActorAdd(Add(root, "trunk"), branch);
    EXPECT_EQ(leaf->depth, 4);
    EXPECT_EQ(bud->depth, 3);

    // The second removal gets an actor that is already loose and must leave the depths alone: leaf
    // is then 2 below branch.
    KvActorRemove(KvActorRemove(branch));
    EXPECT_EQ(leaf->depth, 2);

    // The callback unlinks the child in hand, so the walk cannot depend on that child's links
    // afterwards.
    KvActorEnum(
        branch, [](void* child, void*) { return KvActorRemove(static_cast<kv_actor*>(child)), 0; }, nullptr);
    EXPECT_EQ(branch->children, nullptr);
}

TEST_F(Actors, FreeingUnlinksAndDisablesASubtreeOfAnyDepth)
{
    kv_actor* kept = Add(root, "kept");
    const int blocks = heap.live_blocks;
    kv_actor* top = Add(root, "top", KV_ACTOR_CLIP_PLANE);
    kv_actor* bottom = top;
    for (int i = 0; i < 60'000; ++i)
        bottom = Add(bottom, nullptr, KV_ACTOR_LIGHT);
    // The free must clear the library's own pointers into the subtree, for the deepest actor too,
    // or they would dangle.
    kv_library_state.enabled_clip_planes[2] = top;
    kv_library_state.enabled_lights[5] = kv_library_state.environment_actor = bottom;

    KvActorFree(top);
    EXPECT_EQ(heap.live_blocks, blocks);
    EXPECT_EQ(root->children, kept);
    EXPECT_THAT(kv_library_state.enabled_clip_planes, testing::Each(nullptr));
    EXPECT_THAT(kv_library_state.enabled_lights, testing::Each(nullptr));
    EXPECT_EQ(kv_library_state.environment_actor, nullptr);
}

TEST_F(Actors, MatricesGoThroughTheCommonAncestor)
{
    kv_actor* scaled = Add(root, "scaled");
    KvMatrix34Scale(&scaled->transform.t.mat, 2 * one, 2 * one, 2 * one);
    kv_actor* inner = AddAt(scaled, {one, 0, 0});
    kv_actor* other = AddAt(root, {0, 4 * one, 0});

    // From inner to other, the origin (1,0,0) doubles to (2,0,0) in root, and taking off (0,4,0)
    // gives (2,-4,0). The way back halves (0,4,0) and takes off (1,0,0). The last actor is in
    // another tree, so both chains run to their tops.
    const struct {
        kv_actor* from;
        kv_actor* to;
        kv_vector3 origin;
        int kind;
    } cases[] = {
        {inner, inner, {0, 0, 0}, KV_TRANSFORM_IDENTITY},
        {other, root, {0, 4 * one, 0}, KV_TRANSFORM_TRANSLATION},
        {root, other, {0, -4 * one, 0}, KV_TRANSFORM_TRANSLATION},
        {inner, other, {2 * one, -4 * one, 0}, KV_TRANSFORM_MATRIX34},
        {other, inner, {-one, 2 * one, 0}, KV_TRANSFORM_MATRIX34},
        {AddAt(nullptr, {0, 0, one}), other, {0, -4 * one, one}, KV_TRANSFORM_MATRIX34},
    };
    for (const auto& [from, to, origin, kind] : cases) {
        kv_matrix34 m;
        EXPECT_EQ(KvActorToActorMatrix34(&m, from, to), kind);
        EXPECT_EQ(m[3], origin);
    }
}

TEST_F(Actors, RelinkingKeepsThePlaceAndMakesNoCycle)
{
    kv_actor* parent = AddAt(root, {one, 0, 0});
    kv_actor* loose = AddAt(nullptr, {0, one, 0});
    EXPECT_EQ(KvActorRelink(parent, loose), loose);
    EXPECT_EQ(loose->transform.t.translate.t, (kv_vector3{-one, one, 0}));

    EXPECT_EQ(KvActorRelink(loose, parent), nullptr);
    EXPECT_EQ(parent->parent, root);

    kv_actor* flattened = Add(root, "flattened");
    flattened->transform.t.mat = {};
    KvActorRelink(flattened, loose);
    // A zero matrix has no inverse, so the expected place is the one relative to root: (1,0,0) +
    // (-1,1,0).
    EXPECT_EQ(loose->transform.t.translate.t, (kv_vector3{0, one, 0}));
}

TEST_F(Actors, AParallelCameraNeedsAVolume)
{
    kv_actor* camera = Add(root, "camera", KV_ACTOR_CAMERA);
    auto& lens = *static_cast<kv_camera*>(camera->type_record);
    kv_matrix4 m;
    EXPECT_EQ(lens.field_of_view, 8190);
    EXPECT_EQ(KvActorToScreenMatrix4(&m, root, camera), KV_CAMERA_PERSPECTIVE);

    lens = {.type = KV_CAMERA_PARALLEL, .hither_z = one};
    // Each pass fails on the next unset member and then fills it in, which yields the three
    // reports in this order.
    for (kv_scalar* member : {&lens.width, &lens.height, &lens.yon_z}) {
        EXPECT_EQ(KvActorToScreenMatrix4(&m, root, camera), -1);
        *member = 2 * one;
    }
    EXPECT_THAT(TakeReports(), ElementsAre("Failure: Parallel camera has zero width",
                                           "Failure: Parallel camera has zero height",
                                           "Failure: Parallel camera has invalid yon and hither"));

    EXPECT_EQ(KvActorToScreenMatrix4(&m, AddAt(root, {one, -one, -2 * one}), camera), KV_CAMERA_PARALLEL);
    // The volume is 2 wide and 2 high, so x and y are halved; z lies on the yon plane, which
    // becomes -1.
    EXPECT_EQ(m[3], (kv_vector4{one / 2, -one / 2, -one, one}));
}

TEST_F(Actors, BoundsHoldEveryModelBelow)
{
    KvModelPrepare(kv_library_state.default_model, KV_MODEL_PREP_ALL);
    kv_bounds3 bounds;
    // With no model below, the box is inside out: its minimum exceeds its maximum.
    EXPECT_GT(KvActorToBounds(&bounds, root)->min[0], bounds.max[0]);

    kv_actor* mirrored = Add(root, "mirrored");
    KvMatrix34Scale(&mirrored->transform.t.mat, -2 * one, one, one);
    AddAt(mirrored, {3 * one, 0, 0}, KV_ACTOR_MODEL);
    AddAt(root, {0, one, 0}, KV_ACTOR_MODEL);
    // The mirrored cube spans 2 to 4 in x, and times -2 that is -8 to -4, with the ends swapped.
    EXPECT_EQ(*KvActorToBounds(&bounds, root), (kv_bounds3{{-8 * one, -one, -one}, {one, 2 * one, one}}));

    kv_matrix34 m;
    EXPECT_EQ(ApplyPoint({-one, -one, -one}, *KvBoundsToMatrix34(&m, &bounds)), bounds.min);
    EXPECT_EQ(ApplyPoint({one, one, one}, m), bounds.max);
}

TEST_F(Actors, BoundsReachAnyDepth)
{
    KvModelPrepare(kv_library_state.default_model, KV_MODEL_PREP_ALL);
    constexpr kv_scalar levels = 100'000;
    kv_actor* bottom = root;
    for (int i = 0; i < levels; ++i) {
        // A sibling on each side of the next level makes the walk come back up at every level.
        // Each level adds 1 raw unit, not one.
        AddAt(bottom, {});
        bottom = AddAt(bottom, {1, 0, 0}, KV_ACTOR_MODEL);
        AddAt(bottom->parent, {});
    }

    kv_bounds3 bounds;
    EXPECT_EQ(KvActorToBounds(&bounds, root)->max[0], one + levels);
}

} // namespace
} // namespace kv::test
