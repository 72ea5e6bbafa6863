// The keyboard and its BIOS: scan codes go past the intercept, and become characters in a buffer.
#pragma once

#include "pc/keys.h"
#include "pc/registers.h"

#include <bitset>
#include <cstdint>
#include <deque>

namespace pc {

class Keyboard {
public:
    /// Sends the bytes of a key that goes down, repeats or goes up.
    void Send(std::uint8_t index, bool down);

    /// Interrupt 16h.
    void Service(Registers& registers);

private:
    void Receive(std::uint8_t byte);
    void Press(std::uint8_t index);
    char Character(const Key& key) const;

    bool after_prefix_ = false;
    std::bitset<256> down_;
    bool caps_locked_ = false;
    bool num_locked_ = true;
    std::deque<std::uint16_t> buffer_; ///< Each a scan code and a character, as AX gives them.
};

} // namespace pc
