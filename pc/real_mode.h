// Conventional memory, seen through a segment or a selector, and the routines that live in it.
#pragma once

#include "pc/registers.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>

namespace pc {

inline constexpr std::uint32_t paragraph_bytes = 16;
inline constexpr std::uint32_t segment_bytes = 0x10000;

/// Where a real-mode program has its data: 32 KB, below all the blocks that the DPMI host gives out.
inline constexpr std::uint16_t program_segment = 0x0800;

/// Where the adapter's memory, or its bank window, appears.
inline constexpr std::uint16_t video_segment = 0xA000;

struct FarAddress {
    std::uint16_t segment;
    std::uint16_t offset;

    constexpr std::uint32_t Linear() const { return segment * paragraph_bytes + offset; }
    friend constexpr bool operator==(const FarAddress&, const FarAddress&) = default;
};

using Bytes = std::span<std::uint8_t>;

/// The 64 KB from a real-mode segment.
Bytes SegmentBytes(std::uint16_t segment);

/// What a selector reaches. One that the DPMI host did not give, or has taken back, is a protection fault.
Bytes SelectorBytes(std::uint16_t selector);

/// Real-mode code. CS is the segment that it was called at, through which it finds its data.
using RealRoutine = void (*)(Registers& registers);

/// Puts a routine at an address, where it stays until the DOS block around it is freed.
void BindRealRoutine(FarAddress address, RealRoutine routine);

/// A far call. An address without a routine is a protection fault.
void CallReal(FarAddress address, Registers& registers);

/// Aborts the program, which has done something that would crash a PC.
[[noreturn]] void ProtectionFault(const char* cause);

/// `count` bytes from `offset`. To reach past the end is a protection fault.
template <typename Byte>
std::span<Byte> Slice(std::span<Byte> bytes, std::size_t offset, std::size_t count)
{
    if (offset > bytes.size() || count > bytes.size() - offset)
        ProtectionFault("access past the end of a segment");
    return bytes.subspan(offset, count);
}

/// Numbers lie in memory lowest byte first.
template <std::integral Number>
Number Load(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    int shift = 0;
    for (const std::uint32_t byte : Slice(bytes, offset, sizeof(Number))) {
        value |= byte << shift;
        shift += 8;
    }
    return static_cast<Number>(value);
}

template <std::integral Number>
void Store(Bytes bytes, std::size_t offset, std::type_identity_t<Number> number)
{
    auto value = static_cast<std::uint32_t>(number);
    for (std::uint8_t& byte : Slice(bytes, offset, sizeof(Number))) {
        byte = LowByte(value);
        value >>= 8;
    }
}

/// A far pointer lies in memory as its offset, then its segment.
inline FarAddress LoadFar(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return {Load<std::uint16_t>(bytes, offset + 2), Load<std::uint16_t>(bytes, offset)};
}

inline void StoreFar(Bytes bytes, std::size_t offset, FarAddress address)
{
    Store<std::uint16_t>(bytes, offset, address.offset);
    Store<std::uint16_t>(bytes, offset + 2, address.segment);
}

} // namespace pc
