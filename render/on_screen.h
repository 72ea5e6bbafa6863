// The test of a box against the view volume and the clip planes of the open scene.
#pragma once

#include <kelvane/rendering.h>

namespace kv {

/// The `KV_ONSCREEN_*` class of a box in an actor's coordinates. A corner on a plane counts as inside.
std::int32_t OnScreenCheck(const kv_bounds3& box, const kv_matrix4& model_to_screen);

} // namespace kv
