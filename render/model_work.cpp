/*
 * Prepares what the passes over one model share: arrays from the scratch block, the eye and lights
 * in model space, and the lists of vertices in use. `LayOut` must come first, as the spans are
 * empty until then, and `ListVertices` needs marks that a pass has already set.
 */
#include "render/model_work.h"

#include "core/math/vector.h"
#include "render/inverse.h"

namespace kv {
namespace {

void ModelSpaceEyeSet(ModelSpace& space)
{
    // In perspective the eye is a point, the view's origin, found in the translation row. In a
    // parallel view it is only a direction, the view's z axis, found in row 2.
    space.eye = space.view_to_model[scene_state.perspective ? 3 : 2];
    space.eye_unit = Normalise(space.eye);
}

} // namespace

void ModelWork::LayOut(ScratchArrays& arrays, Primitives primitives)
{
    arrays.Take(screen_vertices, model.nprepared_vertices);
    arrays.Take(vertex_marks, model.nprepared_vertices);
    arrays.Take(vertex_work, model.nprepared_vertices);
    // A model without a group array gets an empty span, so loops over the groups never touch the
    // null pointer.
    arrays.Take(used_vertices, model.vertex_groups ? model.nvertex_groups : 0);
    arrays.Take(face_work, model.nprepared_faces);
    arrays.Take(visible_faces, model.face_groups ? model.nface_groups : 0);
    arrays.Take(edge_work, primitives == Primitives::Edges ? model.nedges : 0);
    arrays.Take(kept_copies, model.nprepared_vertices);
}

bool ModelWork::EnterModelSpace()
{
    const std::optional<kv_matrix34> view_to_model = Inverse(scene_state.placement.model_to_view);
    if (!view_to_model)
        return false;
    space.view_to_model = *view_to_model;
    ModelSpaceEyeSet(space);
    ZbModelLightsTransform(space);
    return true;
}

void ModelWork::ListVertices(std::uint8_t mask)
{
    const std::uint8_t* marks = vertex_marks.data();
    std::size_t first = 0;
    for (std::size_t group = 0; group < used_vertices.size(); ++group) {
        // Groups lie end to end in the prepared vertices. Each list starts at its group's own
        // offset in `vertex_work`, so it cannot run into the next.
        const std::size_t end = first + model.vertex_groups[group].nvertices;
        std::uint16_t* list = vertex_work.data() + first;
        std::size_t count = 0;
        // Marks follow no pattern that a branch could learn: store every index, and keep the marked ones.
        for (std::size_t vertex = first; vertex < end; ++vertex) {
            // An unmarked index is overwritten by the next one. With marks 1, 0, 2 on vertices 10
            // to 12 and a mask of 3, 11 goes into slot 1, 12 replaces it, and the list is 10, 12.
            list[count] = static_cast<std::uint16_t>(vertex);
            count += (marks[vertex] & mask) != 0;
        }
        used_vertices[group] = {list, count};
        first = end;
    }
}

} // namespace kv
