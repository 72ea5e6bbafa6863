// Choosing the PC. A program need not: its first call powers on a standard one, in a window or under the
// script that KELVANE_PC_SCRIPT names.
#pragma once

#include "pc/adapter.h"
#include "pc/host/host.h"

#include <memory>

namespace pc {

/// Replaces the PC by a fresh one: `PowerOn(MakeScriptHost("test", "wait 100"))`.
void PowerOn(std::unique_ptr<Host> host, const Adapter& adapter = {});

} // namespace pc
