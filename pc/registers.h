// The register block in which every service of the PC takes its arguments and gives its results.
#pragma once

#include <cstdint>

namespace pc {

inline constexpr std::uint16_t carry_flag = 0x0001;
inline constexpr std::uint16_t zero_flag = 0x0040;

struct Registers {
    std::uint32_t eax = 0;
    std::uint32_t ebx = 0;
    std::uint32_t ecx = 0;
    std::uint32_t edx = 0;
    std::uint32_t esi = 0;
    std::uint32_t edi = 0;
    std::uint16_t es = 0;
    std::uint16_t ds = 0;
    std::uint16_t cs = 0;
    std::uint16_t flags = 0;

    /// The call structure of DPMI function 0300h. It stands for ES:EDI, which cannot hold a host pointer.
    Registers* call_structure = nullptr;

    constexpr bool Flag(std::uint16_t flag) const { return (flags & flag) != 0; }
    constexpr void SetFlag(std::uint16_t flag, bool on) { flags = on ? flags | flag : flags & ~flag; }
};

/// AL of EAX.
constexpr std::uint8_t LowByte(std::uint32_t value)
{
    return static_cast<std::uint8_t>(value);
}

/// AH of EAX.
constexpr std::uint8_t HighByte(std::uint32_t value)
{
    return static_cast<std::uint8_t>(value >> 8);
}

/// AX of EAX.
constexpr std::uint16_t Word(std::uint32_t value)
{
    return static_cast<std::uint16_t>(value);
}

/// AX from AH and AL.
constexpr std::uint16_t Word(std::uint8_t high, std::uint8_t low)
{
    return static_cast<std::uint16_t>(high << 8 | low);
}

} // namespace pc
