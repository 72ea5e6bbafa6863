// The standard diagnostic handler, and its link to whatever display is open.
#pragma once

#include <kelvane/diagnostics.h>

namespace kv {

/// The exit status of a program that a report has ended.
inline constexpr int failure_status = 10;

/// Ends the program for warnings and failures alike.
extern const kv_diag_handler standard_diag_handler;

/// Set while a display is open, so that a report is not printed onto a graphics screen.
extern void (*display_end_hook)();

/// Ends the display, prints the message on the error stream and exits with `failure_status`.
[[noreturn]] std::int32_t GfxDiagnosticReport(const char* message);

} // namespace kv
