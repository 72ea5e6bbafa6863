// The display adapter's hardware: video memory, the bank window, the colour table and the scan-out.
#pragma once

#include "pc/adapter.h"
#include "pc/host/host.h"
#include "pc/real_mode.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pc {

/// Where a direct-colour pixel keeps one component.
struct ColourField {
    std::uint8_t size;
    std::uint8_t position;
};

struct PixelLayout {
    ColourField red;
    ColourField green;
    ColourField blue;
    ColourField spare;
};

/// All zero for indexed pixels.
constexpr PixelLayout LayoutOf(int bits)
{
    switch (bits) {
    case 15:
        return {{5, 10}, {5, 5}, {5, 0}, {1, 15}};
    case 16:
        return {{5, 11}, {6, 5}, {5, 0}, {}};
    case 24:
        return {{8, 16}, {8, 8}, {8, 0}, {}};
    case 32:
        return {{8, 16}, {8, 8}, {8, 0}, {8, 24}};
    default:
        return {};
    }
}

/// The window is a copy of its part of video memory, put back whenever it moves or the screen is scanned.
/// So it stays at one address, as a program with a selector for it expects.
class Video : public Screen {
public:
    /// The pixel and line of video memory that are at the top left of the screen.
    struct Start {
        std::uint16_t x = 0;
        std::uint16_t y = 0;
    };

    /// `segment` is the conventional memory at A000h.
    Video(Adapter adapter, Bytes segment);

    const Adapter& Description() const { return adapter_; }
    std::size_t MemoryBytes() const { return memory_.size(); }

    /// A text mode has no pixels.
    const VideoMode& Mode() const { return mode_; }

    /// Clears video memory, and resets the window, the display start and the colour table.
    void SetMode(const VideoMode& mode);
    void SetLineBytes(std::uint16_t bytes) { mode_.line_bytes = bytes; }

    Start DisplayStart() const { return start_; }
    void SetDisplayStart(Start start) { start_ = start; }

    /// In granules. Past the end of video memory the window reads 0, and what is written there is lost.
    std::uint16_t WindowPosition() const { return window_position_; }
    void MoveWindow(std::uint16_t position);

    void WriteDacIndex(std::uint8_t index);
    void WriteDacData(std::uint8_t value);

    bool IsGraphics() const override { return mode_.width != 0; }
    void Scan(Picture& picture) override;

private:
    Bytes Window() const;
    Bytes BehindWindow();
    void PutWindowBack();
    void ScanLine(const std::uint8_t* line, std::uint32_t* pixels) const;

    Adapter adapter_;
    Bytes segment_;
    std::vector<std::uint8_t> memory_;
    VideoMode mode_{};
    Start start_;
    std::uint16_t window_position_ = 0;

    std::array<std::uint32_t, 256> dac_{}; ///< Widened to 0x00RRGGBB.
    std::uint8_t dac_index_ = 0;
    int dac_components_ = 0;      ///< How many of the next entry's have been written,
    std::uint32_t dac_entry_ = 0; ///< and what they are.
};

} // namespace pc
