// Moving and turning the reflection demo's scene with the mouse.
#pragma once

#include "programs/common/mouse.h"
#include "programs/mirrorspin/scene.h"

namespace kv::mirrorspin {

/// The left button slides the scene across the view, and the right button across and into it. With
/// neither, the mouse turns the scene or, in `teapot_mode`, the teapot alone.
void Steer(const Scene& scene, const Mouse& mouse, bool teapot_mode);

} // namespace kv::mirrorspin
