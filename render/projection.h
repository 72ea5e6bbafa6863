// From model space to clip space, and on to the screen. No position or depth that leaves here lies outside
// the viewport's range, whatever the bounds of a model or an actor claim.
#pragma once

#include "render/model_work.h"

namespace kv {

/// Projects the used vertices of a model that is thought to be wholly on screen, with no outcodes. False
/// if one of them is not, or the projection is too large for it: the model must then be clipped.
bool ZbVerticesProject(ModelWork& work);

/// Gives the used vertices their clip-space positions and outcodes, and projects those inside every plane.
void ZbVerticesTransformClip(ModelWork& work);

/// Projects the vertices of a clipped primitive. False if it reaches the eye, where nothing can be projected.
bool ProjectClipped(std::span<kv_screen_vertex> vertices, ScreenBounds& bounds);

} // namespace kv
