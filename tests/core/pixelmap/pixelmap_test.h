// What the pixelmap tests share.
#pragma once

#include "tests/support/library_test.h"

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace kv::test {

using Bytes = std::vector<std::uint8_t>;
using Rows = std::vector<std::string>;

/// One type for each pixel size, from 1 to 4 bytes.
inline constexpr std::uint8_t sized_types[] = {KV_PMT_INDEX_8, KV_PMT_RGB_555, KV_PMT_RGB_888,
                                               KV_PMT_RGBX_888};

/// The lowest address of the pixel memory of a pixelmap that is not a window.
inline std::uint8_t* FirstByte(const kv_pixelmap* pixelmap)
{
    auto* top = static_cast<std::uint8_t*>(pixelmap->pixels);
    return pixelmap->row_bytes < 0 ? top + (pixelmap->height - 1) * pixelmap->row_bytes : top;
}

/// All the pixel memory of a pixelmap that is not a window, with its padding.
inline Bytes MemoryOf(const kv_pixelmap* pixelmap)
{
    return {FirstByte(pixelmap), FirstByte(pixelmap) + std::abs(pixelmap->row_bytes) * pixelmap->height};
}

/// Tests that draw characters as colours into an 8-bit pixelmap, and read the result as text.
class PixelmapTest : public LibraryTest {
protected:
    static kv_pixelmap* Canvas(int width, int height)
    {
        kv_pixelmap* canvas = KvPixelmapCreate(KV_PMT_INDEX_8, width, height, nullptr, 0);
        KvPixelmapFill(canvas, '.');
        return canvas;
    }

    static Rows RowsOf(const kv_pixelmap* canvas)
    {
        Rows rows;
        for (int y = 0; y < canvas->height; ++y)
            rows.emplace_back(static_cast<const char*>(canvas->pixels) + y * canvas->row_bytes,
                              canvas->width);
        return rows;
    }

    /// From `low` to `high`, both included.
    int Random(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1)); }

    /// A pixelmap of random bytes, either way up.
    kv_pixelmap* Noise(std::uint8_t type, int width, int height)
    {
        kv_pixelmap* noise = KvPixelmapCreate(type, width, height, nullptr, Random(0, KV_PMCREATE_BOTTOM_UP));
        for (int i = 0; i < std::abs(noise->row_bytes) * height; ++i)
            FirstByte(noise)[i] = Random(0, 255);
        return noise;
    }

    /// A window somewhere on `parent`, with an origin of its own.
    kv_pixelmap* RandomWindow(const kv_pixelmap* parent)
    {
        const int x = Random(0, 4);
        const int y = Random(0, 4);
        const int width = Random(0, parent->width);
        kv_pixelmap* window = KvPixelmapCreateWindow(parent, x, y, width, Random(0, parent->height));
        window->origin_x = Random(-3, 3);
        window->origin_y = Random(-3, 3);
        return window;
    }

private:
    std::mt19937 random_{7};
};

} // namespace kv::test
