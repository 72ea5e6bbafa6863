// The keys of a US keyboard, in scan code set 1.
#pragma once

#include <cstdint>
#include <string_view>

namespace pc {

/// The byte before each code of an extended key.
inline constexpr std::uint8_t extended_prefix = 0xE0;

/// In a scan code byte: the key went up.
inline constexpr std::uint8_t release_bit = 0x80;

/// In a key's index, which is otherwise its scan code: the key is extended.
inline constexpr std::uint8_t extended_bit = 0x80;

/// The indices of the keys that change what other keys mean.
enum : std::uint8_t {
    left_ctrl = 0x1D,
    left_shift = 0x2A,
    right_shift = 0x36,
    left_alt = 0x38,
    caps_lock = 0x3A,
    num_lock = 0x45,
    scroll_lock = 0x46,
    right_ctrl = left_ctrl | extended_bit,
    right_alt = left_alt | extended_bit,
};

/// The low seven bits of a scan code byte or of an index.
constexpr std::uint8_t ScanCode(std::uint8_t byte)
{
    return byte & 0x7F;
}

/// Whether a scan code is that of Shift, Ctrl, Alt or a lock key, on either side.
constexpr bool IsModifier(std::uint8_t scan_code)
{
    return scan_code == left_ctrl || scan_code == left_shift || scan_code == right_shift ||
           scan_code == left_alt || scan_code == caps_lock || scan_code == num_lock ||
           scan_code == scroll_lock;
}

struct Key {
    std::string_view name; ///< In scripts.
    std::uint8_t index;
    std::uint8_t usage; ///< Its number on a USB keyboard, by which hosts know it.
    char plain = 0;
    char shifted = 0;
};

// clang-format off
inline constexpr Key keys[] = {
    {"escape", 0x01, 41, 27, 27},      {"1", 0x02, 30, '1', '!'},         {"2", 0x03, 31, '2', '@'},
    {"3", 0x04, 32, '3', '#'},         {"4", 0x05, 33, '4', '$'},         {"5", 0x06, 34, '5', '%'},
    {"6", 0x07, 35, '6', '^'},         {"7", 0x08, 36, '7', '&'},         {"8", 0x09, 37, '8', '*'},
    {"9", 0x0A, 38, '9', '('},         {"0", 0x0B, 39, '0', ')'},         {"-", 0x0C, 45, '-', '_'},
    {"=", 0x0D, 46, '=', '+'},         {"backspace", 0x0E, 42, 8, 8},     {"tab", 0x0F, 43, '\t'},
    {"q", 0x10, 20, 'q', 'Q'},         {"w", 0x11, 26, 'w', 'W'},         {"e", 0x12, 8, 'e', 'E'},
    {"r", 0x13, 21, 'r', 'R'},         {"t", 0x14, 23, 't', 'T'},         {"y", 0x15, 28, 'y', 'Y'},
    {"u", 0x16, 24, 'u', 'U'},         {"i", 0x17, 12, 'i', 'I'},         {"o", 0x18, 18, 'o', 'O'},
    {"p", 0x19, 19, 'p', 'P'},         {"[", 0x1A, 47, '[', '{'},         {"]", 0x1B, 48, ']', '}'},
    {"enter", 0x1C, 40, '\r', '\r'},   {"ctrl", left_ctrl, 224},          {"a", 0x1E, 4, 'a', 'A'},
    {"s", 0x1F, 22, 's', 'S'},         {"d", 0x20, 7, 'd', 'D'},          {"f", 0x21, 9, 'f', 'F'},
    {"g", 0x22, 10, 'g', 'G'},         {"h", 0x23, 11, 'h', 'H'},         {"j", 0x24, 13, 'j', 'J'},
    {"k", 0x25, 14, 'k', 'K'},         {"l", 0x26, 15, 'l', 'L'},         {";", 0x27, 51, ';', ':'},
    {"'", 0x28, 52, '\'', '"'},        {"`", 0x29, 53, '`', '~'},         {"shift", left_shift, 225},
    {"\\", 0x2B, 49, '\\', '|'},       {"z", 0x2C, 29, 'z', 'Z'},         {"x", 0x2D, 27, 'x', 'X'},
    {"c", 0x2E, 6, 'c', 'C'},          {"v", 0x2F, 25, 'v', 'V'},         {"b", 0x30, 5, 'b', 'B'},
    {"n", 0x31, 17, 'n', 'N'},         {"m", 0x32, 16, 'm', 'M'},         {",", 0x33, 54, ',', '<'},
    {".", 0x34, 55, '.', '>'},         {"/", 0x35, 56, '/', '?'},         {"right-shift", right_shift, 229},
    {"pad-*", 0x37, 85, '*', '*'},     {"alt", left_alt, 226},            {"space", 0x39, 44, ' ', ' '},
    {"caps-lock", caps_lock, 57},      {"f1", 0x3B, 58},                  {"f2", 0x3C, 59},
    {"f3", 0x3D, 60},                  {"f4", 0x3E, 61},                  {"f5", 0x3F, 62},
    {"f6", 0x40, 63},                  {"f7", 0x41, 64},                  {"f8", 0x42, 65},
    {"f9", 0x43, 66},                  {"f10", 0x44, 67},                 {"num-lock", num_lock, 83},
    {"scroll-lock", scroll_lock, 71},  {"pad-7", 0x47, 95, 0, '7'},       {"pad-8", 0x48, 96, 0, '8'},
    {"pad-9", 0x49, 97, 0, '9'},       {"pad--", 0x4A, 86, '-', '-'},     {"pad-4", 0x4B, 92, 0, '4'},
    {"pad-5", 0x4C, 93, 0, '5'},       {"pad-6", 0x4D, 94, 0, '6'},       {"pad-+", 0x4E, 87, '+', '+'},
    {"pad-1", 0x4F, 89, 0, '1'},       {"pad-2", 0x50, 90, 0, '2'},       {"pad-3", 0x51, 91, 0, '3'},
    {"pad-0", 0x52, 98, 0, '0'},       {"pad-.", 0x53, 99, 0, '.'},       {"f11", 0x57, 68},
    {"f12", 0x58, 69},

    {"pad-enter", 0x9C, 88, '\r', '\r'}, {"right-ctrl", right_ctrl, 228}, {"pad-/", 0xB5, 84, '/', '/'},
    {"right-alt", right_alt, 230},     {"home", 0xC7, 74},                {"up", 0xC8, 82},
    {"page-up", 0xC9, 75},             {"left", 0xCB, 80},                {"right", 0xCD, 79},
    {"end", 0xCF, 77},                 {"down", 0xD0, 81},                {"page-down", 0xD1, 78},
    {"insert", 0xD2, 73},              {"delete", 0xD3, 76},
};
// clang-format on

/// The key with a given name, index or usage, or null: `FindKey(&Key::name, name)`.
template <typename Member, typename Value>
constexpr const Key* FindKey(Member Key::*member, const Value& value)
{
    for (const Key& key : keys) {
        if (key.*member == value)
            return &key;
    }
    return nullptr;
}

} // namespace pc
