#include "pc/random.h"

#include "pc/devices/machine.h"

namespace pc {

void SeedRand(std::uint32_t seed)
{
    TheMachine().rand_state = seed;
}

int Rand()
{
    // The linear congruential generator that the C standard gives as its example.
    constexpr std::uint32_t multiplier = 1103515245;
    constexpr std::uint32_t increment = 12345;

    std::uint32_t& state = TheMachine().rand_state;
    state = state * multiplier + increment;
    return static_cast<int>(state >> 16) & rand_max;
}

} // namespace pc
