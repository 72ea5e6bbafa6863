#include "programs/game/timer.h"

#include "pc/interrupts.h"
#include "pc/ports.h"

#include <utility>

namespace game {
namespace {

/// Counter 0, low byte then high byte, square wave.
constexpr std::uint8_t control_word = 0x3E;
constexpr std::uint16_t usual_divisor = 0xFFFF;

/// Each tick spends some credit, and the one that overdraws it goes to the previous handler: every 19th.
constexpr int chain_credit = 6000;
constexpr int chain_cost = 333;

std::uint32_t tick_counter = 0;
int chain_counter = 0;
pc::InterruptHandler previous_handler = nullptr;

void SetRate(std::uint16_t divisor)
{
    pc::PortWrite(pc::timer_control_port, control_word);
    pc::PortWrite(pc::timer_divisor_port, pc::LowByte(divisor));
    pc::PortWrite(pc::timer_divisor_port, pc::HighByte(divisor));
}

void TimerTick()
{
    // The previous handler is free to change the rate.
    SetRate(timer_divisor);
    ++tick_counter;

    chain_counter -= chain_cost;
    if (chain_counter < 0) {
        chain_counter = chain_credit;
        previous_handler();
    } else {
        pc::PortWrite(pc::interrupt_controller_port, pc::end_of_interrupt);
    }
}

} // namespace

void TimerInstall()
{
    tick_counter = 0;
    chain_counter = 0;
    previous_handler = pc::GetVector(pc::timer_interrupt);
    pc::SetVector(pc::timer_interrupt, TimerTick);
    SetRate(timer_divisor);
}

void TimerRemove()
{
    if (previous_handler == nullptr)
        return;
    SetRate(usual_divisor);
    pc::SetVector(pc::timer_interrupt, previous_handler);
    previous_handler = nullptr;
    // A last tick may have put the game's rate back.
    SetRate(usual_divisor);
}

std::uint32_t TimerTakeTicks()
{
    const pc::InterruptMask mask;
    return std::exchange(tick_counter, 0);
}

} // namespace game
