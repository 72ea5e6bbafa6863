// Preparing a model for rendering. The result is drafted in the scratch block and all the memory for it
// is found before the model is touched, so that a failure leaves the model as it was.
#include "core/math/vector.h"
#include "core/runtime/allocate.h"
#include "core/scene/bounds.h"
#include "core/scene/edges.h"
#include "core/scene/normals.h"
#include "core/scene/pivot.h"
#include "core/scene/runs.h"
#include "core/scene/vertex_split.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace kv;

namespace {

constexpr std::size_t max_count = UINT16_MAX;

constexpr auto material_of = [](const auto& item) { return item.material; };

std::span<kv_vertex> SourceVertices(const kv_model& model)
{
    return {model.vertices, model.nvertices};
}

std::span<kv_vertex> PreparedVertices(const kv_model& model)
{
    return {model.prepared_vertices, model.nprepared_vertices};
}

bool VertexIndicesAreValid(const kv_model& model)
{
    for (int f = 0; f < model.nfaces; ++f) {
        for (int v = 0; v < 3; ++v) {
            if (model.faces[f].vertices[v] >= model.nvertices) {
                KvFailure("face references invalid vertex f=%d v=%d", f, v);
                return false;
            }
        }
    }
    return true;
}

bool CountFits(std::size_t count, const char* what)
{
    if (count > max_count)
        KvFailure("model has too many %s (%zu, at most %zu)", what, count, max_count);
    return count <= max_count;
}

// The draft

/// A face's place in drawing order.
struct FaceRank {
    std::uint16_t material_rank; ///< The first face that has the same material.
    std::uint16_t source;
};

/// All that the edge and face steps work out.
struct Draft {
    std::span<kv_face> source_faces; ///< With their new edges and planes.
    std::size_t nedges = 0;
    std::span<FaceRank> order;
    std::span<kv_face> faces; ///< In that order, naming `vertices`.
    std::span<const SplitVertex> vertices;

    EdgeTable edge_table;
    VertexSplitter splitter;
    std::span<kv_vector3> normal_sums;

    void LayOut(ScratchArrays& scratch, const kv_model& model)
    {
        scratch.Take(source_faces, model.nfaces);
        scratch.Take(order, model.nfaces);
        scratch.Take(faces, model.nfaces);
        edge_table.LayOut(scratch, model.nfaces);
        splitter.LayOut(scratch, model.nvertices, model.nfaces);
        scratch.Take(normal_sums, std::max<std::size_t>(3 * model.nfaces, model.nprepared_vertices));
    }
};

/// Planes through the source vertices, measured from the pivot.
void FacePlanesFromSource(std::span<kv_face> faces, const kv_model& model)
{
    const std::span vertices = SourceVertices(model);
    const kv_vector3 pivot = SourcePivot(model);
    for (kv_face& face : faces)
        FacePlaneCompute(face, vertices, pivot);
}

/// Planes through the prepared vertices, which are relative to the pivot already.
void FacePlanesFromPrepared(const kv_model& model)
{
    for (kv_face& face : std::span(model.prepared_faces, model.nprepared_faces))
        FacePlaneCompute(face, PreparedVertices(model), {});
}

/// The faces in the order in which they are given.
void PreparedFacesInOrder(std::span<FaceRank> order)
{
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = {.source = static_cast<std::uint16_t>(i)};
}

/// By material, and in the order given among the faces of one material.
std::pair<std::uint16_t, std::uint16_t> FaceOrderByMaterial(const FaceRank& rank)
{
    return {rank.material_rank, rank.source};
}

/// Materials come in order of first use, so that the result does not depend on their addresses.
void PreparedFacesSortByMaterial(std::span<FaceRank> order, std::span<const kv_face> faces)
{
    PreparedFacesInOrder(order);
    const auto material = [&](const FaceRank& rank) { return faces[rank.source].material; };
    std::ranges::sort(order, {}, [&](const FaceRank& rank) {
        return std::pair{reinterpret_cast<std::uintptr_t>(material(rank)), rank.source};
    });
    ForEachRun(order, material, [](std::span<FaceRank> run) {
        for (FaceRank& rank : run)
            rank.material_rank = run.front().source;
    });
    std::ranges::sort(order, {}, FaceOrderByMaterial);
}

void DraftFaces(Draft& draft, const kv_model& model)
{
    const bool quick = model.flags & KV_MODF_QUICK_UPDATE;
    FacePlanesFromSource(draft.source_faces, model);
    if (quick)
        PreparedFacesInOrder(draft.order);
    else
        PreparedFacesSortByMaterial(draft.order, draft.source_faces);
    for (std::uint16_t i = 0; i < model.nfaces; ++i)
        draft.faces[i] = draft.source_faces[draft.order[i].source];

    const bool weld = !(model.flags & KV_MODF_DONT_WELD);
    if (quick)
        draft.vertices = draft.splitter.PreparedVerticesSplitMaterial(draft.faces);
    else
        draft.vertices =
            draft.splitter.PreparedVerticesSplitSmoothing(draft.faces, SourceVertices(model), weld);
}

// The prepared arrays

/// The next array of a model, which is the present one where that will do. One that was allocated and
/// not installed is freed again.
template <typename Element>
class NextArray {
public:
    NextArray() = default;
    NextArray(const NextArray&) = delete;
    NextArray& operator=(const NextArray&) = delete;
    ~NextArray() { KvResourceFree(allocated_); }

    /// Returns false after a failure.
    bool Find(kv_model& model, std::size_t count, std::uint8_t res_class, std::span<Element> reusable = {})
    {
        if (count != reusable.size())
            allocated_ = AllocateArray<Element>(&model, count, res_class);
        elements_ = count == reusable.size() ? reusable.data() : allocated_;
        return elements_ || count == 0;
    }

    Element* Elements() const { return elements_; }

    /// Puts the array in `member`. What that held is freed, unless it is also the array `kept`.
    void Install(Element*& member, const Element* kept = nullptr)
    {
        if (member != elements_ && member != kept)
            KvResourceFree(member);
        member = elements_;
        allocated_ = nullptr;
    }

private:
    Element* elements_ = nullptr;
    Element* allocated_ = nullptr;
};

struct NextArrays {
    NextArray<kv_face> faces;
    NextArray<kv_vertex> vertices;
    NextArray<kv_face_group> face_groups;
    NextArray<kv_vertex_group> vertex_groups;
    NextArray<std::uint16_t> face_tags;
    NextArray<std::uint16_t> vertex_tags;
};

std::span<kv_face> ReusableFaces(const kv_model& model)
{
    if ((model.flags & (KV_MODF_QUICK_UPDATE | KV_MODF_KEEP_ORIGINAL)) == KV_MODF_QUICK_UPDATE)
        return {model.faces, model.nfaces};
    if (model.prepared_faces != model.faces)
        return {model.prepared_faces, model.nprepared_faces};
    return {};
}

/// Returns false after a failure.
bool FindArrays(NextArrays& next, kv_model& model, const Draft& draft)
{
    const std::size_t nfaces = draft.faces.size();
    const std::size_t nvertices = draft.vertices.size();
    const bool tagged = model.flags & KV_MODF_GENERATE_TAGS;
    const auto reusable_vertices =
        model.prepared_vertices != model.vertices ? PreparedVertices(model) : std::span<kv_vertex>();

    return next.faces.Find(model, nfaces, KV_RES_PREPARED_FACES, ReusableFaces(model)) &&
           next.vertices.Find(model, nvertices, KV_RES_PREPARED_VERTICES, reusable_vertices) &&
           next.face_groups.Find(model, CountRuns(draft.faces, material_of), KV_RES_GROUPS,
                                 {model.face_groups, model.nface_groups}) &&
           next.vertex_groups.Find(model, CountRuns(draft.vertices, material_of), KV_RES_GROUPS) &&
           next.face_tags.Find(model, tagged ? nfaces : 0, KV_RES_SCRATCH) &&
           next.vertex_tags.Find(model, tagged ? nvertices : 0, KV_RES_SCRATCH);
}

/// Fills one group for each run of a material in `drafted`, pointing into `prepared`. Returns how many.
template <typename Group, typename Drafted, typename Prepared>
std::uint16_t GroupsBuild(Group* groups, std::span<Drafted> drafted, Prepared* prepared)
{
    std::uint16_t count = 0;
    ForEachRun(drafted, material_of, [&](std::span<Drafted> run) {
        groups[count++] = {run.front().material, prepared, static_cast<std::uint16_t>(run.size())};
        prepared += run.size();
    });
    return count;
}

void FaceGroupsBuild(kv_model& model, std::span<const kv_face> faces)
{
    model.nface_groups = GroupsBuild(model.face_groups, faces, model.prepared_faces);
}

void VertexGroupsBuild(kv_model& model, std::span<const SplitVertex> vertices)
{
    model.nvertex_groups = GroupsBuild(model.vertex_groups, vertices, model.prepared_vertices);
}

void InstallFaces(kv_model& model, NextArrays& next, const Draft& draft)
{
    std::ranges::copy(draft.faces, next.faces.Elements());
    next.faces.Install(model.prepared_faces, model.faces);
    model.nprepared_faces = model.nfaces;
    if (!(model.flags & KV_MODF_KEEP_ORIGINAL))
        next.faces.Install(model.faces);

    next.face_groups.Install(model.face_groups);
    FaceGroupsBuild(model, draft.faces);

    next.face_tags.Install(model.face_tags);
    if (model.face_tags)
        std::ranges::transform(draft.order, model.face_tags, &FaceRank::source);
}

/// Moves vertices that were the prepared ones, and stay on as the source, back to where they were given.
void RestoreSource(kv_model& model)
{
    for (kv_vertex& vertex : SourceVertices(model))
        vertex.p = Add(vertex.p, model.prepared_pivot);
}

void InstallVertices(kv_model& model, NextArrays& next, const Draft& draft)
{
    const kv_vector3 pivot = SourcePivot(model);
    std::ranges::transform(draft.vertices, next.vertices.Elements(), [&](const SplitVertex& split) {
        kv_vertex vertex = model.vertices[split.source];
        vertex.p = Sub(vertex.p, pivot);
        vertex.normal = split.normal;
        return vertex;
    });
    if (model.flags & KV_MODF_KEEP_ORIGINAL && model.vertices == model.prepared_vertices)
        RestoreSource(model);
    next.vertices.Install(model.prepared_vertices, model.vertices);
    model.nprepared_vertices = static_cast<std::uint16_t>(draft.vertices.size());
    model.prepared_pivot = model.pivot;
    if (!(model.flags & KV_MODF_KEEP_ORIGINAL)) {
        next.vertices.Install(model.vertices);
        model.nvertices = model.nprepared_vertices;
    }

    next.vertex_groups.Install(model.vertex_groups);
    VertexGroupsBuild(model, draft.vertices);

    next.vertex_tags.Install(model.vertex_tags);
    if (model.vertex_tags)
        std::ranges::transform(draft.vertices, model.vertex_tags, &SplitVertex::source);
}

// The steps

void SetPreparedFlag(kv_model& model, std::uint8_t flag, bool on)
{
    model.prepared_flags = on ? model.prepared_flags | flag : model.prepared_flags & ~flag;
}

/// After vertices have moved. A model without tags has had its prepared vertices moved in place.
void RefreshPositions(kv_model& model, std::span<kv_vector3> normal_sums)
{
    const std::span vertices = PreparedVertices(model);
    const std::span faces(model.prepared_faces, model.nprepared_faces);

    constexpr std::uint16_t tagged_copy = KV_MODF_KEEP_ORIGINAL | KV_MODF_GENERATE_TAGS;
    if ((model.flags & tagged_copy) == tagged_copy && model.vertex_tags &&
        model.vertices != vertices.data()) {
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            if (model.vertex_tags[i] < model.nvertices)
                vertices[i].p = Sub(model.vertices[model.vertex_tags[i]].p, model.pivot);
        }
        model.prepared_pivot = model.pivot;
    }
    FacePlanesFromPrepared(model);
    VertexNormalsAverage(vertices, faces, normal_sums);
}

/// The edge, face and position steps. Returns false after a failure.
bool PrepareMesh(kv_model& model, std::uint16_t flags)
{
    Draft draft;
    const ScratchLease lease([&](ScratchArrays& scratch) { draft.LayOut(scratch, model); });
    if (!lease)
        return false;

    // What can fail
    std::copy_n(model.faces, model.nfaces, draft.source_faces.begin());
    draft.nedges =
        flags & KV_MODEL_PREP_EDGES ? draft.edge_table.EdgesBuild(draft.source_faces) : model.nedges;
    if (!CountFits(draft.nedges, "edges"))
        return false;

    NextArrays next;
    if (flags & KV_MODEL_PREP_FACES) {
        DraftFaces(draft, model);
        if (!CountFits(draft.vertices.size(), "prepared vertices") || !FindArrays(next, model, draft))
            return false;
    }

    // What cannot
    std::ranges::copy(draft.source_faces, model.faces);
    model.nedges = static_cast<std::uint16_t>(draft.nedges);
    if (flags & KV_MODEL_PREP_FACES) {
        InstallFaces(model, next, draft);
        InstallVertices(model, next, draft);

        const bool quick = model.flags & KV_MODF_QUICK_UPDATE;
        SetPreparedFlag(model, KV_PREPARED_SORTED, !quick);
        if (quick)
            VertexNormalsAverage(PreparedVertices(model), draft.faces, draft.normal_sums);
    } else if (flags & KV_MODEL_PREP_POSITIONS) {
        RefreshPositions(model, draft.normal_sums);
    }
    return true;
}

void ForgetFaces(kv_model& model)
{
    KvResourceFree(model.face_groups);
    model.face_groups = nullptr;
    model.nface_groups = 0;
    model.nprepared_faces = 0;
}

kv_scalar ModelRadiusCompute(const kv_model& model)
{
    const kv_vector3 pivot = SourcePivot(model);
    std::uint64_t largest = 0;
    for (const kv_vertex& vertex : SourceVertices(model)) {
        const kv_vector3 p = Sub(vertex.p, pivot);
        const std::int64_t square = AddWide(Wide(p[0], p[0]), Wide(p[1], p[1]), Wide(p[2], p[2]));
        largest = std::max(largest, static_cast<std::uint64_t>(square));
    }
    // The square is rounded as a scalar is, but it may be larger than one.
    return RealToScalar(std::sqrt(static_cast<double>(largest >> 16) / KV_ONE));
}

/// Around the prepared vertices, or the source vertices while there are no others.
kv_bounds3 ModelBoundsCompute(const kv_model& model)
{
    const bool prepared = model.nprepared_vertices > 0;
    const std::span vertices = prepared ? PreparedVertices(model) : SourceVertices(model);
    const kv_vector3 pivot = prepared ? kv_vector3{} : model.pivot;

    kv_bounds3 bounds = vertices.empty() ? kv_bounds3{} : empty_bounds;
    for (const kv_vertex& vertex : vertices) {
        const kv_vector3 p = Sub(vertex.p, pivot);
        Merge(bounds, {p, p});
    }
    return bounds;
}

} // namespace

std::int32_t KvModelPrepare(kv_model* model, std::uint16_t flags)
{
    if (model->flags & KV_MODF_NO_PREPARE || !model->faces || !model->vertices ||
        !VertexIndicesAreValid(*model))
        return 0;

    constexpr std::uint16_t mesh_steps = KV_MODEL_PREP_POSITIONS | KV_MODEL_PREP_EDGES | KV_MODEL_PREP_FACES;
    if (model->nfaces == 0) {
        ForgetFaces(*model);
        flags &= ~mesh_steps;
    }
    if (flags & mesh_steps && !PrepareMesh(*model, flags))
        return 0;

    SetPreparedFlag(*model, KV_PREPARED_PIVOT, model->pivot != kv_vector3{});
    if (flags & KV_MODEL_PREP_RADIUS)
        model->radius = ModelRadiusCompute(*model);
    if (flags & KV_MODEL_PREP_BOUNDS)
        model->bounds = ModelBoundsCompute(*model);

    const kv_model_update_fn hook = kv_library_state.model_update_hook;
    return hook ? hook(model, flags) : 0;
}
