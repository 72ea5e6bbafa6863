#include "pc/devices/timer.h"

#include "pc/registers.h"

namespace pc {

void Timer::WriteControl(std::uint8_t value)
{
    const int channel = value >> 6;
    if (channel == 0)
        low_byte_.reset();
}

void Timer::WriteDivisor(std::uint8_t value, Time now)
{
    if (!low_byte_) {
        low_byte_ = value;
        return;
    }
    const std::uint16_t divisor = Word(value, *low_byte_);
    low_byte_.reset();

    // Ticks are delivered late, so a handler that restarted the count each time would lose time.
    const Counts period = divisor == 0 ? longest_period : Counts(divisor);
    if (period != period_) {
        period_ = period;
        next_tick_ = std::chrono::floor<Counts>(now) + period;
    }
}

bool Timer::TakeTick(Time now)
{
    if (in_service_ || std::chrono::floor<Counts>(now) < next_tick_)
        return false;
    next_tick_ += period_;
    in_service_ = true;
    return true;
}

} // namespace pc
