// Opening a scene and walking its actors.
#include "tests/render/scene_test.h"

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using Walk = EitherRenderer;
INSTANTIATE_TEST_SUITE_P(, Walk, both_methods, MethodName);

struct Visit {
    const kv_actor* actor;
    const kv_material* material;
    int style;
    int on_screen;
    kv_vector3 in_view;

    friend bool operator==(const Visit&, const Visit&) = default;
};

// Global, since a callback without captures has nowhere else to write. Making a witness clears it,
// rendering does not.
std::vector<Visit> visits;

/// A cube that notes where it would have been drawn.
kv_model* MakeWitness()
{
    visits.clear();
    kv_model* model = MakeCube();
    model->flags |= KV_MODF_RENDER_CALLBACK;
    model->render_callback = [](kv_actor* actor, kv_model*, kv_material* material, void*, std::uint8_t style,
                                std::int32_t on_screen, const kv_matrix34* to_view, const kv_matrix4*) {
        // Row 3 of the matrix is its translation, which is where the actor's origin lands in view
        // space. Nothing is drawn here, so a scene of witnesses leaves no pixels.
        visits.push_back({actor, material, style, on_screen, (*to_view)[3]});
    };
    return model;
}

void SetBox(kv_actor* actor, const Point& min, const Point& max)
{
    *static_cast<kv_bounds3*>(actor->type_record) = {Fixed(min), Fixed(max)};
}

TEST_P(Walk, DrawsTheDefaultCubeWhereTheMathsPutsIt)
{
    // Its front is 5 away, so it reaches cot(22.5 degrees) / 5 = 0.483 of the way to each edge.
    AddModel({0, 0, -6});
    // Columns 83 to 236 are 154 and rows 52 to 147 are 96, both ends included, so the pixel count
    // also proves that the rectangle has no holes.
    Render();
    EXPECT_EQ(DrawnRectangle(), (Rectangle{83, 52, 236, 147}));
    EXPECT_EQ(DrawnPixels(), 154 * 96);
    EXPECT_EQ(Pixel(83, 52), 50U);
    EXPECT_EQ(Pixel(236, 147), 50U);
}

TEST_P(Walk, DoesWithoutADefaultCube)
{
    kv_library_state.default_model = nullptr;
    Begin(GetParam());
    AddModel({0, 0, -6});
    Render();
    EXPECT_EQ(DrawnPixels(), 0);
}

// A parent's settings reach its children, and are gone again for the siblings that follow. The
// newest sibling is walked first, so the actor named last, which is added first, is visited last
// and must see the defaults.
TEST_P(Walk, InheritsDownTheTreeAndRestoresOnTheWayUp)
{
    world->model = MakeWitness();
    kv_material* red = MakeMaterial(0);
    kv_actor* last = AddModel({0, 0, -7});
    kv_actor* hidden = AddModel({0, 0, -6});
    // This style prunes the whole subtree: the child's own KV_RSTYLE_FACES does not bring it back.
    hidden->render_style = KV_RSTYLE_NONE;
    Add(KV_ACTOR_MODEL, {}, hidden)->render_style = KV_RSTYLE_FACES;
    // Out of view itself, so it gets no visit, but it still hands its material and style down. Its
    // child comes back into view at 100 - 98 = 2.
    kv_actor* off_screen = AddModel({100, 0, -6}, nullptr, red);
    off_screen->render_style = KV_RSTYLE_EDGES;
    kv_actor* child = Add(KV_ACTOR_MODEL, {-98, 0, 0}, off_screen);
    kv_actor* grandchild = Add(KV_ACTOR_MODEL, {50, 50, 50}, child);
    // An identity transform ignores the matrix, so the (50, 50, 50) has no effect and the
    // grandchild sits where the child does.
    grandchild->transform.type = KV_TRANSFORM_IDENTITY;

    Render();
    EXPECT_THAT(visits,
                ElementsAre(Visit{child, red, KV_RSTYLE_EDGES, KV_ONSCREEN_PARTIAL, Fixed({2, 0, -6})},
                            Visit{grandchild, red, KV_RSTYLE_EDGES, KV_ONSCREEN_PARTIAL, Fixed({2, 0, -6})},
                            Visit{last, kv_library_state.default_material, KV_RSTYLE_DEFAULT, KV_ONSCREEN_IN,
                                  Fixed({0, 0, -7})}));
    EXPECT_EQ(DrawnPixels(), 0);
}

TEST_P(Walk, BoxesSkipOrVouchForTheirSubtrees)
{
    // A box off screen hides even a model in view. A box at 2 spans 1 to 3 and is cut by the edge
    // of the view, which at distance 5 lies at 5 / cot(22.5 degrees) = 2.07. In the last row a
    // correct box wholly in view vouches for its subtree: the model at 50 is not tested and counts
    // as in.
    const struct {
        std::uint8_t type;
        double box_x, model_x;
        std::vector<int> classes;
    } cases[] = {
        {KV_ACTOR_BOUNDS, 50, 0, {}},
        {KV_ACTOR_BOUNDS_CORRECT, 50, 0, {}},
        {KV_ACTOR_BOUNDS, 0, 50, {}},
        {KV_ACTOR_BOUNDS, 0, 2, {KV_ONSCREEN_PARTIAL}},
        {KV_ACTOR_BOUNDS_CORRECT, 2, 2, {KV_ONSCREEN_PARTIAL}},
        {KV_ACTOR_BOUNDS_CORRECT, 0, 50, {KV_ONSCREEN_IN}},
    };
    for (const auto& [type, box_x, model_x, classes] : cases) {
        kv_actor* box = Add(type, {0, 0, -6});
        SetBox(box, {box_x - 1, -1, -1}, {box_x + 1, 1, 1});
        Add(KV_ACTOR_MODEL, {model_x, 0, 0}, box)->model = MakeWitness();
        Render();
        std::vector<int> seen;
        for (const Visit& visit : visits)
            seen.push_back(visit.on_screen);
        EXPECT_EQ(seen, classes) << int{type} << ' ' << box_x << ' ' << model_x;
        KvActorFree(box);
    }
}

TEST_P(Walk, WhatTravelsWithTheCameraStaysPut)
{
    kv_actor* ship = Add(KV_ACTOR_NONE, {900, -700, 800});
    KvMatrix34PreRotateY(&ship->transform.t.mat, 12345);
    // The camera becomes a child of the turned and shifted ship. The nose hangs from the same
    // ship, so the ship's matrix has to cancel out, and the exact comparison below leaves no room
    // for rounding.
    KvActorAdd(ship, KvActorRemove(camera));
    kv_actor* nose = Add(KV_ACTOR_MODEL, {0, 0, -6}, ship);
    nose->model = MakeWitness();
    Render();
    ASSERT_EQ(visits.size(), 1U);
    EXPECT_EQ(visits[0].in_view, Fixed({0, 0, -6}));
}

// The spine is added after the model of its level, so it is walked first and the model has to
// wait: at the bottom 70000 models are pending. One stack frame per level could exhaust the stack.
TEST_P(Walk, SurvivesATreeThatBranchesAtEveryOneOfManyLevels)
{
    constexpr std::size_t levels = 70000;
    world->model = MakeWitness();
    kv_actor* spine = Add(KV_ACTOR_NONE, {0, 0, -6});
    for (std::size_t level = 0; level < levels; ++level) {
        Add(KV_ACTOR_MODEL, {}, spine);
        spine = Add(KV_ACTOR_NONE, {}, spine);
    }
    Render();
    EXPECT_EQ(visits.size(), levels);

    // Two more requests succeed and the third fails, so this frame has to need at least three. The
    // one report comes from the allocator itself.
    heap.refuse_after = 2;
    Render();
    EXPECT_THAT(TakeReports(), ElementsAre("Failure: out of memory"));
}

TEST_P(Walk, AllocatesNothingAfterTheFirstFrame)
{
    AddModel({2, 0, -6}, MakeSphere());
    AddModel({0, 0, -6}, MakeSphere())->render_style = KV_RSTYLE_EDGES;
    Render();
    const int allocations = heap.allocations;
    Render();
    EXPECT_EQ(heap.allocations, allocations);
}

TEST_P(Walk, DrawsNothingForWhatItDoesNotKnow)
{
    kv_actor* actor = AddModel({0, 0, -6});
    const auto drawn = [&] {
        Render();
        return DrawnPixels();
    };
    actor->render_style = KV_RSTYLE_BOUNDING_FACES + 1;
    EXPECT_EQ(drawn(), 0);

    actor->render_style = KV_RSTYLE_EDGES;
    actor->model = KvModelAllocate(nullptr, 3, 1);
    EXPECT_EQ(drawn(), 0) << "an unprepared model";
    actor->model = MakeCube();
    actor->model->nedges = 0;
    EXPECT_EQ(drawn(), 0) << "a model without edges";
    actor->model = MakeCube();
    actor->model->flags |= KV_MODF_RENDER_CALLBACK;
    EXPECT_EQ(drawn(), 0) << "a null callback";

    actor->model = nullptr;
    // The control: the same actor does draw once it has the default cube, so the zeros that follow
    // are due to the camera.
    ASSERT_GT(drawn(), 0);
    for (const std::uint8_t type : {2, 3}) {
        Camera().type = type;
        EXPECT_EQ(drawn(), 0) << "camera type " << int{type};
    }
}

TEST_P(Walk, AFailureLeavesNoSceneOpen)
{
    AddModel({0, 0, -6});
    kv_actor* const good_camera = camera;
    kv_pixelmap* const good_colour = colour;
    kv_pixelmap* const good_depth = depth;
    // Expects exactly one report and no pixels, then puts the three shared pointers back, so that
    // the next case starts from a scene that works.
    const auto expect_failure = [&](const char* message) {
        Render();
        EXPECT_THAT(TakeReports(), ElementsAre(EndsWith(message)));
        EXPECT_EQ(DrawnPixels(), 0) << message;
        camera = good_camera;
        colour = good_colour;
        depth = good_depth;
    };

    // The z-buffer still has the narrower depth pixelmap here, and reports the strides before the
    // size. The next case gives it a matching one, which brings out the size.
    colour = KvPixelmapCreate(KV_PMT_INDEX_8, 2049, 10, nullptr, 0);
    expect_failure(GetParam() == Method::ZBuffer ? "strides do not match" : "pixelmap is too big");
    colour = KvPixelmapCreate(KV_PMT_INDEX_8, 2049, 10, nullptr, 0);
    depth = KvPixelmapMatch(colour, KV_PMMATCH_DEPTH_16);
    expect_failure("SceneRender: pixelmap is too big");
    colour = KvPixelmapCreate(KV_PMT_ALPHA_8, 320, 200, nullptr, 0);
    expect_failure("colour pixelmap has the wrong type");
    colour = KvPixelmapClone(good_colour);
    colour->flags |= KV_PMF_BANKED;
    expect_failure("colour pixelmap is not addressable");

    camera = light;
    expect_failure("not a camera actor");
    camera = KvActorAllocate(KV_ACTOR_CAMERA, nullptr);
    expect_failure("Failure: camera is not in world hierachy");
    Camera().type = KV_CAMERA_PARALLEL;
    expect_failure("Parallel camera has zero width");
    // Undone by hand, since expect_failure restores the pointers and not what they point to.
    Camera().type = KV_CAMERA_PERSPECTIVE;

    KvEnvironmentSet(KvActorAllocate(KV_ACTOR_NONE, nullptr));
    expect_failure("Failure: environment is not in world hierachy");
    KvEnvironmentSet(nullptr);
    // Last, because no renderer runs after this. Ending the one that was not begun must be silent,
    // or there would be a second report.
    KvZbEnd();
    KvZsEnd();
    expect_failure("the renderer has not begun");
}

TEST_P(Walk, AcceptsACameraDownToDepth15AndAPixelmapUpTo2048)
{
    Begin(GetParam(), KV_PMT_INDEX_8, 2048, 8);
    AddModel({0, 0, -6});
    // Each camera hangs from the one before without an offset, so the view stays the same and only
    // the depth grows. One more, at depth 16, is refused.
    while (camera->depth < 15)
        camera = Add(KV_ACTOR_CAMERA, {}, camera);
    Render();
    EXPECT_THAT(TakeReports(), IsEmpty());
    EXPECT_EQ(Pixel(1024, 4), 50U);

    camera = Add(KV_ACTOR_CAMERA, {}, camera);
    Render();
    EXPECT_THAT(TakeReports(), ElementsAre(EndsWith("camera is too deep in the hierarchy")));
}

TEST_P(Walk, SkipsAModelWhileTheScratchBlockIsLent)
{
    AddModel({0, 0, -6});
    void* block = KvScratchAcquire(16);
    Render();
    KvScratchRelease(block);
    EXPECT_THAT(TakeReports(), ElementsAre("Failure: Scratchpad not available"));
    EXPECT_EQ(DrawnPixels(), 0);
}

TEST_F(SceneTest, NoSceneOutlivesTheLibrary)
{
    Begin(Method::ZBuffer);
    // Opens a scene that is never ended, so KvEnd has to drop it.
    KvZbSceneRender(world, camera, colour, depth);
    const kv_allocator* allocator = kv_library_state.allocator;
    KvEnd();
    KvAllocatorSet(allocator);
    KvBegin();

    kv_actor* actor = KvActorAllocate(KV_ACTOR_MODEL, nullptr);
    actor->transform.t.mat[3] = Fixed({0, 0, -6});
    actor->model = MakeWitness();
    KvZbSceneRenderAdd(actor);
    EXPECT_THAT(visits, IsEmpty());
}

} // namespace
} // namespace kv::test
