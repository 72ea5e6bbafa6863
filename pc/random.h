// The run-time library's pseudo-random numbers: 15 bits, and the same sequence on every host.
#pragma once

#include <cstdint>

namespace pc {

inline constexpr int rand_max = 32767;

/// Restarts the sequence. The seed at power-on is 1.
void SeedRand(std::uint32_t seed);

/// The next number, from 0 to `rand_max`.
int Rand();

} // namespace pc
