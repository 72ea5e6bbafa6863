#include "programs/common/failure.h"

#include "core/runtime/diagnostics.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace kv {

void Fail(const char* format, ...)
{
    char message[128]; // As long as a report can be.
    std::va_list values;
    va_start(values, format);
    std::vsnprintf(message, sizeof message, format, values);
    va_end(values);

    KvFailure("%s", message);
    std::exit(failure_status);
}

} // namespace kv
