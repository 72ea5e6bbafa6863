// Culling, projection and clipping.
#include "core/math/arithmetic.h"
#include "render/inverse.h"
#include "render/on_screen.h"
#include "tests/render/scene_test.h"

#include <cmath>
#include <span>

namespace kv::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Field;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

using Geometry = EitherRenderer;
// Every TEST_P below runs once for each method in the list, and so states what the renderers share
// or where they differ.
INSTANTIATE_TEST_SUITE_P(, Geometry, both_methods, MethodName);

/// Looks at the primitives that come out of the pipeline.
class Pipeline : public SceneTest {
protected:
    Pipeline() { Begin(Method::DepthSort); }

    std::vector<kv_screen_vertex> CaptureVertices()
    {
        std::vector<kv_screen_vertex> vertices;
        // Vertices are gathered per primitive, so a corner that two triangles share can appear
        // more than once.
        for (const Inserted& inserted : Capture())
            vertices.insert(vertices.end(), inserted.vertices.begin(), inserted.vertices.end());
        return vertices;
    }

    void AddClipPlane(const kv_vector4& equation)
    {
        // The plane sits at the origin, so the equation is in world coordinates. A point is kept
        // where it is positive: {0, -1, 0, 2} keeps y up to 2.
        kv_actor* plane = Add(KV_ACTOR_CLIP_PLANE, {});
        static_cast<kv_plane*>(plane->type_record)->eqn = equation;
        KvClipPlaneEnable(plane);
    }
};

auto InViewport()
{
    // The range for a view of 320 by 200 pixels, with half a pixel added at both ends. A w of 1 is
    // the smallest fixed-point step above zero, so it rules out points at or behind the eye.
    return AllOf(Field("sx", &kv_screen_vertex::sx, AllOf(Ge(KvScalar(0.5)), Le(KvScalar(320.5)))),
                 Field("sy", &kv_screen_vertex::sy, AllOf(Ge(KvScalar(0.5)), Le(KvScalar(200.5)))),
                 Field("w", &kv_screen_vertex::w, Ge(1)),
                 Field("sz", &kv_screen_vertex::sz, Le(0x7FFFFFFFU)));
}

void Scale(kv_actor* actor, double factor)
{
    const kv_scalar s = RealToScalar(factor);
    KvMatrix34PreScale(&actor->transform.t.mat, s, s, s);
}

TEST_F(Pipeline, ClassifiesBoxes)
{
    // The view volume is -4 to 4 in x, -2.5 to 2.5 in y and -9 to -1 in z, less what lies above y = 2.
    UseParallelCamera(4);
    Camera().yon_z = KvScalar(9);
    AddClipPlane({0, -KV_ONE, 0, KvScalar(2)});
    // The render comes first because the check also depends on the scene's clip planes, which are
    // not among its arguments.
    KvZsSceneRender(world, camera, colour, 0, KV_SORT_MEAN);
    kv_matrix4 to_screen;
    KvActorToScreenMatrix4(&to_screen, world, camera);

    // Touching counts as partly inside: a box that ends at x = -4 is partial, one that ends at
    // -4.01 is out. The last pair tests the clip plane, since y = 2.1 is still within the view's
    // own 2.5.
    const struct {
        Point min, max;
        int expected;
    } cases[] = {
        {{-4, -1, -9}, {4, 1, -1}, KV_ONSCREEN_IN},        {{1, 1, -5}, {1, 1, -5}, KV_ONSCREEN_IN},
        {{-6, 0, -5}, {-4, 1, -4}, KV_ONSCREEN_PARTIAL},   {{-6, 0, -5}, {-4.01, 1, -4}, KV_ONSCREEN_OUT},
        {{3, 0, -5}, {5, 1, -4}, KV_ONSCREEN_PARTIAL},     {{5, 0, -5}, {6, 1, -4}, KV_ONSCREEN_OUT},
        {{0, -3, -5}, {1, 0, -4}, KV_ONSCREEN_PARTIAL},    {{0, -4, -5}, {1, -3, -4}, KV_ONSCREEN_OUT},
        {{0, 0, -2}, {1, 1, 0}, KV_ONSCREEN_PARTIAL},      {{0, 0, -0.9}, {1, 1, 0}, KV_ONSCREEN_OUT},
        {{0, 0, -10}, {1, 1, -8}, KV_ONSCREEN_PARTIAL},    {{0, 0, -11}, {1, 1, -10}, KV_ONSCREEN_OUT},
        {{0, 1.9, -5}, {1, 2.1, -4}, KV_ONSCREEN_PARTIAL}, {{0, 2.1, -5}, {1, 2.2, -4}, KV_ONSCREEN_OUT},
    };
    for (const auto& [min, max, expected] : cases)
        EXPECT_EQ(OnScreenCheck({Fixed(min), Fixed(max)}, to_screen), expected)
            << testing::PrintToString(min);
}

TEST_F(Pipeline, CullsByMaterialAndStyle)
{
    // Seen straight on, a cube shows one side: 2 triangles, 4 corners and 5 edges with the
    // diagonal. All of it is 12 triangles, 8 corners and 18 edges, 6 of them diagonals. The
    // bounding edges leave the diagonals out, hence 4 and 12. An always visible material gets all
    // faces and points, yet its edges stay at 5.
    const struct {
        std::uint32_t flags;
        std::uint8_t style;
        std::size_t primitives;
    } cases[] = {
        {0, KV_RSTYLE_FACES, 2},
        {0, KV_RSTYLE_EDGES, 5},
        {0, KV_RSTYLE_POINTS, 4},
        {0, KV_RSTYLE_BOUNDING_FACES, 2},
        {0, KV_RSTYLE_BOUNDING_EDGES, 4},
        {0, KV_RSTYLE_BOUNDING_POINTS, 4},
        {KV_MATF_ALWAYS_VISIBLE, KV_RSTYLE_FACES, 12},
        {KV_MATF_ALWAYS_VISIBLE, KV_RSTYLE_EDGES, 5},
        {KV_MATF_ALWAYS_VISIBLE, KV_RSTYLE_POINTS, 8},
        {KV_MATF_TWO_SIDED, KV_RSTYLE_FACES, 12},
        {KV_MATF_TWO_SIDED, KV_RSTYLE_EDGES, 18},
        {KV_MATF_TWO_SIDED, KV_RSTYLE_BOUNDING_EDGES, 12},
    };
    kv_actor* cube = AddModel({0, 0, -6});
    for (const auto& [flags, style, primitives] : cases) {
        cube->material = MakeMaterial(flags);
        cube->render_style = style;
        EXPECT_THAT(Capture(), SizeIs(primitives)) << flags << ' ' << int{style};
    }
}

TEST_F(Pipeline, AnEdgeOnFaceIsKeptOnlyOnTheClippingPath)
{
    // The triangle lies in the plane x = 0, which passes through the eye, so it has no width on
    // screen.
    kv_model* model = MakeModel({{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{0, 1, 2}});
    AddModel({0, 0, -6}, model);
    EXPECT_THAT(Capture(), SizeIs(0));
    // No vertex moves. The wider bounds merely make the model count as partly off screen, which
    // sends it through clipping.
    model->bounds.max[0] = KvScalar(100);
    EXPECT_THAT(Capture(), SizeIs(1));
}

TEST_F(Pipeline, OnlyATwoSidedMaterialIsRoundedOnScreenAsOnTheClippingPath)
{
    const auto columns = [&] {
        std::vector<kv_scalar> all;
        for (const kv_screen_vertex& vertex : CaptureVertices())
            all.push_back(vertex.sx);
        return all;
    };
    for (const std::uint32_t flags : {KV_MATF_TWO_SIDED, KV_MATF_ALWAYS_VISIBLE}) {
        kv_actor* actor = AddModel({0, 0, -6}, MakeSphere(), MakeMaterial(flags));
        KvMatrix34PreRotateY(&actor->transform.t.mat, 5000);
        const std::vector<kv_scalar> on_screen = columns();
        // The same vertices now take the clipping path. The columns must match exactly for the
        // two-sided material and must differ for the other.
        actor->model->bounds.max[0] = KvScalar(100);
        EXPECT_EQ(columns() == on_screen, flags == KV_MATF_TWO_SIDED);
        // The next material gets a new sphere with true bounds, so the widened ones do not carry
        // over.
        KvActorFree(actor);
    }
}

TEST_P(Geometry, OnlyTheDepthSortRendererShowsTheEdgesOfAnEdgeOnFace)
{
    AddModel({0, 0, -6}, MakeModel({{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{0, 1, 2}}))->render_style =
        KV_RSTYLE_EDGES;
    Render();
    EXPECT_EQ(DrawnPixels() > 0, GetParam() == Method::DepthSort);
}

TEST_F(Pipeline, CutsAFaceAtTheNearPlaneAndInterpolatesAlongTheCut)
{
    // A floor whose u is its distance. Drawing starts at 2 * hither * yon / (hither + yon).
    constexpr double near = 20.0 / 11;
    kv_model* model = MakeModel({{-0.5, 0, -5}, {0, 0, -1}, {0.5, 0, -5}}, {{0, 1, 2}});
    for (kv_vertex& vertex : std::span(model->prepared_vertices, 3))
        vertex.map[0] = -vertex.p[2];
    // Lowered a little so that the camera looks down on it; at eye level the floor would be edge
    // on.
    AddModel({0, -0.25, 0}, model, MakeMaterial(0, MakeMap(KV_PMT_INDEX_8, 4, 4)));

    const std::vector<Inserted> fan = Capture();
    // Cutting one corner off a triangle leaves four corners, drawn as two triangles that share
    // their first vertex. The two new corners are therefore the second and third of the first
    // triangle.
    ASSERT_THAT(fan, SizeIs(2));
    EXPECT_EQ(fan[0].primitive.v[0], fan[1].primitive.v[0]);
    for (const kv_screen_vertex& cut : {fan[0].vertices[1], fan[0].vertices[2]}) {
        EXPECT_EQ(cut.sz, 0U);
        EXPECT_NEAR(ScalarToReal(cut.w), near, 0.001);
        // The map is 4 texels wide, so u is four times the distance, about 7.27 at the cut.
        EXPECT_NEAR(ScalarToReal(cut.u), 4 * near, 0.004);
    }
}

TEST_F(Pipeline, ClipsEveryStyleToTheViewAndToSixPlanes)
{
    // A hexagon round the view's axis, which takes the corners off the view without hiding its edges.
    for (int k = 0; k < 6; ++k)
        AddClipPlane({KvFixedCos(k * 0x2AAB + 0x800), KvFixedSin(k * 0x2AAB + 0x800), KvScalar(-0.48), 0});
    kv_actor* sphere = AddModel({0.3, 0.2, -5}, MakeSphere(40, 40), MakeMaterial(KV_MATF_TWO_SIDED));
    KvMatrix34PreScale(&sphere->transform.t.mat, KvScalar(2.2), KvScalar(2.2), KvScalar(6));

    for (const std::uint8_t style : {KV_RSTYLE_FACES, KV_RSTYLE_EDGES, KV_RSTYLE_POINTS}) {
        sphere->render_style = style;
        const std::vector<kv_screen_vertex> vertices = CaptureVertices();
        EXPECT_THAT(vertices, AllOf(SizeIs(Ge(100U)), Each(InViewport())));
        // The view reaches tan(22.5 degrees) to each side, and the hexagon's corners 0.48 / cos(30 degrees).
        double farthest = 0;
        // x / w runs from -1 to 1 across the view, so the factor tan(22.5 degrees) turns it into
        // an offset at distance 1. A corner of the view would give 0.586, above the limit, while
        // the hexagon's corners give 0.554.
        for (const kv_screen_vertex& vertex : vertices)
            farthest = std::max(farthest, std::hypot(vertex.x, vertex.y) / vertex.w * 0.4142);
        EXPECT_THAT(farthest, AllOf(Ge(0.48), Le(0.556))) << int{style};
    }
}

TEST_P(Geometry, AClipPlaneWorksWithAParallelCameraOfAnySize)
{
    // Everything grows with the size, so both passes must draw the same picture. Half the view's
    // width is 160 pixels: the cube starts half of that left of the centre, at 80, and the plane
    // cuts a quarter right of it, so the last column is 199.
    for (const double size : {4.0, 400.0}) {
        UseParallelCamera(size);
        Camera().yon_z = RealToScalar(2 * size + 1);
        kv_actor* cube = AddModel({0, 0, -size});
        Scale(cube, size / 2);
        kv_actor* plane = Add(KV_ACTOR_CLIP_PLANE, {size / 4, 0, 0});
        static_cast<kv_plane*>(plane->type_record)->eqn = {-KV_ONE, 0, 0, 0};
        KvClipPlaneEnable(plane);
        Render();
        EXPECT_NEAR(DrawnRectangle()[0], 80, 1) << size;
        EXPECT_NEAR(DrawnRectangle()[2], 199, 1) << size;
        // The cube and plane of this size must go before the next pass, or they would be in its
        // picture.
        KvActorFree(cube);
        KvActorFree(plane);
    }
}

TEST_P(Geometry, BoundsThatLieChangeNothing)
{
    // The spheres stand off to the side, close to the eye, at the far end of the view and behind
    // the eye.
    for (const Point& position : {Point{2, 1, -4}, {0.5, 0, -2}, {0, 0, -10}, {0, 0, 1}}) {
        kv_actor* box = Add(KV_ACTOR_BOUNDS_CORRECT, {});
        auto& bounds = *static_cast<kv_bounds3*>(box->type_record);
        Add(KV_ACTOR_MODEL, position, box)->model = MakeSphere();
        bounds = {Fixed({-20, -20, -20}), Fixed({20, 20, 20})};
        const std::uint64_t clipped = RenderHash();
        // The first box reaches past the view on all sides, while this one is a single point well
        // inside it and so suggests that nothing needs clipping. The pictures must still be
        // identical.
        bounds = {Fixed({0, 0, -5}), Fixed({0, 0, -5})};
        EXPECT_EQ(RenderHash(), clipped) << testing::PrintToString(position);
        KvActorFree(box);
    }
}

TEST_F(Pipeline, NothingThatReachesTheEyeIsProjected)
{
    // One corner lies exactly at the eye and another behind it, where dividing by the distance
    // would fail or flip the point over.
    kv_actor* floor =
        AddModel({}, MakeModel({{-1, 0, -5}, {0, 0, 0}, {1, 0, -5}, {0, 1, 3}}, {{0, 1, 2}, {0, 3, 2}}));
    // Zero and one fixed-point step put the near plane at the eye or almost there, the hardest
    // cases for the division.
    for (const kv_scalar hither : {0, 1, KV_ONE}) {
        for (const std::uint32_t flags : {0U, std::uint32_t{KV_MATF_FORCE_Z_0}}) {
            for (const std::uint8_t style : {KV_RSTYLE_FACES, KV_RSTYLE_EDGES, KV_RSTYLE_POINTS}) {
                Camera().hither_z = hither;
                floor->material = MakeMaterial(KV_MATF_TWO_SIDED | flags);
                floor->render_style = style;
                EXPECT_THAT(CaptureVertices(), Each(InViewport()))
                    << hither << ' ' << flags << ' ' << int{style};
            }
        }
    }
}

TEST_P(Geometry, ForceZ0PutsAMaterialInFrontOnEveryPath)
{
    AddModel({0, 0, -4});
    for (const std::uint32_t sides : {0U, std::uint32_t{KV_MATF_TWO_SIDED}}) {
        // A side of 1 fits in the view, while a side of 30 reaches beyond it and has to be
        // clipped.
        for (const double side : {1, 30}) {
            kv_material* material = MakeMaterial(KV_MATF_FORCE_Z_0 | sides);
            // A colour of its own shows which model won the middle pixel, although the cube is
            // nearer by 4 units.
            material->index_base = 200;
            kv_actor* behind = AddModel({-0.2, -0.2, -8}, MakeTriangle(side), material);
            Render();
            EXPECT_EQ(Pixel(160, 100), 200U) << sides << ' ' << side;
            KvActorFree(behind);
        }
    }
}

TEST_P(Geometry, AVertexMayBelongToAnyNumberOfFaces)
{
    constexpr int spokes = 256;
    std::vector<Point> points{{0, 0, 0}};
    std::vector<std::array<int, 3>> faces;
    for (int k = 0; k < spokes; ++k) {
        // 256 spokes of 256 angle steps make one full turn. The radius of 3 is more than the 2.34
        // units from the middle to a corner of the view at distance 4, so the wheel fills the
        // screen.
        points.push_back({3 * ScalarToReal(KvFixedCos(k << 8)), 3 * ScalarToReal(KvFixedSin(k << 8)), 0});
        // The remainder closes the wheel: the last face joins point 256 to point 1.
        faces.push_back({0, 1 + k, 1 + (k + 1) % spokes});
    }
    kv_actor* wheel = AddModel({0, 0, -4}, MakeModel(points, faces));
    Render();
    EXPECT_EQ(DrawnPixels(), 320 * 200);
    wheel->render_style = KV_RSTYLE_POINTS;
    Render();
    // The whole rim lies outside the view, so drawn as points only the hub remains.
    EXPECT_EQ(DrawnRectangle(), (Rectangle{160, 100, 160, 100}));
}

TEST_P(Geometry, AModelLooksTheSameAtAnyScale)
{
    kv_actor* reference = AddModel({-0.5, -0.5, -4}, MakeTriangle(), MakeMaterial(KV_MATF_LIGHT));
    Render();
    const Rectangle expected = DrawnRectangle();
    KvActorFree(reference);

    // Drawn first and turned away: its inverse would cull the triangle if it were used again.
    for (const double scale : {1.0 / 1024, 1.0 / 32, 32.0, 64.0, 256.0}) {
        // The model is made smaller by the factor that the actor enlarges it by, so the triangle
        // on screen should not change, though the matrix and its inverse do.
        kv_actor* actor = AddModel({-0.5, -0.5, -4}, MakeTriangle(1 / scale), MakeMaterial(KV_MATF_LIGHT));
        Scale(actor, scale);
        KvMatrix34PreRotateY(&AddModel({0, 0, -4}, MakeTriangle())->transform.t.mat, 0x8000);
        Render();
        EXPECT_EQ(DrawnRectangle(), expected) << scale;
        // The lower left corner of the triangle. Its colour depends on the light, so scale must
        // not leak into the shading either.
        EXPECT_EQ(Pixel(expected[0], expected[3]), 50U) << scale;
        KvActorFree(actor);
    }

    // A matrix that flattens z has no inverse, and the model must then be left out. The triangles
    // turned away in the loop are still in the world, so the zero below covers them too.
    KvMatrix34PreScale(&AddModel({0, 0, -4})->transform.t.mat, KV_ONE, KV_ONE, 0);
    Render();
    EXPECT_EQ(DrawnPixels(), 0) << "a flattened model";
}

TEST(Inverse, IsTheFixedPointOneWhereThatHolds)
{
    // The last case stretches each axis differently and mirrors z, so it would reveal a shortcut
    // that holds only for even scaling.
    for (const Point& scale : {Point{1, 1, 1}, {0.04, 0.04, 0.04}, {31, 31, 31}, {900, 0.1, -3}}) {
        kv_matrix34 m;
        const kv_vector3 s = Fixed(scale);
        KvMatrix34PostTranslate(KvMatrix34PreRotateX(KvMatrix34Scale(&m, s[0], s[1], s[2]), 5000), 12345,
                                -KV_ONE, 7);
        kv_matrix34 expected;
        // Zero means that no inverse was found, and then there would be nothing to compare with.
        ASSERT_NE(KvMatrix34Inverse(&expected, &m), 0);
        EXPECT_EQ(Inverse(m), expected) << scale[0];
    }
}

// The exact inverse would move by -51200, 0 and 102400, more than a 16.16 number can hold. The
// result is shortened by 6.25 to -8192, 0 and 16384, which keeps the ratio between the axes.
TEST(Inverse, KeepsTheDirectionOfATranslationThatIsTooLong)
{
    constexpr kv_scalar s = KV_ONE / 1024;
    const std::optional<kv_matrix34> inverse =
        Inverse({{{s, 0, 0}, {0, s, 0}, {0, 0, s}, Fixed({50, 0, -100})}});
    ASSERT_TRUE(inverse);
    EXPECT_EQ((*inverse)[0][0], KvScalar(1024));
    EXPECT_EQ((*inverse)[3], Fixed({-8192, 0, 16384}));
}

} // namespace
} // namespace kv::test
