#include "programs/game/stdio_handler.h"

#include "core/runtime/diagnostics.h"
#include "programs/game/divide_trap.h"
#include "programs/game/timer.h"

#include <kelvane/dos_display.h>
#include <kelvane/dos_mouse.h>

#include <cstdio>
#include <cstdlib>

namespace game {
namespace {

std::int32_t StdioWarning(const char* message)
{
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message);
    std::fflush(stderr);
    return 0;
}

std::int32_t StdioFailure(const char* message)
{
    // The message could not be read in a graphics mode. None of these minds if it was never begun.
    KvMouseEnd();
    KvDosGfxEnd();
    TimerRemove();
    KvDivTrapEnd();
    StdioWarning(message);
    std::exit(kv::failure_status);
}

} // namespace

constinit const kv_diag_handler stdio_handler = {"Stdio ErrorHandler", StdioWarning, StdioFailure};

} // namespace game
