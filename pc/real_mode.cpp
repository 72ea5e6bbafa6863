/*
 * Resolves segments, selectors and far addresses through the current machine's memory. A failed
 * lookup ends in `ProtectionFault`, so a caller gets back no null result to test.
 */
#include "pc/real_mode.h"

#include "pc/devices/machine.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace pc {

Bytes SegmentBytes(std::uint16_t segment)
{
    return TheMachine().memory.Segment(segment);
}

Bytes SelectorBytes(std::uint16_t selector)
{
    Memory& memory = TheMachine().memory;
    const Descriptor* descriptor = memory.FindDescriptor(selector);
    if (!descriptor)
        ProtectionFault("use of an invalid selector");
    return memory.Reach(*descriptor);
}

void BindRealRoutine(FarAddress address, RealRoutine routine)
{
    TheMachine().memory.Bind(address, routine);
}

void CallReal(FarAddress address, Registers& registers)
{
    const RealRoutine routine = TheMachine().memory.RoutineAt(address);
    if (!routine)
        ProtectionFault("call to an address that holds no code");
    // The routine finds its data through CS, so CS holds the called segment during the call and
    // gets the caller's value back afterwards. The other registers keep what the routine left in
    // them.
    const std::uint16_t caller = std::exchange(registers.cs, address.segment);
    routine(registers);
    registers.cs = caller;
}

void ProtectionFault(const char* cause)
{
    std::fprintf(stderr, "General protection fault: %s\n", cause);
    std::abort();
}

} // namespace pc
