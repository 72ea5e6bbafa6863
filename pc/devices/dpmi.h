// The DPMI host: interrupt 31h.
#pragma once

#include "pc/registers.h"

namespace pc {

void DpmiService(Registers& registers);

/// Functions 0202h and 0203h, which live with the exceptions. False is an error.
bool DpmiGetExceptionHandler(Registers& registers);
bool DpmiSetExceptionHandler(Registers& registers);

} // namespace pc
