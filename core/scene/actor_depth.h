// The depths of actors, for code that links a tree by itself.
#pragma once

#include <kelvane/actor.h>

namespace kv {

/// Gives `root` this depth, and each actor under it one more than its parent's.
void ActorDepthSet(kv_actor* root, std::uint16_t depth);

} // namespace kv
