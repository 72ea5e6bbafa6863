// The game's unit of time: the ticks of its own timer interrupt, about 70 a second.
#pragma once

#include <cstdint>

namespace game {

/// A tick lasts this many cycles of the interval timer.
inline constexpr std::uint16_t timer_divisor = 0x4242;

/// Takes over the timer interrupt and raises its rate.
void TimerInstall();

/// Gives the interrupt back at its usual rate. Does nothing when the timer is not installed.
void TimerRemove();

/// The ticks since the previous call.
std::uint32_t TimerTakeTicks();

} // namespace game
