// Which keys are held, and which were newly pressed. Link kelvane::dos.
//
// A key's index is its code in scan code set 1, plus 0x80 if it has the E0h prefix: Esc is 0x01, A is 0x1E
// and cursor up is 0xC8.
#pragma once

#include <cstdint>

/// The bits of a key's state. The first three are its qualifiers.
enum : std::uint8_t {
    KV_KEY_SHIFT = 0x01,   ///< A Shift key was down at its last press.
    KV_KEY_CTRL = 0x02,    ///< A Ctrl key was down at its last press.
    KV_KEY_ALT = 0x04,     ///< An Alt key was down at its last press.
    KV_KEY_DOWN = 0x08,    ///< It is down now.
    KV_KEY_PRESSED = 0x10, ///< It went down, and neither a test nor a repeat has cleared that since.
    KV_KEY_SEEN = 0x20,    ///< It has been pressed since `KvKeyboardBegin`.
};

/// Starts to track keys. From now on only Shift, Ctrl, Alt and the lock keys reach the BIOS.
void KvKeyboardBegin();

/// Gives the keyboard back to the BIOS.
void KvKeyboardEnd();

/// Lets every key reach the BIOS as well, if the low 16 bits of `flag` are not 0.
void KvKeyboardPassThroughSet(std::int32_t flag);

/// Returns 1 if the key is down, has every state bit of `flags` and, unless `qualifiers` is 0, has exactly
/// those qualifiers. Clears `flags` in its state either way, so `KV_KEY_PRESSED` counts each press once.
std::int32_t KvKeyTest(std::uint8_t key, std::uint8_t qualifiers, std::uint32_t flags);

/// The key's `KV_KEY_*` bits.
std::uint8_t KvKeyState(std::uint8_t key);
