// Failures and warnings. The installed handler decides what a report does. The standard one ends the
// program with status 10; when a handler returns, the reporting routine gives up with nothing half done.
#pragma once

#include <cstdint>

/// Where reports go. The program owns the record. A message has no line end and at most 127 characters,
/// and the next report overwrites it.
struct kv_diag_handler {
    const char* identifier;
    std::int32_t (*warning)(const char* message);
    std::int32_t (*failure)(const char* message);
};

/// Installs a handler, or the standard one for null, and returns the one before it (null if none).
/// May be called before `KvBegin`.
const kv_diag_handler* KvDiagHandlerSet(const kv_diag_handler* handler);

/// Reports "Failure: " and a printf-style message. Returns what the handler returns.
[[gnu::format(printf, 1, 2)]] std::int32_t KvFailure(const char* format, ...);

/// Reports "Warning: " and a printf-style message. Returns what the handler returns.
[[gnu::format(printf, 1, 2)]] std::int32_t KvWarning(const char* format, ...);

/// Reports a fault of the library itself, with its place in the source, as a failure.
[[gnu::format(printf, 3, 4)]] std::int32_t KvFatal(const char* file, std::int32_t line, const char* format,
                                                   ...);
