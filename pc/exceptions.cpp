#include "pc/exceptions.h"

#include "pc/devices/dpmi.h"

#include <ucontext.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <vector>

namespace pc {
namespace {

constexpr std::uint16_t host_selector = 0x0008;
constexpr std::uint16_t program_selector = 0x0010;
constexpr std::size_t exception_count = 32;

// Signals belong to the process, so all of this outlasts any one PC.

/// The program's code segment: a handler's offset is its place in this list.
std::vector<ExceptionHandler> known_handlers;

/// What the program has installed; null stands for the host's own handler.
std::array<ExceptionHandler, exception_count> installed{};

/// What the process did about a divide error before the program took it over.
struct sigaction untrapped_action {};

ExceptionHandler ProgramHandlerAt(HandlerAddress address)
{
    const bool known = address.selector == program_selector && address.offset < known_handlers.size();
    return known ? known_handlers[address.offset] : nullptr;
}

void EndByFault()
{
    sigaction(SIGFPE, &untrapped_action, nullptr);
    std::raise(SIGFPE);
}

/// Where a signal handler finds the instruction pointer. Null on processors that divide without faulting.
void* InstructionPointer([[maybe_unused]] ucontext_t& context)
{
#if defined(__x86_64__)
    return &context.uc_mcontext.gregs[REG_RIP];
#else
    return nullptr;
#endif
}

void OnArithmeticSignal(int /*signal*/, siginfo_t* info, void* context)
{
    void* const saved = InstructionPointer(*static_cast<ucontext_t*>(context));
    if (!saved || info->si_code != FPE_INTDIV)
        return EndByFault();

    ExceptionFrame frame{};
    std::memcpy(&frame.instruction, saved, sizeof frame.instruction);
    installed[divide_error](frame);
    std::memcpy(saved, &frame.instruction, sizeof frame.instruction);
}

void TrapDivideErrors(bool trap)
{
    if (trap) {
        struct sigaction action {};
        action.sa_sigaction = OnArithmeticSignal;
        action.sa_flags = SA_SIGINFO;
        sigaction(SIGFPE, &action, &untrapped_action);
    } else {
        sigaction(SIGFPE, &untrapped_action, nullptr);
    }
}

} // namespace

HandlerAddress AddressOf(ExceptionHandler handler)
{
    const auto place = std::ranges::find(known_handlers, handler);
    const auto offset = static_cast<std::uint32_t>(place - known_handlers.begin());
    if (place == known_handlers.end())
        known_handlers.push_back(handler);
    return {program_selector, offset};
}

void PassException(HandlerAddress handler, ExceptionFrame& frame)
{
    if (const ExceptionHandler next = ProgramHandlerAt(handler))
        next(frame);
    else
        EndByFault();
}

bool DpmiGetExceptionHandler(Registers& registers)
{
    const std::uint8_t exception = LowByte(registers.ebx);
    if (exception >= exception_count)
        return false;
    const HandlerAddress address =
        installed[exception] ? AddressOf(installed[exception]) : HandlerAddress{host_selector, 0};
    registers.ecx = address.selector;
    registers.edx = address.offset;
    return true;
}

bool DpmiSetExceptionHandler(Registers& registers)
{
    const std::uint8_t exception = LowByte(registers.ebx);
    const HandlerAddress address{Word(registers.ecx), registers.edx};
    const ExceptionHandler handler = ProgramHandlerAt(address);
    if (exception >= exception_count || (!handler && address.selector != host_selector))
        return false;

    if (exception == divide_error && (handler == nullptr) != (installed[exception] == nullptr))
        TrapDivideErrors(handler != nullptr);
    installed[exception] = handler;
    return true;
}

} // namespace pc
