// The video BIOS and its VESA extension: interrupt 10h.
#pragma once

#include "pc/adapter.h"
#include "pc/devices/memory.h"

namespace pc {

/// Puts the BIOS, its maker's name and the adapter's mode list into their ROM, and points the vector there.
void InstallVideoBios(Memory& memory, const Adapter& adapter);

} // namespace pc
