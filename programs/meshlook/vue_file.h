// Reading .VUE animation files. Two kinds of line count, and all others are ignored:
//
//     frame 7
//     transform "body/arm" 1 0 0  0 1 0  0 0 1  0.5 0 -4
#pragma once

#include "programs/meshlook/animation.h"

namespace kv::meshlook {

/// Reads the file `name`, which is not searched for on KELVANE_PATH, over what `animation` holds. Paths
/// are looked up below `tree`, and a line whose actor is not there is dropped. A file that cannot be read
/// or does not fit is a failure.
void VueFileLoad(const char* name, kv_actor* tree, Animation& animation);

} // namespace kv::meshlook
