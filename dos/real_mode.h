// Conventional memory and real-mode interrupts, through the DPMI host.
#pragma once

#include "pc/real_mode.h"

#include <cstdint>

/// A block of DOS memory. Protected mode reaches it at (offset, selector), and real mode at segment:0000.
struct kv_real_block {
    std::uint32_t offset;
    std::uint32_t selector;
    std::uint16_t segment;
};

struct kv_real_regs {
    std::uint32_t eax, ebx, ecx, edx, esi, edi;
    std::uint32_t carry; ///< Written on return: 1 if the carry flag was set.
    std::uint32_t flags; ///< Written on return.
};

struct kv_real_sregs {
    std::uint16_t es, cs, ss, ds;
};

namespace kv {

/// Returns 0, or 1 with the block untouched if the host refuses.
std::int32_t RealBlockAllocate(kv_real_block* block, std::uint32_t size);
void RealBlockFree(const kv_real_block* block);

void RealRegionLock(const kv_real_block* block, std::uint32_t size);
void RealRegionUnlock(const kv_real_block* block, std::uint32_t size);

void RealVectorGet(std::uint8_t number, std::uint16_t* segment, std::uint16_t* offset);
void RealVectorSet(std::uint8_t number, std::uint16_t segment, std::uint16_t offset);

/// `in` and `out` may be the same record.
void RealInterrupt(std::uint8_t number, const kv_real_regs* in, kv_real_regs* out, kv_real_sregs* segments);

/// The selector of a whole real segment, which is never freed, or 0 if the host refuses.
std::uint32_t RealSegmentSelector(std::uint16_t segment);

struct RealSelectors {
    std::uint32_t low_memory; ///< Segment 0000h.
    std::uint32_t video;      ///< Segment A000h.
};

/// Makes the two selectors on its first call.
const RealSelectors& RealSelectorsInit();

void FarCopyTo(std::uint32_t offset, std::uint32_t selector, const void* source, std::uint32_t count);
void FarCopyFrom(std::uint32_t offset, std::uint32_t selector, void* destination, std::uint32_t count);
void FarFill(std::uint32_t offset, std::uint32_t selector, std::uint8_t value, std::uint32_t count);

template <typename Number>
Number FarPeek(std::uint32_t offset, std::uint32_t selector)
{
    return pc::Load<Number>(pc::SelectorBytes(pc::Word(selector)), offset);
}

template <typename Number>
void FarPoke(std::uint32_t offset, std::uint32_t selector, Number value)
{
    pc::Store<Number>(pc::SelectorBytes(pc::Word(selector)), offset, value);
}

inline constexpr auto& FarPeekByte = FarPeek<std::uint8_t>;
inline constexpr auto& FarPeekWord = FarPeek<std::uint16_t>;
inline constexpr auto& FarPeekDword = FarPeek<std::uint32_t>;
inline constexpr auto& FarPokeByte = FarPoke<std::uint8_t>;
inline constexpr auto& FarPokeWord = FarPoke<std::uint16_t>;
inline constexpr auto& FarPokeDword = FarPoke<std::uint32_t>;

/// Stores a real-mode far pointer.
void FarPokeAddress(std::uint32_t offset, std::uint32_t selector, pc::FarAddress address);

} // namespace kv
