/*
 * Saves pixelmaps of several types and shapes and compares the pixels after a load. Noise fills a
 * pixelmap with repeatable values, and Rows collects only the visible bytes, so two pixelmaps
 * compare equal whatever their row length or direction. A palette is saved together with its
 * pixelmap and comes back attached to it, which the tests follow through the `map` pointer. The
 * PixelmapRoundTrip tests run once in each form.
 */
#include "core/pixelmap/addressing.h"
#include "tests/formats/formats_test.h"

#include <random>

namespace kv::test {
namespace {

using PixelmapFile = FormatsTest;
using PixelmapRoundTrip = EitherFormTest;
INSTANTIATE_TEST_SUITE_P(, PixelmapRoundTrip, both_forms, FormName);

kv_pixelmap* Noise(std::uint8_t type, std::uint16_t width, std::uint16_t height, std::uint32_t flags = 0)
{
    kv_pixelmap* pixelmap = KvPixelmapCreate(type, width, height, nullptr, flags);
    std::minstd_rand random(type + 1);
    // Fills the padding of each row too, so padding taken for pixels would show. A bottom-up
    // pixelmap has negative row_bytes, hence std::abs, and std::ref lets the generator run on
    // instead of starting again at each row.
    for (int y = 0; y < height; ++y)
        std::generate_n(PixelAddress(*pixelmap, 0, y), std::abs(pixelmap->row_bytes), std::ref(random));
    return pixelmap;
}

/// The bytes that the pixels fill, row after row.
std::string Rows(const kv_pixelmap& pixelmap)
{
    std::string rows;
    // The end address is that of the pixel after the last, so types with less than a byte a pixel
    // need a width that fills whole bytes.
    for (int y = 0; y < pixelmap.height; ++y)
        rows.append(PixelAddress(pixelmap, 0, y), PixelAddress(pixelmap, pixelmap.width, y));
    return rows;
}

TEST_F(PixelmapFile, BinaryBytesOfATextureWithItsPalette)
{
    kv_pixelmap* texture = NamedPixelmap("t", KV_PMT_RGB_555, 3, 1);
    texture->map = NamedPixelmap("p", KV_PMT_RGB_888, 1, 2);
    KvPixelmapPixelSet(texture->map, 0, 1, 0xAABBCC);
    for (const auto& [x, colour] : {std::pair(0, 0x1234), {1, 0x5678}, {2, 0x9ABC}})
        KvPixelmapPixelSet(texture, x, 0, colour);
    texture->origin_y = -1;

    EXPECT_EQ(KvPixelmapSave(Path(), texture), 1U);
    // The palette's record and pixels stand between the texture's record and pixels, and chunk 34
    // follows them. Row length 6 is 3 pixels of 2 bytes, and the origin of -1 is stored as 0xFFFF.
    EXPECT_EQ(Saved(), Binary(18, Words({2, 2})) +
                           Binary(3, Bytes({4}) + Halves({6, 3, 1, 0, 0xFFFF}) + Name("t")) +
                           Binary(3, Bytes({6}) + Halves({3, 1, 2, 0, 0}) + Name("p")) +
                           Binary(33, Words({2, 3}) + Bytes({0, 0, 0, 0xAA, 0xBB, 0xCC})) + Binary(34) +
                           Binary(33, Words({3, 2}) + Halves({0x1234, 0x5678, 0x9ABC})) + Binary(0));
}

TEST_F(PixelmapFile, TextBlocksHaveThirtyTwoBytesALine)
{
    // One byte more than a line holds, so a second line starts at offset 0x20.
    kv_pixelmap* pixelmap = NamedPixelmap("row", KV_PMT_INDEX_8, 33, 1);
    KvPixelmapFill(pixelmap, 0xAB);
    DfWriteModeSet(DF_FORM_TEXT);
    KvPixelmapSave(Path(), pixelmap);
    EXPECT_THAT(SavedLines(),
                testing::EndsWith("*PIXELS           4\n  block 33\n  size 1\n    00000000: " +
                                  Repeated("ab", 32) + "\n    00000020: ab\n*END              0\n"));
}

TEST_P(PixelmapRoundTrip, KeepsThePixelsOfEveryTypeInBottomUpWindows)
{
    for (std::uint8_t type = KV_PMT_INDEX_1; type <= KV_PMT_INDEXA_88; ++type) {
        SCOPED_TRACE(int{type});
        // Offset 8 and width 24 are multiples of 8, so the window starts and ends on whole bytes
        // even with one bit a pixel.
        kv_pixelmap* window = KvPixelmapCreateWindow(Noise(type, 40, 6, KV_PMCREATE_BOTTOM_UP), 8, 1, 24, 3);
        window->origin_x = -1;
        window->origin_y = 2;
        KvPixelmapSave(Path(), window);

        const kv_pixelmap* loaded = KvPixelmapLoad(Path());
        ASSERT_TRUE(loaded);
        EXPECT_EQ(std::tie(loaded->type, loaded->width, loaded->height, loaded->origin_x, loaded->origin_y),
                  std::tuple(type, 24, 3, -1, 2));
        // 24 pixels take 24 * bits / 8 bytes, with no padding, though the window's rows lie
        // further apart.
        EXPECT_EQ(loaded->row_bytes, 3 * KvPixelTypeBits(window));
        EXPECT_EQ(loaded->flags, KV_PMF_CONTIGUOUS);
        EXPECT_EQ(Rows(*loaded), Rows(*window));
    }
}

TEST_P(PixelmapRoundTrip, PackedRowsLoadIntoWholeBytes)
{
    // Each source row takes 4 bytes. Five pixels of 4 bits are 20 bits, which round up to the 3
    // bytes of a loaded row.
    std::uint8_t pixels[] = {0x12, 0x34, 0x50, 0, 0x67, 0x89, 0xA0, 0};
    KvPixelmapSave(Path(), KvPixelmapCreate(KV_PMT_INDEX_4, 5, 2, pixels, 0));

    const kv_pixelmap* loaded = KvPixelmapLoad(Path());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->row_bytes, 3);
    EXPECT_EQ(std::string(static_cast<char*>(loaded->pixels), 6), Bytes({0x12, 0x34, 0, 0x67, 0x89, 0}));
}

TEST_P(PixelmapRoundTrip, KeepsAChainOfMapsOfAnySize)
{
    // The first is large enough for its block to grow several times while it is read.
    kv_pixelmap* texture = Noise(KV_PMT_RGB_888, 701, 600);
    texture->map = Noise(KV_PMT_RGBX_888, 1, 256);
    // A width of 0 leaves no pixels to store, but the height must still come back.
    texture->map->map = Noise(KV_PMT_INDEX_8, 0, 3);
    KvPixelmapSave(Path(), texture);

    kv_pixelmap* loaded[2];
    // The count is 1 because the maps are part of the texture and take no place in the array.
    ASSERT_EQ(KvPixelmapLoadMany(Path(), loaded, 2), 1U);
    EXPECT_TRUE(Rows(*loaded[0]) == Rows(*texture));
    EXPECT_EQ(loaded[0]->map->map->height, 3);

    // A map is not freed with the pixelmap that refers to it.
    const kv_pixelmap* palette = loaded[0]->map;
    KvPixelmapFree(loaded[0]);
    EXPECT_EQ(Rows(*palette), Rows(*texture->map));
}

TEST_F(PixelmapFile, TheLongestChainOfMapsThatLoadsIsTheLongestThatSaves)
{
    // Loading and saving are held to the same limit, so a chain that could be loaded can also be
    // saved.
    ExpectTheDeepestThatLoadsSaves(PaletteChain, KvPixelmapLoad, KvPixelmapSave,
                                   "Failure: Cannot load a chain of more than 1022 pixelmaps");
}

} // namespace
} // namespace kv::test
