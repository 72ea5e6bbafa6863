// The standard diagnostic handler, and its link to whatever display is open.
#pragma once

#include <kelvane/diagnostics.h>

namespace kv {

/// Ends the program for warnings and failures alike.
extern const kv_diag_handler standard_diag_handler;

/// Set while a display is open, so that a report is not printed onto a graphics screen.
extern void (*display_end_hook)();

/// Ends the display, prints the message on the error stream and exits with status 10.
[[noreturn]] std::int32_t GfxDiagnosticReport(const char* message);

} // namespace kv
