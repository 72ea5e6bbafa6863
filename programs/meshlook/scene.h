// What the viewer shows, as its command line builds it.
#pragma once

#include "programs/meshlook/animation.h"

#include <kelvane/pixelmap.h>

namespace kv::meshlook {

struct Scene {
    kv_actor* world = nullptr;     ///< Every loaded tree hangs under it.
    kv_actor* last_tree = nullptr; ///< The one that an animation moves.
    kv_actor* camera = nullptr;
    kv_actor* light = nullptr; ///< The one that rides with the camera.
    kv_pixelmap* palette = nullptr;
    Animation animation;

    // The depth range of the default camera.
    float hither = 1.0F;
    float yon = 2000.0F;
};

/// Supplies a light and a camera if the command line chose none. A scene with no tree is a failure.
void CompleteScene(Scene& scene);

} // namespace kv::meshlook
