// The VESA BIOS Extension: its functions of interrupt 10h, and the two information blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pc::vbe {

/// In AX.
enum : std::uint16_t {
    get_controller_info = 0x4F00, ///< ES:DI the block.
    get_mode_info = 0x4F01,       ///< CX the mode, ES:DI the block.
    set_mode = 0x4F02,            ///< BX the mode.
    get_mode = 0x4F03,            ///< Gives BX.
    window_control = 0x4F05,      ///< BH `set` or `get`, BL the window, DX its position in granules.
    scan_line_length = 0x4F06,    ///< BL `set` or `get`, CX pixels; gives BX bytes, CX pixels and DX lines.
    display_start = 0x4F07,       ///< BL `set` or `get`, CX the pixel, DX the line.
};

enum : std::uint8_t { set, get };

/// In AX afterwards.
enum : std::uint16_t { succeeded = 0x004F, failed = 0x014F };

inline constexpr std::size_t block_bytes = 256;
inline constexpr std::string_view signature = "VESA";
inline constexpr std::uint16_t end_of_modes = 0xFFFF;

/// Offsets in the controller information block, which starts with the signature.
namespace controller {
enum : std::size_t {
    version = 0x04,      ///< Word.
    maker = 0x06,        ///< Far pointer to a string.
    capabilities = 0x0A, ///< Four bytes.
    mode_list = 0x0E,    ///< Far pointer to words.
    total_memory = 0x12, ///< Word, in units of 64 KB.
};
} // namespace controller

/// Offsets in the mode information block: bytes, unless said otherwise.
namespace mode {
enum : std::size_t {
    attributes = 0x00, ///< Word.
    window_a_attributes = 0x02,
    window_b_attributes = 0x03,
    granularity = 0x04,      ///< Word, in KB.
    window_size = 0x06,      ///< Word, in KB.
    window_a_segment = 0x08, ///< Word.
    window_b_segment = 0x0A, ///< Word.
    window_function = 0x0C,  ///< Far pointer.
    line_bytes = 0x10,       ///< Word.
    width = 0x12,            ///< Word.
    height = 0x14,           ///< Word.
    character_width = 0x16,
    character_height = 0x17,
    planes = 0x18,
    bits_per_pixel = 0x19,
    banks = 0x1A,
    memory_model = 0x1B,
    red_size = 0x1F, ///< Each size is followed by the position of that field.
    green_size = 0x21,
    blue_size = 0x23,
    spare_size = 0x25,
    direct_colour_info = 0x27,
};
} // namespace mode

/// Mode attributes.
enum : std::uint16_t {
    mode_supported = 0x01,
    mode_has_optional_info = 0x02,
    mode_has_bios_output = 0x04,
    mode_is_colour = 0x08,
    mode_is_graphics = 0x10,
};

/// Window attributes.
enum : std::uint8_t { window_exists = 0x01, window_readable = 0x02, window_writable = 0x04 };

/// Memory models.
enum : std::uint8_t { packed_pixels = 4, direct_colour = 6 };

} // namespace pc::vbe
