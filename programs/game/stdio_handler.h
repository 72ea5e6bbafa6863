// Where the game's warnings and failures go.
#pragma once

#include <kelvane/diagnostics.h>

namespace game {

/// Writes reports on the error stream. After a warning play goes on. A failure gives back the mouse, the
/// display, the timer and the divide trap, and ends the program with status 10, so nothing that the game
/// asks the library to make is ever null.
extern const kv_diag_handler stdio_handler;

} // namespace game
