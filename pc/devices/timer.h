// Channel 0 of the interval timer, and its line of the interrupt controller.
#pragma once

#include "pc/clock.h"
#include "pc/ports.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace pc {

class Timer {
public:
    void WriteControl(std::uint8_t value);
    void WriteDivisor(std::uint8_t value, Time now);

    /// Whether an interrupt is to be delivered. After one, there is no other until it is acknowledged.
    bool TakeTick(Time now);
    void Acknowledge() { in_service_ = false; }

private:
    using Counts = std::chrono::duration<std::int64_t, std::ratio<1, timer_frequency>>;

    /// What a divisor of 0 stands for.
    static constexpr Counts longest_period{0x10000};

    Counts period_ = longest_period;
    Counts next_tick_ = longest_period;
    std::optional<std::uint8_t> low_byte_; ///< Of a divisor that is half written.
    bool in_service_ = false;
};

} // namespace pc
