// The depth-sort renderer's one state record.
#pragma once

#include "render/raster/target.h"

namespace kv {

struct ZsState {
    RasterTarget target;
};

extern ZsState zs_state;

} // namespace kv
