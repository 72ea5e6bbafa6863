// The PC's one clock, and the ways to wait for it. A wait sleeps, delivers interrupts and keeps the screen
// up to date.
#pragma once

#include <chrono>
#include <cstdint>

namespace pc {

/// A span of time, or the time since power-on.
using Time = std::chrono::microseconds;

/// The slots in which frames are shown: every second refresh of a 70 Hz screen.
using Frames = std::chrono::duration<std::int64_t, std::ratio<1, 35>>;

struct TimeOfDay {
    int hours;
    int minutes;
    int seconds;
    int hundredths;
};

/// The DOS time of day. Asked twice within a hundredth of a second it sleeps until the next, so a loop
/// that polls it does not spin.
TimeOfDay GetTimeOfDay();

/// The process clock: milliseconds since power-on.
std::uint32_t ProcessClock();

void Sleep(Time duration);

/// Sleeps until the next frame slot: one turn of a loop that waits for an interrupt to change something.
void Idle();

/// Shows what video memory holds as a finished frame, then sleeps until the next frame slot.
void ShowFrame();

} // namespace pc
