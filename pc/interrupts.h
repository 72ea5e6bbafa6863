// Software interrupts, the protected-mode vectors and interrupt masking.
//
// Hardware interrupts never break into the program. Those that have fallen due are delivered when it next
// enters the PC: by an interrupt call, a port, a clock, a wait or an InterruptMask.
#pragma once

#include "pc/registers.h"

#include <cstdint>

namespace pc {

enum : std::uint8_t {
    timer_interrupt = 0x08,
    video_interrupt = 0x10,
    system_interrupt = 0x15,
    keyboard_interrupt = 0x16,
    dpmi_interrupt = 0x31,
    mouse_interrupt = 0x33,
};

/// Calls a service. All but the DPMI host's are reached through their real-mode vectors.
void Interrupt(std::uint8_t number, Registers& registers);

/// A protected-mode handler of a hardware interrupt. It runs with interrupts masked, and must either
/// acknowledge the interrupt controller or call the previous handler: no tick comes until one of them has.
using InterruptHandler = void (*)();

/// The handler of an interrupt. Only the timer's is ever called, and that one is not null at power-on.
InterruptHandler GetVector(std::uint8_t number);
void SetVector(std::uint8_t number, InterruptHandler handler);

/// Delivers the interrupts that are due, then holds back further ones until the scope ends.
class [[nodiscard]] InterruptMask {
public:
    InterruptMask();
    InterruptMask(const InterruptMask&) = delete;
    InterruptMask& operator=(const InterruptMask&) = delete;
    ~InterruptMask();

private:
    bool was_masked_;
};

} // namespace pc
