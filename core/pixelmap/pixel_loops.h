// The inner loops of drawing into linear memory. Counts and widths are in pixels, strides in bytes and of
// either sign. `pixel_bytes` is 1 to 4: with any other size nothing is written, and 0 is read.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kv {

void PixelLoopFill(std::uint8_t* destination, std::size_t count, int pixel_bytes, std::uint32_t colour);

void PixelLoopRectFill(std::uint8_t* destination, int width, int height, std::ptrdiff_t stride,
                       int pixel_bytes, std::uint32_t colour);

/// The two runs may overlap.
void PixelLoopCopy(std::uint8_t* destination, const std::uint8_t* source, std::size_t count, int pixel_bytes);

/// The two rectangles may overlap if their strides are equal, as those of windows on one pixelmap are.
void PixelLoopRectCopy(std::uint8_t* destination, const std::uint8_t* source, int width, int height,
                       std::ptrdiff_t destination_stride, std::ptrdiff_t source_stride, int pixel_bytes);

void PixelLoopWrite(std::uint8_t* destination, int pixel_bytes, std::uint32_t colour);

std::uint32_t PixelLoopRead(const std::uint8_t* source, int pixel_bytes);

/// Draws the set bits from `start_bit` up to `end_bit` of each row of a pattern, top bit first.
/// `destination` is the pixel of `start_bit` in the first row, not that of bit 0, which may be off the edge.
void PixelLoopExpandBits(std::uint8_t* destination, std::ptrdiff_t destination_stride,
                         const std::uint8_t* bits, std::ptrdiff_t bits_stride, int start_bit, int end_bit,
                         int rows, int pixel_bytes, std::uint32_t colour);

} // namespace kv
