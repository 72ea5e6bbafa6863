#include "core/runtime/diagnostics.h"

#include <kelvane/library.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace kv {

const kv_diag_handler standard_diag_handler{"DOS GFX ErrorHandler", GfxDiagnosticReport, GfxDiagnosticReport};

void (*display_end_hook)();

std::int32_t GfxDiagnosticReport(const char* message)
{
    // Taking the hook first keeps a report made by the hook itself from coming round again.
    if (const auto end_display = std::exchange(display_end_hook, nullptr))
        end_display();

    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message);
    std::fflush(stderr);
    std::exit(failure_status);
}

} // namespace kv

namespace {

char message[128];

/// The prefix and the formatted text, cut to fit the message buffer.
[[gnu::format(printf, 2, 0)]] const char* Compose(const char* prefix, const char* format, std::va_list values)
{
    // A handler may pass the message that it was given as one of the values.
    char text[sizeof message];
    std::snprintf(text, sizeof text, "%s", prefix);
    const std::size_t used = std::strlen(text);
    std::vsnprintf(text + used, sizeof text - used, format, values);
    return static_cast<char*>(std::memcpy(message, text, sizeof message));
}

const kv_diag_handler& Handler()
{
    return kv_library_state.diag_handler ? *kv_library_state.diag_handler : kv::standard_diag_handler;
}

} // namespace

const kv_diag_handler* KvDiagHandlerSet(const kv_diag_handler* handler)
{
    return std::exchange(kv_library_state.diag_handler, handler ? handler : &kv::standard_diag_handler);
}

std::int32_t KvFailure(const char* format, ...)
{
    std::va_list values;
    va_start(values, format);
    const char* text = Compose("Failure: ", format, values);
    va_end(values);
    return Handler().failure(text);
}

std::int32_t KvWarning(const char* format, ...)
{
    std::va_list values;
    va_start(values, format);
    const char* text = Compose("Warning: ", format, values);
    va_end(values);
    return Handler().warning(text);
}

std::int32_t KvFatal(const char* file, std::int32_t line, const char* format, ...)
{
    char prefix[sizeof message];
    std::snprintf(prefix, sizeof prefix, "FATAL %s:%d ", file, line);

    std::va_list values;
    va_start(values, format);
    const char* text = Compose(prefix, format, values);
    va_end(values);
    return Handler().failure(text);
}
