/*
 * Checks how KvModelPrepare turns a model's source vertices and faces into prepared data: face
 * planes, shared edges, split and welded vertices, material groups, pivot, bounds and radius. The
 * fixture's Mesh and Cube build a model that the test may change, and Prepare runs the library and
 * hands the same model back, even after a failure. Some tests prepare one model several times,
 * since what an earlier run left behind can affect the next, and others compare snapshots to show
 * that a failed run changes nothing.
 */
#include "core/math/vector.h"
#include "core/scene/normals.h"
#include "tests/support/library_test.h"

#include <random>
#include <span>

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr kv_scalar one = KV_ONE;
// The largest fraction, because 1.0 would be 0x8000 and overflow 16 signed bits; -0x8000 does fit.
constexpr kv_fraction almost_one = 0x7FFF;

class Preparation : public LibraryTest {
protected:
    static kv_model* Mesh(const std::vector<kv_vertex>& vertices, const std::vector<kv_face>& faces,
                          std::uint16_t flags = 0)
    {
        kv_model* model = KvModelAllocate(nullptr, vertices.size(), faces.size());
        std::ranges::copy(vertices, model->vertices);
        std::ranges::copy(faces, model->faces);
        model->flags = flags;
        return model;
    }

    static kv_model* Cube(std::uint16_t flags = 0)
    {
        const kv_model& cube = *kv_library_state.default_model;
        return Mesh({cube.vertices, cube.vertices + 8}, {cube.faces, cube.faces + 12}, flags);
    }

    static kv_model& Prepare(kv_model* model, std::uint16_t flags = KV_MODEL_PREP_ALL)
    {
        KvModelPrepare(model, flags);
        return *model;
    }

    static std::string Bytes(const void* data, std::size_t size)
    {
        return {static_cast<const char*>(data), size};
    }

    /// The record and its source arrays.
    static std::string Snapshot(const kv_model& model)
    {
        return Bytes(&model, sizeof model) + Bytes(model.vertices, model.nvertices * sizeof(kv_vertex)) +
               Bytes(model.faces, model.nfaces * sizeof(kv_face));
    }
};

TEST_F(Preparation, FacePlanes)
{
    const kv_model& model =
        Prepare(Mesh({{{0, 0, one}}, {{one, 0, one}}, {{0, one, one}}, {{2 * one, 0, one}}},
                     {{{0, 1, 2}}, {{0, 2, 1}}, {{0, 1, 3}}}));
    EXPECT_EQ(model.faces[0].normal, (kv_normal3{0, 0, almost_one}));
    // 0x7FFF / 0x8000 of one is 0xFFFE, so the plane lies two raw units short; the face turned the
    // other way has an exact normal.
    EXPECT_EQ(model.faces[0].distance, 0xFFFE);
    EXPECT_EQ(model.faces[1].normal, (kv_normal3{0, 0, -0x8000}));
    EXPECT_EQ(model.faces[1].distance, -one);
    EXPECT_EQ(model.faces[2].normal, (kv_normal3{0, 0, almost_one})) << "a degenerate face";
    EXPECT_EQ(model.vertices[0].normal, (kv_normal3{almost_one, 0, 0})) << "no smoothing group";
}

TEST_F(Preparation, AnEdgeJoinsTwoFacesThatRunAgainstEachOther)
{
    const kv_model& model = Prepare(
        Mesh(std::vector<kv_vertex>(6), {{{0, 1, 2}}, {{0, 1, 3}}, {{1, 0, 4}}, {{1, 0, 5}}, {{1, 0, 2}}}),
        KV_MODEL_PREP_EDGES);
    // Face 1 runs 0 to 1 as face 0 does, so it gets new edge 3. Faces 2 and 3 run the other way
    // and take 3, then 0. Face 4 finds both full and gets new edge 10, but joins edges 2 and 1 of
    // face 0. The 15 sides less 4 joined make 11 edges.
    EXPECT_THAT(model.faces[1].edges, ElementsAre(3, 4, 5));
    EXPECT_THAT(model.faces[2].edges, ElementsAre(3, 6, 7));
    EXPECT_THAT(model.faces[3].edges, ElementsAre(0, 8, 9));
    EXPECT_THAT(model.faces[4].edges, ElementsAre(10, 2, 1));
    EXPECT_EQ(model.nedges, 11);
}

TEST_F(Preparation, CreasesSplitVertices)
{
    EXPECT_EQ(Prepare(Cube()).nprepared_vertices, 8);

    kv_model* creased = Cube();
    // The division goes first, so faces 0 and 1 get the value 1, faces 2 and 3 the value 2, up to
    // 32. Six sides with four corners each make 24 vertices.
    for (int f = 0; f < 12; ++f)
        creased->faces[f].smoothing = 1 << f / 2;
    EXPECT_EQ(Prepare(creased).nprepared_vertices, 24);
    for (const kv_face& face : std::span(creased->faces, 12)) {
        for (const std::uint16_t vertex : face.vertices) {
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_NEAR(creased->vertices[vertex].normal[axis], face.normal[axis], 2);
        }
    }
}

TEST_F(Preparation, EqualVerticesAreWeldedUnlessTheMapOrAFlagKeepsThemApart)
{
    std::vector<kv_vertex> vertices{{{0, 0, 0}},   {{one, 0, 0}},   {{0, one, 0}},
                                    {{one, 0, 0}}, {{one, one, 0}}, {{0, one, 0}}};
    const std::vector<kv_face> faces{{.vertices = {0, 1, 2}, .smoothing = 1},
                                     {.vertices = {3, 4, 5}, .smoothing = 1}};
    // Vertices 1 and 3 are equal, as are 2 and 5, so 6 become 4; a different map on vertex 3
    // leaves only the second pair.
    EXPECT_EQ(Prepare(Mesh(vertices, faces)).nvertices, 4);
    EXPECT_EQ(Prepare(Mesh(vertices, faces, KV_MODF_DONT_WELD)).nvertices, 6);
    vertices[3].map[1] = 1;
    EXPECT_EQ(Prepare(Mesh(vertices, faces)).nvertices, 5);
}

TEST_F(Preparation, ACornerIsSmoothedWithEveryFaceThatSharesAGroup)
{
    // Fans around one point, with few and with very many different sets of groups.
    for (const int nfaces : {20, 1500}) {
        std::mt19937 random(nfaces);
        const auto coordinate = [&] { return static_cast<kv_scalar>(random() % one); };
        std::vector<kv_vertex> vertices(1);
        std::vector<kv_face> faces;
        for (std::uint16_t v = 1; std::ssize(faces) < nfaces; v += 2) {
            vertices.insert(vertices.end(),
                            {{{coordinate(), coordinate(), one}}, {{coordinate(), one, coordinate()}}});
            // The faces meet only at vertex 0. Anding two draws sets about a quarter of the bits,
            // so some faces share a group and others do not.
            faces.push_back(
                {.vertices = {0, v, std::uint16_t(v + 1)}, .smoothing = std::uint16_t(random() & random())});
        }

        const kv_model& model = Prepare(Mesh(vertices, faces));
        for (const kv_face& face : std::span(model.faces, nfaces)) {
            // Works out the sum the slow way, over the faces that share a group with this one.
            // Sharing is not passed on: smoothing 1 and 2 both meet 3 but not each other.
            kv_vector3 sum{};
            for (const kv_face& other : std::span(model.faces, nfaces))
                sum = face.smoothing & other.smoothing ? Add(sum, NormalTerm(other.normal)) : sum;
            ASSERT_EQ(model.vertices[face.vertices[0]].normal, NormalFromSum(sum));
        }
    }
}

TEST_F(Preparation, GroupsComeInOrderOfFirstUse)
{
    kv_material materials[2];
    // This one has the higher address, so ordering by pointer would put b first and fail the test.
    kv_material* const a = &materials[1];
    kv_material* const b = &materials[0];
    const std::vector<kv_vertex> vertices{{{0, 0, 0}}, {{one, 0, 0}}, {{0, one, 0}}};
    const std::vector<kv_face> faces{{{0, 1, 2}, {}, a}, {{0, 1, 2}, {}, b}, {{0, 1, 2}, {}, a}};
    constexpr std::uint16_t tagged = KV_MODF_KEEP_ORIGINAL | KV_MODF_GENERATE_TAGS;

    const kv_model& sorted = Prepare(Mesh(vertices, faces, tagged));
    ASSERT_EQ(sorted.nface_groups, 2);
    ASSERT_EQ(sorted.nvertex_groups, 2);
    EXPECT_EQ(sorted.prepared_flags, KV_PREPARED_SORTED);
    EXPECT_THAT(sorted.face_groups[0], testing::FieldsAre(a, sorted.prepared_faces, 2));
    EXPECT_THAT(sorted.vertex_groups[1], testing::FieldsAre(b, sorted.prepared_vertices + 3, 3));
    EXPECT_THAT(std::vector(sorted.face_tags, sorted.face_tags + 3), ElementsAre(0, 2, 1));

    const kv_model& quick = Prepare(Mesh(vertices, faces, tagged | KV_MODF_QUICK_UPDATE));
    // Without sorting, the materials a, b, a make three groups, and the third face gets vertices 6
    // to 8 of its own.
    EXPECT_EQ(quick.nface_groups, 3);
    EXPECT_EQ(quick.prepared_flags, 0);
    EXPECT_THAT(quick.prepared_faces[2].vertices, ElementsAre(6, 7, 8));
    EXPECT_THAT(quick.faces[2].vertices, ElementsAre(0, 1, 2)) << "the source is kept";
    EXPECT_EQ(quick.vertex_tags[7], 1);
    EXPECT_NEAR(quick.prepared_vertices[7].normal[2], almost_one, 1);
}

TEST_F(Preparation, ThePivotIsSubtractedOnce)
{
    constexpr int keep = KV_MODF_KEEP_ORIGINAL;
    constexpr int quick = KV_MODF_QUICK_UPDATE;
    for (const auto& [first, later] : {std::pair{0, 0}, {keep, keep}, {quick, quick}, {0, keep}, {keep, 0}}) {
        kv_model* model = Cube(first);
        // The same pivot three times over must not move the vertices further, and 0 must bring
        // them back. For 3 the farthest corner is (-4,1,1), with radius the square root of 18,
        // 4.24264.
        for (const kv_scalar x : {3 * one, 3 * one, 3 * one, 0, 3 * one}) {
            model->pivot = {x, 0, 0};
            Prepare(model).flags = later;
            EXPECT_EQ(model->bounds, (kv_bounds3{{-one - x, -one, -one}, {one - x, one, one}}));
            EXPECT_EQ(model->radius, x ? KvScalar(4.24264) : KvScalar(1.73205));
            EXPECT_EQ(bool(model->prepared_flags & KV_PREPARED_PIVOT), x != 0);
            for (const kv_face& face : std::span(model->prepared_faces, 12))
                EXPECT_EQ(face.distance, Dot(face.normal, model->prepared_vertices[face.vertices[0]].p));
        }
    }
}

TEST_F(Preparation, ARefreshFollowsMovedVertices)
{
    kv_model* model = Cube(KV_MODF_KEEP_ORIGINAL | KV_MODF_GENERATE_TAGS);
    constexpr std::uint16_t refresh = KV_MODEL_PREP_POSITIONS | KV_MODEL_PREP_RADIUS | KV_MODEL_PREP_BOUNDS;
    EXPECT_EQ(Prepare(model, refresh).bounds.max[0], one) << "never prepared before";

    Prepare(model);
    for (kv_vertex& vertex : std::span(model->vertices, 8))
        vertex.p = Scale(vertex.p, 1000 * one);
    Prepare(model, refresh);
    EXPECT_EQ(model->bounds.max[0], 1000 * one);
    EXPECT_NEAR(model->radius, KvScalar(1732.0508), 1);
    // A normal that is one raw step short, 1 / 0x8000, makes the distance 2000 raw units short at
    // 1000.
    EXPECT_NEAR(model->prepared_faces[0].distance, 1000 * one, 2000);

    model->nfaces = 0;
    EXPECT_EQ(Prepare(model).nface_groups, 0);
}

TEST_F(Preparation, CountsAreWholeUpTo65535)
{
    const auto loose_triangles = [](int count, int corners) {
        std::vector<kv_vertex> vertices(corners);
        std::vector<kv_face> faces(count);
        for (int i = 0; i < 3 * count; ++i) {
            vertices[i % corners].p[0] = i % corners;
            faces[i / 3].vertices[i % 3] = i % corners;
        }
        return Mesh(vertices, faces);
    };
    const kv_model& largest = Prepare(loose_triangles(21845, 65535));
    EXPECT_EQ(largest.nedges, 65535);
    EXPECT_EQ(largest.nprepared_vertices, 65535);

    kv_material other;
    // 21846 triangles have 65538 corners, so the last one reuses vertices 0 to 2. It runs the same
    // way as face 0, so no edge is joined and 65538 are needed.
    kv_model* too_large = loose_triangles(21846, 65535);
    // The other material forces vertices 0 to 2 to be prepared twice, 65538 in all. Preparing
    // faces alone skips the edge limit and reaches this one.
    too_large->faces[0].material = &other;
    const std::string before = Snapshot(*too_large);
    EXPECT_TRUE(Snapshot(Prepare(too_large)) == before);
    EXPECT_TRUE(Snapshot(Prepare(too_large, KV_MODEL_PREP_FACES)) == before);
    EXPECT_THAT(TakeReports(),
                ElementsAre(HasSubstr("too many edges"), HasSubstr("too many prepared vertices")));
}

TEST_F(Preparation, AFailureLeavesTheModelAsItWas)
{
    kv_model* model = Cube(KV_MODF_GENERATE_TAGS);
    const std::string before = Snapshot(*model);
    const int blocks = heap.live_blocks;

    // The scratch block, four arrays and two sets of tags.
    for (int successes = 0; successes < 7; ++successes) {
        // Lets this many allocations through and refuses the next, so that each of the seven fails
        // in turn.
        heap.refuse_after = successes;
        EXPECT_EQ(Snapshot(Prepare(model)), before);
        EXPECT_THAT(TakeReports(), ElementsAre("Failure: out of memory"));
        // The scratch block can outlive the failed call; discarding it evens the count and makes
        // the next round allocate it again.
        KvScratchDiscard();
        EXPECT_EQ(heap.live_blocks, blocks);
    }

    model->faces[5].vertices[2] = 8;
    EXPECT_EQ(Prepare(model).prepared_faces, nullptr);
    EXPECT_THAT(TakeReports(), ElementsAre("Failure: face references invalid vertex f=5 v=2"));
}

} // namespace
} // namespace kv::test
