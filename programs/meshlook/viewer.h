// The viewer's frame loop and keys.
#pragma once

#include "programs/common/frame.h"
#include "programs/meshlook/scene.h"

namespace kv::meshlook {

/// Draws the scene into `frame` and shows it on `screen`, until Esc or Q. The renderer, the keyboard and
/// the mouse have begun.
void ViewUntilQuit(const Scene& scene, kv_pixelmap* screen, const Frame& frame);

} // namespace kv::meshlook
