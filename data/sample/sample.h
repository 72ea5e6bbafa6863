// The files of meshlook's sample scene that sample.cmd names, but for its material script.
#pragma once

#include "data/tools/picture.h"

namespace kv::data {

void SaveSampleFiles(const Picture& earth);

} // namespace kv::data
