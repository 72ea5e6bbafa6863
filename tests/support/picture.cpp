/*
 * Hashes a pixelmap, compares the hash with an expected one, and on a mismatch writes the picture
 * out for someone to look at. Hash and file both read pixels by their coordinates. The hash takes
 * the raw values, so a change in the palette alone goes unnoticed, while the file takes the
 * colours they stand for.
 */
#include "tests/support/picture.h"

#include "core/pixelmap/addressing.h"

#include <kelvane/types.h>

#include <filesystem>
#include <fstream>

namespace kv::test {
namespace {

std::uint32_t PixelAt(const kv_pixelmap& picture, int x, int y)
{
    std::uint32_t value = 0;
    WithPixelSize(BytesPerPixel(picture),
                  [&]<int Bytes>() { value = LoadPixel<Bytes>(PixelAddress(picture, x, y)); });
    return value;
}

kv_colour ColourOf(const kv_pixelmap& picture, std::uint32_t value)
{
    // An index is the row of its colour in the map. Without a map it fills all three channels:
    // 0x32 becomes 0x323232.
    if (picture.type == KV_PMT_INDEX_8)
        return picture.map ? PixelAt(*picture.map, 0, static_cast<int>(value)) : value * 0x010101;
    // Moves each 5-bit channel to the top of its byte and leaves the low bits 0, so white, 0x7FFF,
    // becomes 0xF8F8F8.
    if (picture.type == KV_PMT_RGB_555)
        return (value & 0x7C00) << 9 | (value & 0x03E0) << 6 | (value & 0x001F) << 3;
    return value;
}

} // namespace

std::uint64_t PictureHash(const kv_pixelmap& picture)
{
    // FNV-1a, a pixel at a time.
    std::uint64_t hash = 0xCBF29CE484222325;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            hash = (hash ^ PixelAt(picture, x, y)) * 0x100000001B3;
    }
    return hash;
}

void WritePpm(const kv_pixelmap& picture, const std::string& path)
{
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const kv_colour colour = ColourOf(picture, PixelAt(picture, x, y));
            // PPM wants red, green and blue in this order; the cast keeps the low byte.
            for (const int shift : {16, 8, 0})
                file.put(static_cast<char>(colour >> shift));
        }
    }
}

testing::AssertionResult HasHash(const kv_pixelmap& picture, std::uint64_t expected, const std::string& name)
{
    const std::uint64_t hash = PictureHash(picture);
    if (hash == expected)
        return testing::AssertionSuccess();

    const std::string path = std::filesystem::absolute(name + ".ppm");
    WritePpm(picture, path);
    return testing::AssertionFailure() << (testing::Message() << name << " has the hash 0x" << std::hex
                                                              << std::uppercase << hash << ": see " << path);
}

} // namespace kv::test
