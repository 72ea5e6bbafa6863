// The output ports: the interrupt controller, channel 0 of the interval timer, and the VGA colour table.
#pragma once

#include <cstdint>

namespace pc {

enum : std::uint16_t {
    interrupt_controller_port = 0x20,
    timer_divisor_port = 0x40, ///< Low byte, then high. The same divisor again does not restart the count.
    timer_control_port = 0x43,
    dac_index_port = 0x3C8,
    dac_data_port = 0x3C9, ///< Red, green and blue of 6 bits each; then the index moves on.
};

/// The command to the interrupt controller that acknowledges an interrupt.
inline constexpr std::uint8_t end_of_interrupt = 0x20;

/// The timer ticks this many times a second, divided by its divisor, which is 65536 at power-on.
inline constexpr std::int64_t timer_frequency = 1'193'182;

/// A write to any other port is lost.
void PortWrite(std::uint16_t port, std::uint8_t value);

} // namespace pc
