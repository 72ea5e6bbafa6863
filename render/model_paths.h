// The steps that ready a model's vertices for its points, edges or faces, which no sink has a part in.
// Throughout this folder, both renderers run the routines whose names start with Zb; each renderer names
// its own handlers of the render styles.
#pragma once

#include "render/model_work.h"

namespace kv {

/// The faces of one material that are to be drawn, as a render type's `face_group_render` gets them.
struct FaceGroup {
    ModelWork& work;
    kv_material& material;
    const zb_render_type& render_type;
    const kv_face* faces;
    std::span<const zb_face_work> visible;
};

/// Culls, projects and shades a model, and hands each group of faces to its material's render type.
void DrawFaces(ModelWork& work);

/// Transforms and shades the vertices of the faces that are not culled.
void ReadyPoints(ModelWork& work);

/// Finds the edges to draw, and transforms and shades their ends.
void ReadyEdges(ModelWork& work, bool edge_on_shows_edges);

} // namespace kv
