/*
 * Sends the DPMI interrupt straight to its service and others through their real-mode vectors, and
 * keeps the protected-mode vectors and the mask in the machine.
 */
#include "pc/interrupts.h"

#include "pc/devices/dpmi.h"
#include "pc/devices/machine.h"

#include <utility>

namespace pc {

void Interrupt(std::uint8_t number, Registers& registers)
{
    Machine& machine = Enter();
    if (number == dpmi_interrupt)
        DpmiService(registers);
    else
        CallReal(machine.memory.Vector(number), registers);
}

InterruptHandler GetVector(std::uint8_t number)
{
    return Enter().vectors[number];
}

void SetVector(std::uint8_t number, InterruptHandler handler)
{
    Enter().vectors[number] = handler;
}

InterruptMask::InterruptMask() : was_masked_(std::exchange(Enter().masked, true)) {}

InterruptMask::~InterruptMask()
{
    // Restores the earlier state, so a mask inside another leaves interrupts masked until the
    // outer one ends.
    TheMachine().masked = was_masked_;
}

} // namespace pc
