/*
 * Routes each written byte by its port number to the current machine's timer or video device.
 */
#include "pc/ports.h"

#include "pc/devices/machine.h"

namespace pc {

void PortWrite(std::uint16_t port, std::uint8_t value)
{
    Machine& machine = Enter();
    switch (port) {
    case interrupt_controller_port:
        // Of the commands to the interrupt controller, only 20h has an effect; a program that
        // omits it leaves the timer's interrupt unacknowledged.
        if (value == end_of_interrupt)
            machine.timer.Acknowledge();
        break;
    case timer_divisor_port:
        machine.timer.WriteDivisor(value, machine.Now());
        break;
    case timer_control_port:
        machine.timer.WriteControl(value);
        break;
    case dac_index_port:
        machine.video.WriteDacIndex(value);
        break;
    case dac_data_port:
        machine.video.WriteDacData(value);
        break;
    default:
        break;
    }
}

} // namespace pc
