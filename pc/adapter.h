// The description of a display adapter: VGA mode 13h, and whatever its VESA BIOS Extension offers.
#pragma once

#include <cstdint>
#include <vector>

namespace pc {

struct VideoMode {
    std::uint16_t number;
    std::uint16_t width;
    std::uint16_t height;
    std::uint8_t bits;        ///< 8 (indexed), 15, 16, 24, or 32 (24 and a spare byte).
    std::uint16_t line_bytes; ///< From one scan line to the next, until a program asks for more.

    constexpr int PixelBytes() const { return (bits + 7) / 8; }
};

struct Adapter {
    bool has_vesa = true;
    std::uint32_t memory_kb = 4096;
    std::uint16_t window_kb = 64;      ///< The size of the bank window at segment A000h: at most 64.
    std::uint16_t granularity_kb = 64; ///< The steps in which that window moves.
    std::vector<VideoMode> modes = StandardModes();

    /// 640x480, 800x600 and 1024x768 at 8, 15, 16 and 24 bits, and 320x200 at all but 8.
    static std::vector<VideoMode> StandardModes();
};

} // namespace pc
