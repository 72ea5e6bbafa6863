#include "core/pixelmap/pixel_loops.h"

#include "core/pixelmap/addressing.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace kv {
namespace {

constexpr bool IsPixelSize(int bytes)
{
    return bytes >= 1 && bytes <= 4;
}

/// One colour, ready to be written over runs of pixels.
class RunFiller {
public:
    RunFiller(int pixel_bytes, std::uint32_t colour)
    {
        WithPixelSize(pixel_bytes, [&]<int Bytes>() {
            for (std::size_t offset = 0; offset < block_bytes; offset += Bytes)
                StorePixel<Bytes>(&block_[offset], colour);
        });
        uniform_ = std::count(block_.data(), block_.data() + pixel_bytes, block_[0]) == pixel_bytes;
    }

    void Fill(std::uint8_t* run, std::size_t bytes) const
    {
        if (uniform_) {
            std::memset(run, block_[0], bytes);
            return;
        }
        // The C library copies with the widest moves that the processor has, so the start of a long run
        // is stored once and copied over the rest.
        const std::size_t seeded = std::min(bytes, seed_bytes);
        StoreBlocks(run, seeded);
        for (std::size_t offset = seeded; offset < bytes; offset += seed_bytes)
            std::memcpy(run + offset, run, std::min(seed_bytes, bytes - offset));
    }

private:
    static constexpr std::size_t block_bytes = 48; ///< Whole pixels of every size, and whole 16-byte vectors.
    static constexpr std::size_t seed_bytes = 256 * block_bytes; ///< Stays in the first-level cache.

    void StoreBlocks(std::uint8_t* run, std::size_t bytes) const
    {
        // The run cannot alias a local copy, which therefore stays in registers.
        const std::array block = block_;
        for (; bytes >= block_bytes; bytes -= block_bytes, run += block_bytes)
            std::memcpy(run, block.data(), block_bytes);
        std::memcpy(run, block_.data(), bytes);
    }

    std::array<std::uint8_t, block_bytes> block_{};
    bool uniform_; ///< All the bytes of the colour are the same.
};

/// Whether copying from the first row on would write over source rows before it had read them.
bool OverwritesLaterRows(const std::uint8_t* destination, const std::uint8_t* source, int height,
                         std::ptrdiff_t stride)
{
    const auto distance = static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(destination) -
                                                      reinterpret_cast<std::uintptr_t>(source));
    return (distance > 0) == (stride > 0) && std::abs(distance) < std::abs(stride) * height;
}

template <int Bytes>
void ExpandRow(std::uint8_t* destination, const std::uint8_t* bits, int start_bit, int end_bit,
               std::uint32_t colour)
{
    for (int bit = start_bit; bit < end_bit; ++bit, destination += Bytes) {
        if ((bits[bit >> 3] & 0x80 >> (bit & 7)) != 0)
            StorePixel<Bytes>(destination, colour);
    }
}

} // namespace

void PixelLoopFill(std::uint8_t* destination, std::size_t count, int pixel_bytes, std::uint32_t colour)
{
    if (IsPixelSize(pixel_bytes))
        RunFiller(pixel_bytes, colour).Fill(destination, count * pixel_bytes);
}

void PixelLoopRectFill(std::uint8_t* destination, int width, int height, std::ptrdiff_t stride,
                       int pixel_bytes, std::uint32_t colour)
{
    if (!IsPixelSize(pixel_bytes) || width <= 0 || height <= 0)
        return;
    const RunFiller filler(pixel_bytes, colour);
    const std::ptrdiff_t row_bytes = std::ptrdiff_t{width} * pixel_bytes;

    // Rows without gaps between them are one run, whichever way up they are.
    if (row_bytes == std::abs(stride)) {
        filler.Fill(stride < 0 ? destination + (height - 1) * stride : destination, row_bytes * height);
        return;
    }
    for (int row = 0; row < height; ++row)
        filler.Fill(destination + row * stride, row_bytes);
}

void PixelLoopCopy(std::uint8_t* destination, const std::uint8_t* source, std::size_t count, int pixel_bytes)
{
    if (IsPixelSize(pixel_bytes))
        std::memmove(destination, source, count * pixel_bytes);
}

void PixelLoopRectCopy(std::uint8_t* destination, const std::uint8_t* source, int width, int height,
                       std::ptrdiff_t destination_stride, std::ptrdiff_t source_stride, int pixel_bytes)
{
    const bool last_row_first = OverwritesLaterRows(destination, source, height, source_stride);
    for (int i = 0; i < height; ++i) {
        const int row = last_row_first ? height - 1 - i : i;
        PixelLoopCopy(destination + row * destination_stride, source + row * source_stride, width,
                      pixel_bytes);
    }
}

void PixelLoopWrite(std::uint8_t* destination, int pixel_bytes, std::uint32_t colour)
{
    WithPixelSize(pixel_bytes, [=]<int Bytes>() { StorePixel<Bytes>(destination, colour); });
}

std::uint32_t PixelLoopRead(const std::uint8_t* source, int pixel_bytes)
{
    std::uint32_t value = 0;
    WithPixelSize(pixel_bytes, [&]<int Bytes>() { value = LoadPixel<Bytes>(source); });
    return value;
}

void PixelLoopExpandBits(std::uint8_t* destination, std::ptrdiff_t destination_stride,
                         const std::uint8_t* bits, std::ptrdiff_t bits_stride, int start_bit, int end_bit,
                         int rows, int pixel_bytes, std::uint32_t colour)
{
    WithPixelSize(pixel_bytes, [=]<int Bytes>() {
        for (int row = 0; row < rows; ++row)
            ExpandRow<Bytes>(destination + row * destination_stride, bits + row * bits_stride, start_bit,
                             end_bit, colour);
    });
}

} // namespace kv
