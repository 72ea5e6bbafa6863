/*
 * Turns key events into scan code bytes, offers each byte to the system interrupt, and works out
 * which keys are down from the bytes that come through. Presses of keys other than modifiers join
 * a buffer that Service reads. State changes only after the intercept, so a byte that a program
 * swallows does not reach the shift and lock state either.
 */
#include "pc/devices/keyboard.h"

#include "pc/clock.h"
#include "pc/interrupts.h"
#include "pc/services.h"

#include <utility>

namespace pc {
namespace {

constexpr std::size_t buffer_keys = 16;

bool PassesIntercept(std::uint8_t& byte)
{
    // Carry starts set, so a handler that leaves the registers alone lets the byte through. One
    // that clears carry swallows it, and one that changes AL replaces it.
    Registers registers{.eax = Word(keyboard_intercept, byte), .flags = carry_flag};
    Interrupt(system_interrupt, registers);
    byte = LowByte(registers.eax);
    return registers.Flag(carry_flag);
}

} // namespace

void Keyboard::Send(std::uint8_t index, bool down)
{
    if (index & extended_bit)
        Receive(extended_prefix);
    Receive(ScanCode(index) | (down ? 0 : release_bit));
}

void Keyboard::Service(Registers& registers)
{
    switch (HighByte(registers.eax)) {
    case keyboard_read:
        while (buffer_.empty())
            Idle();
        registers.eax = buffer_.front();
        buffer_.pop_front();
        break;
    case keyboard_peek:
        registers.SetFlag(zero_flag, buffer_.empty());
        if (!buffer_.empty())
            registers.eax = buffer_.front();
        break;
    default:
        break;
    }
}

void Keyboard::Receive(std::uint8_t byte)
{
    if (!PassesIntercept(byte))
        return;
    const bool extended = std::exchange(after_prefix_, byte == extended_prefix);
    if (after_prefix_)
        return;

    const std::uint8_t index = ScanCode(byte) | (extended ? extended_bit : 0);
    const bool down = (byte & release_bit) == 0;
    if (down)
        Press(index);
    // Stored only after Press, which needs the old value: stored earlier, every press would look
    // like a repeat and the locks would never toggle.
    down_[index] = down;
}

void Keyboard::Press(std::uint8_t index)
{
    const bool repeated = down_[index];
    if (index == caps_lock && !repeated)
        caps_locked_ = !caps_locked_;
    if (index == num_lock && !repeated)
        num_locked_ = !num_locked_;

    const Key* key = FindKey(&Key::index, index);
    if (key && !IsModifier(ScanCode(index)) && buffer_.size() < buffer_keys)
        buffer_.push_back(Word(ScanCode(index), Character(*key)));
}

char Keyboard::Character(const Key& key) const
{
    const bool is_letter = key.plain >= 'a' && key.plain <= 'z';
    if (down_[left_alt] || down_[right_alt])
        return 0;
    // Ctrl with C gives 'c' - 'a' + 1 = 3.
    if (down_[left_ctrl] || down_[right_ctrl])
        return static_cast<char>(is_letter ? key.plain - 'a' + 1 : 0);

    // Of the keys with a character, only those of the number pad have none of their own.
    const bool locked = is_letter ? caps_locked_ : key.plain == 0 && num_locked_;
    const bool shifted = down_[left_shift] || down_[right_shift];
    return shifted != locked ? key.shifted : key.plain;
}

} // namespace pc
