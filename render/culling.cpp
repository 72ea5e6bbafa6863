/*
 * Decides which faces and edges of a model are needed, and marks their vertices so that only those
 * are listed for later work. ZbFacesCull runs first and packs the kept faces of all groups into
 * one array, with a span for each group. Once the vertices have outcodes, ZbFacesOutcodeReject
 * shrinks those spans in place. ZbEdgesCullMark is a path of its own for edges and does not use
 * the face lists. All three share the vertex marks in ModelWork, and each ends by listing vertices
 * from them.
 */
#include "render/culling.h"

#include "core/math/vector.h"
#include "render/outcode.h"

namespace kv {
namespace {

/// Tells which side of a face is seen.
class Viewer {
public:
    // The eye is in model space, so face normals and distances are used as they are stored,
    // without a transform.
    explicit Viewer(const ModelSpace& space) : eye_(space.eye), perspective_(scene_state.perspective) {}

    // A face is exactly edge-on when both sides are equal; then neither SeesBack nor SeesFront is
    // true, and callers choose by negating one of them.
    bool SeesBack(const kv_face& face) const { return Dot(face.normal, eye_) < Plane(face); }
    bool SeesFront(const kv_face& face) const { return Dot(face.normal, eye_) > Plane(face); }

    /// The same for a perspective camera, with one rounding in place of three.
    bool SeesFrontRoundingOnce(const kv_face& face) const
    {
        const kv_normal3& n = face.normal;
        // Normals have 15 fraction bits, so the shift brings the sum back to the scale of the eye
        // and of the distance. Adding the wide products first leaves a single rounding.
        return Wrap((Wide(n[0], eye_[0]) + Wide(n[1], eye_[1]) + Wide(n[2], eye_[2])) >> 15) > face.distance;
    }

private:
    /// A parallel camera is infinitely far away, so it does not matter where the face is.
    kv_scalar Plane(const kv_face& face) const { return perspective_ ? face.distance : 0; }

    kv_vector3 eye_;
    bool perspective_;
};

/// Stores a record for every face and keeps some, which costs less than branching on each.
std::span<zb_face_work> ListFaces(const kv_face_group& group, zb_face_work* list, auto keep)
{
    const kv_face* faces = group.faces;
    const std::uint16_t nfaces = group.nfaces;
    std::size_t count = 0;
    for (std::uint16_t f = 0; f < nfaces; ++f) {
        // A rejected record is overwritten by the next one. If only faces 1 and 3 of four are
        // kept, slot 0 holds 0 and then 1, and slot 1 holds 2 and then 3. As count never passes f,
        // the list needs no more than nfaces slots.
        list[count] = {.face = f};
        count += keep(faces[f]);
    }
    return {list, count};
}

std::span<zb_face_work> CullGroup(const ModelWork& work, const kv_face_group& group, zb_face_work* list,
                                  bool wholly_on_screen)
{
    const Viewer viewer(work.space);
    // Such materials keep every face. Only the two-sided ones get their back faces noted as
    // reversed, in MarkSides.
    if (work.MaterialOf(group).flags & (KV_MATF_TWO_SIDED | KV_MATF_ALWAYS_VISIBLE))
        return ListFaces(group, list, [](const kv_face&) { return true; });
    if (wholly_on_screen && scene_state.perspective)
        return ListFaces(group, list,
                         [=](const kv_face& face) { return viewer.SeesFrontRoundingOnce(face); });
    // Negating SeesBack keeps faces that are exactly edge-on, which SeesFront would drop.
    return ListFaces(group, list, [=](const kv_face& face) { return !viewer.SeesBack(face); });
}

void MarkFronts(const kv_face* faces, std::span<const zb_face_work> visible, std::uint8_t* marks)
{
    for (const zb_face_work& record : visible) {
        const auto [a, b, c] = faces[record.face].vertices;
        marks[a] = marks[b] = marks[c] = ZB_SIDE_FRONT;
    }
}

void MarkSides(const ModelWork& work, const kv_face* faces, std::span<zb_face_work> visible)
{
    const Viewer viewer(work.space);
    for (zb_face_work& record : visible) {
        const kv_face& face = faces[record.face];
        // RenderFaceGroup reads this later to shade the back of the face.
        record.reversed = viewer.SeesBack(face);
        for (const std::uint16_t vertex : face.vertices)
            work.vertex_marks[vertex] |= record.reversed ? ZB_SIDE_BACK : ZB_SIDE_FRONT;
    }
}

void ShowEdges(const ModelWork& work, const kv_face& face, kv_material& material)
{
    // Edge k runs from vertex k to the next, and edge 2 closes the triangle from vertex 2 to
    // vertex 0.
    for (std::size_t k = 0; k < 3; ++k) {
        // A model that was prepared without its edges has none to show.
        if ((face.flags & (1U << k)) || face.edges[k] >= work.edge_work.size())
            continue;
        const std::uint16_t start = face.vertices[k];
        const std::uint16_t end = face.vertices[(k + 1) % 3];
        // Two shown faces that share an edge write the same slot, so the edge is listed once and
        // takes the material of the later face.
        work.edge_work[face.edges[k]] = {&material, start, end};
        work.vertex_marks[start] = work.vertex_marks[end] = ZB_SIDE_FRONT;
    }
}

} // namespace

void ZbFacesCull(ModelWork& work, bool wholly_on_screen)
{
    // Marks are gathered over all groups, so they are cleared once here and not for each group.
    std::fill(work.vertex_marks.begin(), work.vertex_marks.end(), 0);
    zb_face_work* list = work.face_work.data();
    for (std::size_t g = 0; g < work.visible_faces.size(); ++g) {
        const kv_face_group& group = work.model.face_groups[g];
        const std::span<zb_face_work> visible = CullGroup(work, group, list, wholly_on_screen);
        if (work.MaterialOf(group).flags & KV_MATF_TWO_SIDED)
            MarkSides(work, group.faces, visible);
        else
            MarkFronts(group.faces, visible, work.vertex_marks.data());
        work.visible_faces[g] = visible;
        // The next group starts right after the kept faces, so the array needs room for no more
        // than the faces of all groups together.
        list += visible.size();
    }
    work.ListVertices(ZB_SIDE_BOTH);
}

void ZbFacesOutcodeReject(ModelWork& work)
{
    const kv_screen_vertex* screen = work.screen_vertices.data();
    std::uint8_t* marks = work.vertex_marks.data();
    for (std::size_t g = 0; g < work.visible_faces.size(); ++g) {
        const kv_face* faces = work.model.face_groups[g].faces;
        const std::span<zb_face_work> visible = work.visible_faces[g];
        std::size_t count = 0;
        // The record is a copy because the list is compacted while it is read. The write position
        // never passes the read position, so no unread record is lost.
        for (zb_face_work record : visible) {
            const kv_face& face = faces[record.face];
            std::uint32_t outcodes = 0;
            for (const std::uint16_t vertex : face.vertices)
                outcodes |= screen[vertex].outcode;
            if (AllOutsideOnePlane(outcodes))
                continue;
            // The planes noted here are the only ones that RenderFaceFromCopies clips to; a face
            // with none skips clipping.
            record.clip_planes = PlanesCrossed(outcodes);
            visible[count++] = record;
            // Only faces that survive mark their corners, so a vertex used by rejected faces alone
            // goes without this mark.
            for (const std::uint16_t vertex : face.vertices)
                marks[vertex] |= ZB_VERTEX_DRAWN;
        }
        work.visible_faces[g] = visible.first(count);
    }
    work.ListVertices(ZB_VERTEX_DRAWN);
}

void ZbEdgesCullMark(ModelWork& work, bool edge_on_shows_edges)
{
    std::fill(work.vertex_marks.begin(), work.vertex_marks.end(), 0);
    // Edges that no face shows keep this empty record, so nothing is left over from the previous
    // use of the array.
    std::fill(work.edge_work.begin(), work.edge_work.end(), zb_edge_work{});
    const Viewer viewer(work.space);
    for (const kv_face_group& group : std::span(work.model.face_groups, work.visible_faces.size())) {
        kv_material& material = work.MaterialOf(group);
        const bool two_sided = material.flags & KV_MATF_TWO_SIDED;
        for (const kv_face& face : std::span(group.faces, group.nfaces)) {
            // The two choices differ only for faces exactly edge-on. For a box seen from outside
            // past one corner, three sides face the eye and show 3 * 4 - 3 = 9 edges, as three are
            // shared.
            if (two_sided || (edge_on_shows_edges ? !viewer.SeesBack(face) : viewer.SeesFront(face)))
                ShowEdges(work, face, material);
        }
    }
    work.ListVertices(ZB_SIDE_BOTH);
}

} // namespace kv
