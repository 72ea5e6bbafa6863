// The Z-buffer renderer's one state record.
#pragma once

#include "render/raster/target.h"

namespace kv {

struct ZbState {
    RasterTarget target;
};

extern ZbState zb_state;

} // namespace kv
