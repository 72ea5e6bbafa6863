// Typed keys, from the 16-key buffer of the BIOS keyboard service (interrupt 16h).
#pragma once

#include <cstdint>

namespace pc {

struct Keystroke {
    char ascii; ///< 0 for a key that has no character.
    std::uint8_t scan_code;
};

/// Function 01h: whether a key is waiting.
bool KeyWaiting();

/// Function 00h: takes the oldest key, sleeping until there is one.
Keystroke KeyRead();

} // namespace pc
