/*
 * Applies host motion and button changes to the driver's state, then calls the program's callback
 * if it asked for that condition. Service answers the program from the same state. buttons_ lies
 * outside Driver, so a reset centres the pointer and drops the callback but keeps the buttons that
 * are held.
 */
#include "pc/devices/mouse.h"

#include "pc/services.h"

#include <algorithm>
#include <utility>

namespace pc {
namespace {

constexpr std::uint16_t driver_present = 0xFFFF;
constexpr std::uint16_t button_count = 3;

} // namespace

void Mouse::Move(int dx, int dy)
{
    driver_.count_x += dx;
    driver_.count_y += dy;
    driver_.x = std::clamp(driver_.x + dx, 0, range_x - 1);
    driver_.y = std::clamp(driver_.y + dy, 0, range_y - 1);
    Report(mouse_moved);
}

void Mouse::SetButton(int button, bool down)
{
    const std::uint16_t bit = 1 << button;
    // A repeated state is ignored. Past this check the bit is known to differ, so toggling it
    // gives the new state.
    if (((buttons_ & bit) != 0) == down)
        return;
    buttons_ ^= bit;
    // Each button has a pressed and a released bit, so button 1 uses the left button's bits
    // shifted by two.
    Report((down ? mouse_left_pressed : mouse_left_released) << 2 * button);
}

void Mouse::Service(Registers& registers)
{
    switch (Word(registers.eax)) {
    case mouse_reset:
        driver_ = {};
        registers.eax = driver_present;
        registers.ebx = button_count;
        break;
    case mouse_get_position:
        registers.ebx = buttons_;
        registers.ecx = driver_.x;
        registers.edx = driver_.y / 2;
        break;
    case mouse_take_motion:
        registers.ecx = std::exchange(driver_.count_x, 0);
        registers.edx = std::exchange(driver_.count_y, 0);
        break;
    case mouse_set_callback:
        driver_.conditions = Word(registers.ecx);
        driver_.callback = {registers.es, Word(registers.edx)};
        break;
    default:
        break;
    }
}

void Mouse::Report(std::uint16_t condition) const
{
    if ((driver_.conditions & condition) == 0)
        return;
    Registers registers{
        .eax = condition,
        .ebx = buttons_,
        .ecx = Word(driver_.x),
        .edx = Word(driver_.y / 2),
        .esi = driver_.count_x,
        .edi = driver_.count_y,
    };
    CallReal(driver_.callback, registers);
}

} // namespace pc
