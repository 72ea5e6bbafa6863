/*
 * Wraps the DPMI host's services for DOS memory, real-mode vectors and real-mode interrupts, and
 * gives access to memory behind a selector. The service calls fill a register record, pass it
 * through `Dpmi` and pick their results out of the record that comes back. An allocated block
 * carries both a selector, which the `Far` functions use, and a segment, which real-mode code
 * uses.
 */
#include "dos/real_mode.h"

#include "pc/interrupts.h"
#include "pc/services.h"

#include <algorithm>

namespace kv {
namespace {

using pc::Word;

pc::Registers Dpmi(pc::Registers registers)
{
    pc::Interrupt(pc::dpmi_interrupt, registers);
    return registers;
}

void CallOnRegion(std::uint16_t function, const kv_real_block& block, std::uint32_t size)
{
    // The host returns the base address in CX:DX and expects it in BX:CX, with the size in SI:DI.
    // A size of 12345h goes as SI = 1 and DI = 2345h.
    const pc::Registers base = Dpmi({.eax = pc::dpmi_get_segment_base, .ebx = block.selector});
    Dpmi({.eax = function, .ebx = base.ecx, .ecx = base.edx, .esi = size >> 16, .edi = Word(size)});
}

pc::Bytes FarBytes(std::uint32_t offset, std::uint32_t selector, std::uint32_t count)
{
    return pc::Slice(pc::SelectorBytes(Word(selector)), offset, count);
}

} // namespace

std::int32_t RealBlockAllocate(kv_real_block* block, std::uint32_t size)
{
    // Rounded up to whole paragraphs: 620 bytes become 39, which hold 624. The sum is made in 64
    // bits, or a size near the top of the range would wrap to a small one.
    const std::uint64_t paragraphs = (std::uint64_t{size} + pc::paragraph_bytes - 1) / pc::paragraph_bytes;
    // BX holds only 16 bits, so a larger count would be cut and a block that is too small would
    // come back.
    if (paragraphs > UINT16_MAX)
        return 1;
    const pc::Registers result = Dpmi({.eax = pc::dpmi_allocate_dos_block, .ebx = Word(paragraphs)});
    if (result.Flag(pc::carry_flag))
        return 1;
    *block = {.offset = 0, .selector = Word(result.edx), .segment = Word(result.eax)};
    return 0;
}

void RealBlockFree(const kv_real_block* block)
{
    Dpmi({.eax = pc::dpmi_free_dos_block, .edx = block->selector});
}

void RealRegionLock(const kv_real_block* block, std::uint32_t size)
{
    CallOnRegion(pc::dpmi_lock_region, *block, size);
}

void RealRegionUnlock(const kv_real_block* block, std::uint32_t size)
{
    CallOnRegion(pc::dpmi_unlock_region, *block, size);
}

void RealVectorGet(std::uint8_t number, std::uint16_t* segment, std::uint16_t* offset)
{
    const pc::Registers result = Dpmi({.eax = pc::dpmi_get_real_vector, .ebx = number});
    *segment = Word(result.ecx);
    *offset = Word(result.edx);
}

void RealVectorSet(std::uint8_t number, std::uint16_t segment, std::uint16_t offset)
{
    Dpmi({.eax = pc::dpmi_set_real_vector, .ebx = number, .ecx = segment, .edx = offset});
}

void RealInterrupt(std::uint8_t number, const kv_real_regs* in, kv_real_regs* out, kv_real_sregs* segments)
{
    // The flags carry over from one call to the next.
    static std::uint16_t flags = 0;

    // All of `in` is copied here before `out` is written, which is what lets them be one record.
    // The caller's `ss` is not passed on, and comes back as 0.
    pc::Registers call{in->eax, in->ebx,      in->ecx,      in->edx,      in->esi,
                       in->edi, segments->es, segments->ds, segments->cs, flags};
    Dpmi({.eax = pc::dpmi_real_interrupt, .ebx = number, .call_structure = &call});
    flags = call.flags;

    *out = {call.eax,  call.ebx, call.ecx, call.edx, call.esi, call.edi, call.Flag(pc::carry_flag),
            call.flags};
    *segments = {.es = call.es, .cs = call.cs, .ss = 0, .ds = call.ds};
}

std::uint32_t RealSegmentSelector(std::uint16_t segment)
{
    const pc::Registers result = Dpmi({.eax = pc::dpmi_segment_to_selector, .ebx = segment});
    // Selector 0 is the processor's null selector, so it cannot be mistaken for a real result.
    return result.Flag(pc::carry_flag) ? 0 : Word(result.eax);
}

const RealSelectors& RealSelectorsInit()
{
    // A refusal is kept too: a selector that came back as 0 is not asked for again.
    static const RealSelectors selectors{RealSegmentSelector(0), RealSegmentSelector(pc::video_segment)};
    return selectors;
}

void FarCopyTo(std::uint32_t offset, std::uint32_t selector, const void* source, std::uint32_t count)
{
    std::copy_n(static_cast<const std::uint8_t*>(source), count, FarBytes(offset, selector, count).begin());
}

void FarCopyFrom(std::uint32_t offset, std::uint32_t selector, void* destination, std::uint32_t count)
{
    std::ranges::copy(FarBytes(offset, selector, count), static_cast<std::uint8_t*>(destination));
}

void FarFill(std::uint32_t offset, std::uint32_t selector, std::uint8_t value, std::uint32_t count)
{
    std::ranges::fill(FarBytes(offset, selector, count), value);
}

void FarPokeAddress(std::uint32_t offset, std::uint32_t selector, pc::FarAddress address)
{
    pc::StoreFar(pc::SelectorBytes(Word(selector)), offset, address);
}

} // namespace kv
