/*
 * Issues the video BIOS's VESA calls and reduces their status to 0 or 1. Calls that need only
 * registers go straight through `Call`. The two information calls go through `Query`, which has
 * the BIOS write into a shared block of DOS memory and then copies that out, so
 * `VbeBufferAllocate` has to succeed before them.
 */
#include "dos/vbe_calls.h"

#include "dos/real_mode.h"
#include "pc/interrupts.h"

namespace kv {
namespace {

namespace vbe = pc::vbe;
using pc::Word;

kv_real_block buffer{};

std::int32_t Status(std::uint32_t eax)
{
    // The whole of AX is compared, so an unsupported function and a failed one both give 1.
    return Word(eax) == vbe::succeeded ? 0 : 1;
}

pc::Registers Call(pc::Registers registers)
{
    pc::Interrupt(pc::video_interrupt, registers);
    return registers;
}

/// A call that fills the buffer has to be made from real mode. `info` changes only on success.
std::int32_t Query(std::uint16_t function, std::uint16_t mode, VbeBlock& info)
{
    // EDI is left at 0, so the BIOS writes at ES:0000, the start of the buffer.
    kv_real_regs registers{.eax = function, .ecx = mode};
    kv_real_sregs segments{.es = buffer.segment, .ds = buffer.segment};
    RealInterrupt(pc::video_interrupt, &registers, &registers, &segments);
    if (Status(registers.eax) == 0)
        FarCopyFrom(buffer.offset, buffer.selector, info.data(), info.size());
    return Status(registers.eax);
}

std::int32_t ScanLineLength(std::uint8_t operation, std::uint16_t length, std::uint16_t* bytes,
                            std::uint16_t* pixels, std::uint16_t* lines)
{
    const pc::Registers result = Call({.eax = vbe::scan_line_length, .ebx = operation, .ecx = length});
    *bytes = Word(result.ebx);
    *pixels = Word(result.ecx);
    *lines = Word(result.edx);
    return Status(result.eax);
}

} // namespace

std::int32_t VbeBufferAllocate()
{
    // This makes the shared selectors if nothing has yet. A refusal there does not fail this call,
    // whose result is the buffer's alone.
    RealSelectorsInit();
    return RealBlockAllocate(&buffer, vbe::block_bytes);
}

void VbeBufferFree()
{
    RealBlockFree(&buffer);
}

std::int32_t VbeControllerInfo(VbeBlock* info, VbeModeList* modes)
{
    if (Query(vbe::get_controller_info, 0, *info) != 0)
        return 1;
    // The BIOS gives the list as a real-mode far pointer, which may lie outside the buffer, so its
    // segment needs a selector of its own.
    const pc::FarAddress list = pc::LoadFar(*info, vbe::controller::mode_list);
    const std::uint32_t selector = RealSegmentSelector(list.segment);
    if (selector == 0)
        return 1;

    std::uint16_t offset = list.offset;
    // The end mark is stored before the loop stops, and the entries after it keep their old
    // contents.
    for (std::uint16_t& mode : *modes) {
        mode = FarPeekWord(offset, selector);
        if (mode == vbe::end_of_modes)
            break;
        offset += sizeof mode;
    }
    return 0;
}

std::int32_t VbeModeInfo(VbeBlock* info, std::uint16_t mode)
{
    return Query(vbe::get_mode_info, mode, *info);
}

std::int32_t VbeModeSet(std::uint16_t mode)
{
    // The mode goes into BX unaltered, along with any flag bits that the caller has set in it.
    return Status(Call({.eax = vbe::set_mode, .ebx = mode}).eax);
}

std::int32_t VbeModeGet(std::uint16_t* mode)
{
    const pc::Registers result = Call({.eax = vbe::get_mode});
    *mode = Word(result.ebx);
    return Status(result.eax);
}

std::int32_t VbeScanLineLengthSet(std::uint16_t length, std::uint16_t* bytes, std::uint16_t* pixels,
                                  std::uint16_t* lines)
{
    return ScanLineLength(vbe::set, length, bytes, pixels, lines);
}

std::int32_t VbeScanLineLengthGet(std::uint16_t* bytes, std::uint16_t* pixels, std::uint16_t* lines)
{
    return ScanLineLength(vbe::get, 0, bytes, pixels, lines);
}

std::int32_t VbeDisplayStartSet(std::uint16_t pixel, std::uint16_t line)
{
    return Status(Call({.eax = vbe::display_start, .ebx = vbe::set, .ecx = pixel, .edx = line}).eax);
}

std::int32_t VbeDisplayStartGet(std::uint16_t* pixel, std::uint16_t* line)
{
    const pc::Registers result = Call({.eax = vbe::display_start, .ebx = vbe::get});
    *pixel = Word(result.ecx);
    *line = Word(result.edx);
    return Status(result.eax);
}

std::int32_t VbeWindowSet(std::uint8_t window, std::uint16_t position)
{
    // BH takes the operation and BL the window.
    return Status(Call({.eax = vbe::window_control, .ebx = Word(vbe::set, window), .edx = position}).eax);
}

std::int32_t VbeWindowGet(std::uint8_t window, std::uint16_t* position)
{
    const pc::Registers result = Call({.eax = vbe::window_control, .ebx = Word(vbe::get, window)});
    *position = Word(result.edx);
    return Status(result.eax);
}

} // namespace kv
