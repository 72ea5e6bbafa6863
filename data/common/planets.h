// Maps of the earth and the moon, 256 texels square, to be wrapped as `OnSphere` says.
#pragma once

#include "data/tools/picture.h"

namespace kv::data {

Picture EarthPicture();
Picture MoonPicture();

} // namespace kv::data
