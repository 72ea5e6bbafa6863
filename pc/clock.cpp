/*
 * Reads the machine's clock and waits on it. Times count from the start of the run; only the time
 * of day adds the moment at which the run started.
 */
#include "pc/clock.h"

#include "pc/devices/machine.h"

namespace pc {
namespace {

using Hundredths = std::chrono::duration<std::int64_t, std::centi>;

} // namespace

TimeOfDay GetTimeOfDay()
{
    Machine& machine = Enter();
    if (machine.Now() < machine.next_time_of_day)
        machine.WaitUntil(machine.next_time_of_day);

    const Hundredths now = std::chrono::floor<Hundredths>(machine.StartOfRun() + machine.Now());
    // The end of the hundredth just read, before which the next call sleeps. In a run started at
    // 12:00:00.004 and read 13 ms later, the time is 12:00:00.01 and this is 16 ms.
    machine.next_time_of_day = now + Hundredths(1) - machine.StartOfRun();

    const std::chrono::hh_mm_ss<Hundredths> time(now % std::chrono::days(1));
    return {
        .hours = static_cast<int>(time.hours().count()),
        .minutes = static_cast<int>(time.minutes().count()),
        .seconds = static_cast<int>(time.seconds().count()),
        .hundredths = static_cast<int>(time.subseconds().count()),
    };
}

std::uint32_t ProcessClock()
{
    // Wraps to 0 after 2^32 ms, about 49.7 days.
    return static_cast<std::uint32_t>(std::chrono::floor<std::chrono::milliseconds>(Enter().Now()).count());
}

void Sleep(Time duration)
{
    Machine& machine = Enter();
    machine.WaitUntil(machine.Now() + duration);
}

void Idle()
{
    // Without entering first: the caller has just looked, and what that would deliver may be what it wants.
    Machine& machine = TheMachine();
    machine.WaitUntil(machine.NextSlot());
}

void ShowFrame()
{
    Enter().ShowFrame();
}

} // namespace pc
