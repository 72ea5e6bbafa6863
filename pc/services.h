// The functions of the DPMI host, the BIOS and the mouse driver.
#pragma once

#include <cstdint>

namespace pc {

/// Interrupt 31h, in AX. The carry flag reports an error. Two more are in exceptions.h.
enum : std::uint16_t {
    dpmi_segment_to_selector = 0x0002, ///< BX the segment; gives AX.
    dpmi_get_segment_base = 0x0006,    ///< BX the selector; gives CX:DX.
    dpmi_allocate_dos_block = 0x0100,  ///< BX paragraphs; gives AX the segment and DX the selector.
    dpmi_free_dos_block = 0x0101,      ///< DX the selector.
    dpmi_get_real_vector = 0x0200,     ///< BL the interrupt; gives CX:DX.
    dpmi_set_real_vector = 0x0201,     ///< BL the interrupt, CX:DX the handler.
    dpmi_real_interrupt = 0x0300,      ///< BL the interrupt, with the registers of the call structure.
    dpmi_lock_region = 0x0600,         ///< BX:CX the linear address, SI:DI the size.
    dpmi_unlock_region = 0x0601,
};

/// Interrupt 10h, in AH, with the mode in AL. The VESA functions are in vbe.h.
enum : std::uint8_t {
    video_set_mode = 0x00,
    video_get_mode = 0x0F,
};

inline constexpr std::uint8_t text_mode = 0x03;
inline constexpr std::uint8_t mcga_mode = 0x13;

/// Interrupt 15h, in AH. The BIOS calls it with each scan code byte in AL and the carry flag set, and drops
/// the byte if the flag comes back clear.
inline constexpr std::uint8_t keyboard_intercept = 0x4F;

/// Interrupt 16h, in AH. Each gives the scan code in AH and the character in AL.
enum : std::uint8_t {
    keyboard_read = 0x00,
    keyboard_peek = 0x01, ///< Sets the zero flag when no key is waiting.
};

/// Interrupt 33h, in AX.
enum : std::uint16_t {
    mouse_reset = 0x0000,        ///< Gives AX FFFFh and BX the number of buttons.
    mouse_get_position = 0x0003, ///< Gives BX the buttons, and CX, DX a place on a screen of 640x200.
    mouse_take_motion = 0x000B,  ///< Gives CX, DX the mickey counts, and clears them.
    mouse_set_callback = 0x000C, ///< CX the conditions, ES:DX the routine.
};

/// Why the mouse callback is called, in AX. It has the buttons in BX and the mickey counts in SI and DI.
enum : std::uint16_t {
    mouse_moved = 0x01,
    mouse_left_pressed = 0x02,
    mouse_left_released = 0x04,
    mouse_right_pressed = 0x08,
    mouse_right_released = 0x10,
    mouse_middle_pressed = 0x20,
    mouse_middle_released = 0x40,
    mouse_all_conditions = 0x7F,
};

} // namespace pc
