// What the VESA BIOS Extension says of the adapter and of each of its modes.
#pragma once

#include <cstdio>

namespace vbelist {

/// Returns the exit status: 0, or 10 if the BIOS has no such extension.
int PrintReport(std::FILE* out);

} // namespace vbelist
