// The files of mirrorspin and layershow.
#pragma once

#include "data/tools/picture.h"

namespace kv::data {

void SaveDemoFiles(const Picture& earth);

} // namespace kv::data
