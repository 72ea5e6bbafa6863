// The matrices of an actor tree that the renderers set a scene up with.
#pragma once

#include <kelvane/actor.h>

namespace kv {

/// The matrix from an actor's space to that of `root`, or to the top of the tree for a null root.
/// Returns false when `root` is not the actor or one of its ancestors.
bool ActorToRootMatrix34(const kv_actor* actor, const kv_actor* root, kv_matrix34* out);

/// What `CameraToScreenMatrix4` returns after a failure, and for an unknown type of camera.
inline constexpr std::int32_t no_projection = -1;

/// The projection of an actor that has a `kv_camera`, from view space to clip space. Returns its
/// `KV_CAMERA_*`, or `no_projection` with `out` as it was.
std::int32_t CameraToScreenMatrix4(kv_matrix4* out, const kv_actor* camera);

} // namespace kv
