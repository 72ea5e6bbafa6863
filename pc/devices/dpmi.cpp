/*
 * Answers DPMI requests made through registers. The low word of eax picks the function, whose
 * helper takes its operands from the other registers and writes any results back into them. The
 * helper's bool then becomes the carry flag: clear on success, set on failure or for an unknown
 * function. Selectors, DOS blocks and real-mode vectors are kept in the machine's memory object,
 * so they last from one request to the next.
 */
#include "pc/devices/dpmi.h"

#include "pc/devices/machine.h"
#include "pc/exceptions.h"
#include "pc/services.h"

namespace pc {
namespace {

/// A 32-bit value from a pair of 16-bit registers.
std::uint32_t Pair(std::uint32_t high, std::uint32_t low)
{
    // Only the low halves count: the upper bits of high fall off in the shift. 0x0001 and 0x2345
    // make 0x12345.
    return high << 16 | Word(low);
}

bool SegmentToSelector(Memory& memory, Registers& registers)
{
    const std::optional<std::uint16_t> selector = memory.SelectorOfSegment(Word(registers.ebx));
    if (selector)
        registers.eax = *selector;
    return selector.has_value();
}

bool GetSegmentBase(const Memory& memory, Registers& registers)
{
    const Descriptor* descriptor = memory.FindDescriptor(Word(registers.ebx));
    if (!descriptor)
        return false;
    registers.ecx = descriptor->Base() >> 16;
    registers.edx = Word(descriptor->Base());
    return true;
}

bool AllocateDosBlock(Memory& memory, Registers& registers)
{
    const std::optional<std::uint16_t> selector = memory.AllocateBlock(Word(registers.ebx));
    if (!selector)
        return false;
    // The caller gets the block under both its names: the real-mode segment in eax and the
    // selector, by which it is freed, in edx.
    registers.eax = memory.FindDescriptor(*selector)->segment;
    registers.edx = *selector;
    return true;
}

bool GetRealVector(Memory& memory, Registers& registers)
{
    const FarAddress handler = memory.Vector(LowByte(registers.ebx));
    registers.ecx = handler.segment;
    registers.edx = handler.offset;
    return true;
}

bool SetRealVector(Memory& memory, const Registers& registers)
{
    memory.SetVector(LowByte(registers.ebx), {Word(registers.ecx), Word(registers.edx)});
    return true;
}

bool SimulateInterrupt(Memory& memory, const Registers& registers)
{
    if (!registers.call_structure)
        return false;
    // The handler is given the caller's call structure to work on; the registers of the request
    // itself stay as they were.
    CallReal(memory.Vector(LowByte(registers.ebx)), *registers.call_structure);
    return true;
}

/// Nothing is ever paged out, so all there is to a lock is whether the region exists.
bool RegionExists(const Registers& registers)
{
    const std::uint64_t start = Pair(registers.ebx, registers.ecx);
    // The sum is taken in 64 bits, so a region that runs past 4 GB is refused: 0xFFFFF000 + 0x2000
    // would wrap to 0x1000 in 32.
    return start + Pair(registers.esi, registers.edi) <= Memory::size;
}

bool Serve(Memory& memory, Registers& registers)
{
    switch (Word(registers.eax)) {
    case dpmi_segment_to_selector:
        return SegmentToSelector(memory, registers);
    case dpmi_get_segment_base:
        return GetSegmentBase(memory, registers);
    case dpmi_allocate_dos_block:
        return AllocateDosBlock(memory, registers);
    case dpmi_free_dos_block:
        return memory.FreeBlock(Word(registers.edx));
    case dpmi_get_real_vector:
        return GetRealVector(memory, registers);
    case dpmi_set_real_vector:
        return SetRealVector(memory, registers);
    case dpmi_get_exception_handler:
        return DpmiGetExceptionHandler(registers);
    case dpmi_set_exception_handler:
        return DpmiSetExceptionHandler(registers);
    case dpmi_real_interrupt:
        return SimulateInterrupt(memory, registers);
    case dpmi_lock_region:
    case dpmi_unlock_region:
        return RegionExists(registers);
    default:
        return false;
    }
}

} // namespace

void DpmiService(Registers& registers)
{
    registers.SetFlag(carry_flag, !Serve(TheMachine().memory, registers));
}

} // namespace pc
