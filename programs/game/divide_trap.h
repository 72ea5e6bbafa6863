// A handler of the processor's divide error that skips the faulting division, so that a zero divisor or an
// oversized quotient leaves the registers as they were and does not end the program.
#pragma once

#include <cstdint>

/// Installs the trap. Returns 0, or -1 when the DPMI host refuses.
std::int32_t KvDivTrapBegin();

/// Puts the previous handler back. Returns 0, or -1 when the host refuses or the trap is not installed.
std::int32_t KvDivTrapEnd();

/// How many divisions have been skipped. Unless `reset` is 0, the count then starts again.
std::uint32_t KvDivTrapCount(std::int32_t reset);

namespace game {

/// The address after the x86 DIV or IDIV at `code`. Null for any other instruction, and for one with an
/// address-size prefix.
const std::uint8_t* SkipDivision(const std::uint8_t* code);

} // namespace game
