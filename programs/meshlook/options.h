// The viewer's command-line options.
#pragma once

#include "programs/meshlook/scene.h"

#include <string>
#include <vector>

namespace kv::meshlook {

/// Writes the list of options on the error stream.
void PrintUsage();

/// Builds a scene by acting on the options from left to right. A wrong one is a failure.
Scene ReadOptions(const std::vector<std::string>& arguments);

} // namespace kv::meshlook
