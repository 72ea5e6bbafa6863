// Failures that a program cannot go on from.
#pragma once

namespace kv {

/// Reports through `KvFailure`, and ends the program with status 10 even if the handler returns.
[[noreturn, gnu::format(printf, 1, 2)]] void Fail(const char* format, ...);

} // namespace kv
