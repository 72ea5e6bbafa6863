// Which faces and edges of a model face the eye, and so which vertices are needed.
#pragma once

#include "render/model_work.h"

namespace kv {

/// Lists the faces to draw and the vertices that they use. A face that is exactly edge-on is kept, except
/// that a model `wholly_on_screen` before a perspective camera loses its edge-on faces of ordinary materials.
void ZbFacesCull(ModelWork& work, bool wholly_on_screen);

/// Once the vertices have outcodes: drops the faces that lie wholly outside a plane, and the vertices that
/// only they use, and notes the planes that each of the others crosses.
void ZbFacesOutcodeReject(ModelWork& work);

/// Notes the edges that faces show, and lists their vertices. Only a two-sided material shows those of its
/// back faces.
void ZbEdgesCullMark(ModelWork& work, bool edge_on_shows_edges);

} // namespace kv
