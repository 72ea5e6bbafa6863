// The palette, pictures, materials and models of the reflection demo.
#pragma once

#include "programs/common/frame.h"

namespace kv::mirrorspin {

/// All but the depth buffer are registered with the library, and last until `KvEnd`.
struct Assets {
    Frame reflection;      ///< Its colour buffer is the environment map of `mirror`.
    kv_pixelmap* backdrop; ///< What the teapot reflects behind the spheres.
    kv_material* mirror;
    kv_material* earth;
    kv_material* moon;
    kv_model* teapot;
    kv_model* sphere;
};

/// Loads everything and sets the display's palette. Any missing file but the palette is a failure.
Assets LoadAssets();

} // namespace kv::mirrorspin
