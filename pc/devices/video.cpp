/*
 * Emulates banked video memory and its scan-out. The program writes to a fixed segment, and that
 * copy goes back to memory_ before the window moves or a picture is taken, so memory_ can be out
 * of date in between. Scan then turns each line into 0x00RRGGBB pixels, through the colour table
 * for indexed modes or by widening the fields of direct colour.
 */
#include "pc/devices/video.h"

#include "pc/services.h"

#include <algorithm>
#include <utility>

namespace pc {
namespace {

constexpr std::size_t kilobyte = 1024;
constexpr ColourField dac_field{6, 0};

/// A component as 8 bits. Its top bits are repeated below it, so that the brightest is 255.
constexpr std::uint32_t Widen(std::uint32_t pixel, ColourField field)
{
    // Sizes from 4 to 8 work; a smaller one would make the last shift count negative. For 6 bits,
    // 63 becomes 252 | 3 = 255 and 32 becomes 128 | 2 = 130.
    const std::uint32_t value = pixel >> field.position & ((1U << field.size) - 1);
    return value << (8 - field.size) | value >> (2 * field.size - 8);
}

/// 64 greys from black to white, then 32 shades each of six hues. Any ramp of indices shows up in it.
constexpr std::array<std::uint32_t, 256> DefaultDac()
{
    // Each hue has a 1 in the bytes that it lights, so multiplying copies the level there. A level
    // is at most 255, so nothing carries into the next byte.
    constexpr std::uint32_t hues[] = {0x010000, 0x000100, 0x000001, 0x010100, 0x000101, 0x010001};
    std::array<std::uint32_t, 256> dac{};
    std::size_t index = 0;
    for (std::uint32_t level = 0; level < 64; ++level)
        dac[index++] = Widen(level, dac_field) * 0x010101;
    for (const std::uint32_t hue : hues) {
        for (std::uint32_t level = 1; level < 64; level += 2)
            dac[index++] = Widen(level, dac_field) * hue;
    }
    return dac;
}

template <int Bits>
void ScanDirect(const std::uint8_t* line, std::uint32_t* pixels, int width)
{
    constexpr PixelLayout layout = LayoutOf(Bits);
    constexpr int bytes = (Bits + 7) / 8;
    for (int x = 0; x < width; ++x, line += bytes) {
        // Put together from single bytes, low byte first, so the line needs no alignment. The
        // fourth byte of a 32-bit pixel is skipped.
        const std::uint32_t pixel = line[0] | line[1] << 8 | (bytes > 2 ? line[2] << 16 : 0);
        pixels[x] =
            Widen(pixel, layout.red) << 16 | Widen(pixel, layout.green) << 8 | Widen(pixel, layout.blue);
    }
}

} // namespace

Video::Video(Adapter adapter, Bytes segment)
    : adapter_(std::move(adapter)), segment_(segment),
      memory_(adapter_.memory_kb * kilobyte), mode_{.number = text_mode}, dac_(DefaultDac())
{
}

void Video::SetMode(const VideoMode& mode)
{
    mode_ = mode;
    start_ = {};
    // The window need not be put back first, as both copies are cleared below.
    window_position_ = 0;
    dac_ = DefaultDac();
    std::ranges::fill(memory_, std::uint8_t{0});
    std::ranges::fill(segment_, std::uint8_t{0});
}

void Video::MoveWindow(std::uint16_t position)
{
    // Must come first: BehindWindow depends on window_position_, so afterwards the old contents
    // would land in the new bank.
    PutWindowBack();
    window_position_ = position;
    const Bytes window = Window();
    const Bytes behind = BehindWindow();
    std::copy_n(behind.data(), behind.size(), window.data());
    std::ranges::fill(window.subspan(behind.size()), std::uint8_t{0});
}

void Video::WriteDacIndex(std::uint8_t index)
{
    dac_index_ = index;
    dac_components_ = 0;
    dac_entry_ = 0;
}

void Video::WriteDacData(std::uint8_t value)
{
    dac_entry_ = dac_entry_ << 8 | Widen(value, dac_field);
    if (++dac_components_ == 3) {
        dac_[dac_index_] = dac_entry_;
        // The 8-bit index wraps from 255 to 0, and the call also clears the finished entry for the
        // next three components.
        WriteDacIndex(dac_index_ + 1);
    }
}

void Video::Scan(Picture& picture)
{
    PutWindowBack();
    picture.width = mode_.width;
    picture.height = mode_.height;
    picture.pixels.resize(std::size_t{mode_.width} * mode_.height);

    const std::size_t pixel_bytes = mode_.PixelBytes();
    for (std::size_t y = 0; y < mode_.height; ++y) {
        const std::size_t line = (start_.y + y) * mode_.line_bytes + start_.x * pixel_bytes;
        std::uint32_t* const pixels = picture.pixels.data() + y * mode_.width;
        // A line that does not fit whole in video memory is drawn black, since the display start
        // is not checked when it is set.
        if (line + mode_.width * pixel_bytes <= memory_.size())
            ScanLine(memory_.data() + line, pixels);
        else
            std::fill_n(pixels, mode_.width, 0);
    }
}

Bytes Video::Window() const
{
    // Mode 13h is not banked, and has the whole segment.
    const std::size_t bytes = mode_.number == mcga_mode ? segment_.size() : adapter_.window_kb * kilobyte;
    return segment_.first(std::min(bytes, segment_.size()));
}

Bytes Video::BehindWindow()
{
    // Clamped, so that a position past the end gives an empty span. With 64 KB granules, position
    // 2 starts at byte 131072.
    const std::size_t start = std::min(kilobyte * window_position_ * adapter_.granularity_kb, memory_.size());
    return Bytes(memory_).subspan(start, std::min(Window().size(), memory_.size() - start));
}

void Video::PutWindowBack()
{
    const Bytes behind = BehindWindow();
    std::copy_n(segment_.data(), behind.size(), behind.data());
}

void Video::ScanLine(const std::uint8_t* line, std::uint32_t* pixels) const
{
    switch (mode_.bits) {
    case 15:
        return ScanDirect<15>(line, pixels, mode_.width);
    case 16:
        return ScanDirect<16>(line, pixels, mode_.width);
    case 24:
        return ScanDirect<24>(line, pixels, mode_.width);
    case 32:
        return ScanDirect<32>(line, pixels, mode_.width);
    default:
        std::transform(line, line + mode_.width, pixels, [this](std::uint8_t index) { return dac_[index]; });
    }
}

} // namespace pc
