/*
 * Asks the BIOS keyboard interrupt for keys; the answer comes back in the same registers that
 * carried the request.
 */
#include "pc/bios_keys.h"

#include "pc/interrupts.h"
#include "pc/services.h"

namespace pc {

bool KeyWaiting()
{
    Registers registers{.eax = Word(keyboard_peek, 0)};
    Interrupt(keyboard_interrupt, registers);
    // The BIOS sets the zero flag when no key waits.
    return !registers.Flag(zero_flag);
}

Keystroke KeyRead()
{
    Registers registers{.eax = Word(keyboard_read, 0)};
    Interrupt(keyboard_interrupt, registers);
    return {static_cast<char>(LowByte(registers.eax)), HighByte(registers.eax)};
}

} // namespace pc
