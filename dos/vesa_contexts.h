// Drawing into a VESA mode, whose memory is seen a part at a time through the bank window.
#pragma once

#include <kelvane/pixelmap_context.h>

#include <cstdint>

/// Where a scan line lies.
struct kv_vesa_line {
    std::uint32_t offset; ///< Of its start, within the window.
    std::uint32_t bank;   ///< The position of the window that holds its start, in granules.
    bool crosses;         ///< Its last byte is in the next window.
};

namespace kv {

/// The layout of the mode that was last set. No line is longer than the window.
struct VesaState {
    std::uint32_t line_bytes;
    std::uint32_t window_bytes;
    std::uint32_t granularity_shift; ///< The window is 2 to this power granules long.
    bool crossing;                   ///< Some lines may run past the end of the window.
    std::uint32_t current_bank;      ///< Where the window stands.

    /// The position of the window that holds a byte of video memory.
    constexpr std::uint32_t BankAt(std::uint32_t byte) const
    {
        return byte / window_bytes << granularity_shift;
    }

    constexpr kv_vesa_line Line(std::uint32_t y) const
    {
        const std::uint32_t start = y * line_bytes;
        const std::uint32_t offset = start % window_bytes;
        return {offset, BankAt(start), offset + line_bytes > window_bytes};
    }
};

extern VesaState vesa_state;

/// "VESA Context (Breaks)" for a mode with crossing lines, else "VESA Context (No Breaks)".
kv_pixelmap_context& VesaContext(bool crossing);

} // namespace kv
