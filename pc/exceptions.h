// Processor exceptions. On an x86 host the processor's own divide error arrives as exception 0.
//
// A program gets and sets a handler through interrupt 31h, with the function in AX, the exception in BL and
// the handler's address in CX:EDX. The carry flag reports an error.
#pragma once

#include <cstdint>

namespace pc {

enum : std::uint16_t {
    dpmi_get_exception_handler = 0x0202,
    dpmi_set_exception_handler = 0x0203,
};

inline constexpr std::uint8_t divide_error = 0;

/// The program resumes at `instruction` when the handler returns, with every register as it was.
struct ExceptionFrame {
    const std::uint8_t* instruction; ///< At first, the instruction that faulted.
};

/// Runs in the faulting code's place, inside a signal handler.
using ExceptionHandler = void (*)(ExceptionFrame& frame);

/// A handler as the DPMI host knows it: CX and EDX.
struct HandlerAddress {
    std::uint16_t selector;
    std::uint32_t offset;
};

/// The address to give function 0203h for a handler.
HandlerAddress AddressOf(ExceptionHandler handler);

/// Passes an exception on to a handler that function 0202h returned. The host's own ends the program, as
/// the fault would have with no handler at all.
void PassException(HandlerAddress handler, ExceptionFrame& frame);

} // namespace pc
