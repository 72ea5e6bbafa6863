/*
 * Checks copies between pixelmaps against a slow model that moves one pixel at a time. `AfterCopy`
 * predicts the bytes of the destination's parent, using `OffsetOf` to find each pixel and to drop
 * those outside a window. The prediction has to be made before the real copy, which changes the
 * memory it reads. Comparing the whole parent also catches writes outside the window. Fixed
 * examples then cover differing sizes, unsuitable formats and packed pixels.
 */
#include "tests/core/pixelmap/pixelmap_test.h"

#include <algorithm>

namespace kv::test {
namespace {

using Copying = PixelmapTest;

/// Where a pixel lies in `MemoryOf(parent)`, or -1 if it is outside `window`.
std::ptrdiff_t OffsetOf(const kv_pixelmap* parent, const kv_pixelmap* window, int x, int y)
{
    if (x < 0 || x >= window->width || y < 0 || y >= window->height)
        return -1;
    // `pixels` need not be the lowest address, so its distance from the first byte is added. The
    // window's corner moves the position into the parent, whose line spacing applies to its
    // windows too.
    return static_cast<std::uint8_t*>(parent->pixels) - FirstByte(parent) +
           (window->window_y + y) * parent->row_bytes + (window->window_x + x) * KvPixelTypeBits(parent) / 8;
}

/// One end of a copy: a corner in a window, the origin already added.
struct End {
    kv_pixelmap* parent;
    kv_pixelmap* window;
    int x;
    int y;
};

/// The memory of `to.parent` after a copy made pixel by pixel from a snapshot of the source.
Bytes AfterCopy(const End& to, const End& from, int width, int height)
{
    // Both are copies, so a pixel already written is never read again, even when the two ends
    // share one parent.
    const Bytes source = MemoryOf(from.parent);
    Bytes result = MemoryOf(to.parent);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::ptrdiff_t read = OffsetOf(from.parent, from.window, from.x + x, from.y + y);
            const std::ptrdiff_t write = OffsetOf(to.parent, to.window, to.x + x, to.y + y);
            // A pixel is dropped if either end lies outside its window. The size is taken from the
            // destination, so both ends must have pixels of the same size.
            if (read >= 0 && write >= 0)
                std::copy_n(&source[read], KvPixelTypeBits(to.parent) / 8, &result[write]);
        }
    }
    return result;
}

TEST_F(Copying, IsClippedToBothSidesAndDoesNotSmear)
{
    for (int trial = 0; trial < 3000; ++trial) {
        SCOPED_TRACE(trial);
        // Four types against every third trial overlapping: as 4 and 3 share no factor, each type
        // meets both cases within 12 trials.
        const std::uint8_t type = sized_types[trial % 4];
        const bool overlapping = trial % 3 == 0;
        kv_pixelmap* to_parent = Noise(type, 15, 13);
        kv_pixelmap* from_parent = overlapping ? to_parent : Noise(type, 19, 11);
        kv_pixelmap* to = RandomWindow(to_parent);
        kv_pixelmap* from = RandomWindow(from_parent);
        const int x = Random(-5, 6), y = Random(-5, 6), from_x = Random(-5, 6), from_y = Random(-5, 6);
        // Includes empty rectangles and ones larger than either window.
        const int width = Random(0, 20), height = Random(0, 20);
        const End corner = {to_parent, to, x + to->origin_x, y + to->origin_y};

        Bytes expected = AfterCopy(
            corner, {from_parent, from, from_x + from->origin_x, from_y + from->origin_y}, width, height);
        KvPixelmapRectangleCopy(to, x, y, from, from_x, from_y, width, height);
        ASSERT_EQ(MemoryOf(to_parent), expected);

        // A dirty rectangle has one position for both sides. The destination's origin is added to
        // it and the source is read at that same corner, whatever its own origin is.
        expected = AfterCopy(corner, {from_parent, from, corner.x, corner.y}, width, height);
        KvPixelmapDirtyRectangleCopy(to, from, x, y, width, height);
        ASSERT_EQ(MemoryOf(to_parent), expected);

        // A whole copy ignores the origins. Passing the destination's size is enough, since
        // `OffsetOf` drops what the source does not have.
        expected = AfterCopy({to_parent, to, 0, 0}, {from_parent, from, 0, 0}, to->width, to->height);
        KvPixelmapCopy(to, from);
        ASSERT_EQ(MemoryOf(to_parent), expected);
    }
}

TEST_F(Copying, AWholeCopyTakesOnlyWhatTheTwoHaveInCommon)
{
    const struct {
        int width, height;
        Rows expected;
    } cases[] = {
        {4, 2, {"abcd", "efgh", "...."}},
        {4, 4, {"abcd", "efgh", "ijkl"}},
        {3, 3, {"abc.", "efg.", "ijk."}},
        {8, 2, {"abcd", "ijkl", "...."}},
    };
    char pixels[] = "abcdefghijklmnop";
    for (const auto& [width, height, expected] : cases) {
        kv_pixelmap* source = KvPixelmapCreate(KV_PMT_INDEX_8, width, height, pixels, 0);
        kv_pixelmap* screen = Canvas(4, 3);
        EXPECT_EQ(KvPixelmapDoubleBuffer(screen, source), source);
        EXPECT_EQ(RowsOf(screen), expected);
    }
}

TEST_F(Copying, NeedsPixelsOfTheSameSize)
{
    kv_pixelmap* destination = Noise(KV_PMT_RGB_555, 4, 4);
    const Bytes before = MemoryOf(destination);
    // The right format and size but no pixels, so there is nothing to read.
    kv_pixelmap pixelless = {.row_bytes = 8, .type = KV_PMT_RGB_555, .width = 4, .height = 4};
    // The 8-bit source is twice as wide, so its lines are as long in bytes as the destination's.
    // It has to be refused for its pixel size all the same.
    for (kv_pixelmap* source : {Noise(KV_PMT_INDEX_8, 8, 4), Noise(KV_PMT_RGBX_888, 4, 4), &pixelless}) {
        KvPixelmapCopy(destination, source);
        KvPixelmapDoubleBuffer(destination, source);
        KvPixelmapRectangleCopy(destination, 0, 0, source, 0, 0, 4, 4);
        KvPixelmapDirtyRectangleCopy(destination, source, 0, 0, 4, 4);
    }
    EXPECT_EQ(MemoryOf(destination), before);

    // Depth has another meaning but also 16 bits a pixel, and the size alone decides.
    const kv_pixelmap* depth = Noise(KV_PMT_DEPTH_16, 4, 4);
    KvPixelmapCopy(destination, depth);
    EXPECT_EQ(KvPixelmapPixelGet(destination, 3, 3), KvPixelmapPixelGet(depth, 3, 3));
}

TEST_F(Copying, PackedPixelsMoveAsWholeBytes)
{
    std::uint8_t pixels[] = {1, 2, 3, 4, 5, 6, 7, 8};
    const kv_pixelmap* source = KvPixelmapCreate(KV_PMT_INDEX_1, 32, 2, pixels, 0);
    EXPECT_EQ(MemoryOf(KvPixelmapClone(source)), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    // The window starts at pixel 8, which is byte 1. Its 10 pixels need 2 bytes, both taken whole,
    // and the new line is filled up to 4 bytes.
    EXPECT_EQ(MemoryOf(KvPixelmapClone(KvPixelmapCreateWindow(source, 8, 0, 10, 2))),
              (Bytes{2, 3, 0, 0, 6, 7, 0, 0}));

    kv_pixelmap* destination = KvPixelmapMatch(source, KV_PMMATCH_OFFSCREEN);
    // Pixels 23 and 7 are both the last in their byte, so no shift is needed. The two pixels touch
    // bytes 0 and 1 of the second source line, and both bytes, 5 and 6, arrive entire in bytes 2
    // and 3.
    KvPixelmapRectangleCopy(destination, 23, 0, source, 7, 1, 2, 1);
    KvPixelmapRectangleCopy(destination, 1, 1, source, 0, 0, 8, 1); // Would have to shift the bits.
    EXPECT_EQ(MemoryOf(destination), (Bytes{0, 0, 5, 6, 0, 0, 0, 0}));
}

} // namespace
} // namespace kv::test
