/*
 * Takes one model from culling to shaded screen vertices and, for faces, on to the render types.
 * The steps share the arrays of `ModelWork`, each reading what an earlier one left there, so their
 * order is fixed: cull, transform, reject, light, dispatch. `DrawFaces` first tries a short path
 * for a model wholly on screen and falls back to the clipping path if that fails. Points and edges
 * stop after lighting and are left for the caller to draw.
 */
#include "render/model_paths.h"

#include "render/culling.h"
#include "render/projection.h"

namespace kv {
namespace {

/// A vertex that only back faces use is shaded for the back. One that both sides use is shaded for the
/// front, and again in the copy that each back face makes of it.
void ShadeTwoSided(const ModelWork& work, const Shader& shader, const VertexRun& run)
{
    for (const std::uint16_t index : run.indices) {
        const kv_vertex& vertex = run.vertices[index];
        kv_screen_vertex& out = run.screen_vertices[index];
        // The mask drops `ZB_VERTEX_DRAWN`, which would spoil the comparison below: a mark of 6
        // becomes 2 and takes the reversed normal, while 7 becomes 3 and keeps the front one.
        out.sides = work.vertex_marks[index] & ZB_SIDE_BOTH;
        shader.ShadeVertex(vertex, out.sides == ZB_SIDE_BACK ? Reversed(vertex.normal) : vertex.normal, out);
    }
}

void ShadeGroup(const ModelWork& work, const kv_material& material, const VertexRun& run,
                Primitives primitives)
{
    // Points and edges have no face to take a colour or a side from.
    const bool for_faces = primitives == Primitives::Faces;
    if (for_faces && !ShadesVertices(material))
        return;
    const Shader shader = ZbMaterialLightingSelect(material, work.space);
    if (for_faces && (material.flags & KV_MATF_TWO_SIDED))
        ShadeTwoSided(work, shader, run);
    else
        shader.ShadeVertices(run);
}

void BringToFront(const VertexRun& run)
{
    // Depth is -z, so zero is the nearest. `sz` settles vertices that are already projected. `z`
    // is for those still to be clipped, since `ProjectClipped` works out `sz` from it again.
    for (const std::uint16_t index : run.indices) {
        run.screen_vertices[index].sz = 0;
        run.screen_vertices[index].z = 0;
    }
}

void ZbVerticesLight(const ModelWork& work, Primitives primitives)
{
    for (std::size_t g = 0; g < work.used_vertices.size(); ++g) {
        const VertexRun run = work.Vertices(g);
        if (run.indices.empty())
            continue;
        const kv_material& material = work.MaterialOf(work.model.vertex_groups[g]);
        ShadeGroup(work, material, run, primitives);
        if (material.flags & KV_MATF_FORCE_Z_0)
            BringToFront(run);
    }
}

bool ProjectUnclipped(ModelWork& work)
{
    if (work.subject.on_screen != KV_ONSCREEN_IN)
        return false;
    ZbFacesCull(work, /*wholly_on_screen=*/true);
    return ZbVerticesProject(work);
}

void ZbFaceGroupsDispatch(ModelWork& work)
{
    for (std::size_t g = 0; g < work.visible_faces.size(); ++g) {
        // A render type is therefore never handed an empty group.
        if (work.visible_faces[g].empty())
            continue;
        const kv_face_group& group = work.model.face_groups[g];
        kv_material& material = work.MaterialOf(group);
        const zb_render_type& render_type = RenderTypeOf(*scene_state.render_type_set, material);
        render_type.face_group_render({work, material, render_type, group.faces, work.visible_faces[g]});
    }
}

} // namespace

void DrawFaces(ModelWork& work)
{
    // A failed attempt leaves `screen_bounds` as it was, since `ZbVerticesProject` stores the box
    // only on success. The cull is run again because the first one took the model to be wholly on
    // screen.
    if (!ProjectUnclipped(work)) {
        ZbFacesCull(work, /*wholly_on_screen=*/false);
        ZbVerticesTransformClip(work);
        // This needs the outcodes that `ZbVerticesTransformClip` has just written.
        ZbFacesOutcodeReject(work);
    }
    ZbVerticesLight(work, Primitives::Faces);
    ZbFaceGroupsDispatch(work);
}

void ReadyPoints(ModelWork& work)
{
    // The short path is not tried for points, because `DrawPoints` tests outcodes and
    // `ZbVerticesProject` writes none.
    ZbFacesCull(work, /*wholly_on_screen=*/false);
    ZbVerticesTransformClip(work);
    ZbFacesOutcodeReject(work);
    ZbVerticesLight(work, Primitives::Points);
}

void ReadyEdges(ModelWork& work, bool edge_on_shows_edges)
{
    ZbEdgesCullMark(work, edge_on_shows_edges);
    ZbVerticesTransformClip(work);
    ZbVerticesLight(work, Primitives::Edges);
}

} // namespace kv
