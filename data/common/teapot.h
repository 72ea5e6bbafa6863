// Our teapot: a round belly on a foot, a domed lid with a ball, a swan-neck spout and an ear of a handle.
#pragma once

#include "data/tools/mesh.h"

namespace kv::data {

/// Upright, with the spout toward -x. The belly is centred on the origin and has a radius of 1.
Mesh Teapot();

} // namespace kv::data
