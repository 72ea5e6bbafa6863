// The walk of an actor tree, which hands each model actor that may be seen to the renderer.
#pragma once

#include "render/scene.h"

namespace kv {

/// Walks the tree under `root`, depth first, if `renderer` has a scene open. Its actors inherit the default
/// model and material, and ordering tables only if they start with one. The tree may be of any depth.
void WalkActors(const Renderer& renderer, kv_actor& root, kv_order_table* order_table);

} // namespace kv
