/*
 * Compares what the drawing calls leave in memory with a model worked out pixel by pixel.
 * ExpectDraws copies the parent's memory, colours in the copy the pixels that a predicate accepts,
 * then runs the real call and compares the two byte for byte, padding included. The random tests
 * feed it windows with origins of their own, on parents of each pixel size; the others use small
 * pictures or fixed values.
 */
#include "tests/core/pixelmap/pixelmap_test.h"

namespace kv::test {
namespace {

class Drawing : public PixelmapTest {
protected:
    /// Checks that `draw` colours just those pixels (x, y) of `target` that `covers` accepts, and changes no
    /// other byte of `parent`, on which `target` is a window.
    template <typename Draw, typename Covers>
    static void ExpectDraws(kv_pixelmap* parent, kv_pixelmap* target, std::uint32_t colour, Draw draw,
                            Covers covers)
    {
        const int size = KvPixelTypeBits(parent) / 8;
        // In a bottom-up parent the top row lies last in memory, so its offset is not 0, and the
        // negative row_bytes steps back from it.
        const std::ptrdiff_t top = static_cast<std::uint8_t*>(parent->pixels) - FirstByte(parent);
        Bytes expected = MemoryOf(parent);
        for (int y = 0; y < target->height; ++y) {
            for (int x = 0; x < target->width; ++x) {
                const auto offset =
                    top + (target->window_y + y) * parent->row_bytes + (target->window_x + x) * size;
                // covers gets coordinates relative to the target's origin, as the drawing calls
                // do, and need not clip, since the loops visit just the target's pixels. Bytes go
                // in lowest first: at 3 bytes a pixel, 0x14131211 becomes 11 12 13 and the top
                // byte is dropped.
                for (int i = 0; i < size && covers(x - target->origin_x, y - target->origin_y); ++i)
                    expected[offset + i] = colour >> 8 * i;
            }
        }
        draw();
        EXPECT_EQ(MemoryOf(parent), expected) << size << " bytes a pixel";
    }
};

TEST_F(Drawing, AFillSetsEveryPixelAndNoOther)
{
    const auto all = [](int, int) { return true; };
    // The widths give runs of less than a block, of a few blocks, and long enough to be copied onward.
    for (const std::uint8_t type : sized_types) {
        // Whether a pixel is one byte repeated depends on its size: 0x00777777 is so up to 3 bytes
        // a pixel but not at 4, 0x00117777 up to 2 but not at 3.
        for (const std::uint32_t colour : {0x44332211u, 0x77777777u, 0x00777777u, 0x00117777u}) {
            for (const int width : {4, 52, 5000, 4, 52, 5000}) {
                // These widths need no padding, so the rows of band join into one run, while inner
                // leaves a column free on both sides.
                kv_pixelmap* parent = Noise(type, width, 6);
                kv_pixelmap* band = KvPixelmapCreateWindow(parent, 0, 1, width, 3);
                kv_pixelmap* inner = KvPixelmapCreateWindow(parent, 1, 1, width - 2, 4);
                ExpectDraws(
                    parent, band, ~colour, [&] { KvPixelmapFill(band, ~colour); }, all);
                ExpectDraws(
                    parent, inner, colour, [&] { KvPixelmapFill(inner, colour); }, all);
                ExpectDraws(
                    parent, parent, colour, [&] { KvPixelmapFill(parent, colour); }, all);
            }
        }
    }
}

TEST_F(Drawing, RectanglesAndPixelsAreOffsetAndClipped)
{
    for (int trial = 0; trial < 2000 && !HasFailure(); ++trial) {
        kv_pixelmap* parent = Noise(sized_types[trial % 4], 13, 11);
        kv_pixelmap* window = RandomWindow(parent);
        const int left = Random(-8, 12), top = Random(-8, 12), width = Random(0, 16), height = Random(0, 16);
        const auto inside = [&](int x, int y) {
            return x >= left && x < left + width && y >= top && y < top + height;
        };
        // A pixel inside is off the outline just when both these diagonal neighbours are inside
        // too. With left 0 and width 4, column 1 lies between 0 and 2, but column 3 has 4 beside
        // it, which is outside.
        const auto edge = [&](int x, int y) {
            return inside(x, y) && !(inside(x - 1, y - 1) && inside(x + 1, y + 1));
        };
        const auto corner = [&](int x, int y) { return x == left && y == top; };
        const auto check = [&](auto draw, std::uint32_t colour, auto covers) {
            ExpectDraws(
                parent, window, colour, [&] { draw(window, left, top, width, height, colour); }, covers);
        };
        check(KvPixelmapRectangle, 0x14131211, edge);
        check(KvPixelmapRectangleFill, 0x24232221, inside);
        check(KvPixelmapDirtyRectangleFill, 0x34333231, inside);
        ExpectDraws(
            parent, window, 0x44434241, [&] { KvPixelmapPixelSet(window, left, top, 0x44434241); }, corner);
    }
}

TEST_F(Drawing, BitPatternsAreOffsetAndClipped)
{
    for (int trial = 0; trial < 2000 && !HasFailure(); ++trial) {
        kv_pixelmap* parent = Noise(sized_types[trial % 4], 29, 9);
        kv_pixelmap* window = RandomWindow(parent);
        const int left = Random(-12, 12), top = Random(-6, 6), rows = Random(0, 7);
        const int start_bit = Random(0, 12), end_bit = Random(0, 24), stride = (end_bit + 7) / 8;

        // The pattern has no byte to spare, so the sanitizer sees any read past it.
        Bytes bits(stride * rows);
        for (std::uint8_t& byte : bits)
            byte = Random(0, 255);
        const auto draw = [&] {
            KvPixelmapCopyBits(window, left, top, bits.data(), stride, start_bit, end_bit, rows, 0x44332211);
        };
        ExpectDraws(parent, window, 0x44332211, draw, [&](int x, int y) {
            const int bit = x - left, row = y - top;
            // Bits count from the highest of a byte, and start_bit does not shift them: bit 9 is
            // 0x40 of the second byte and lands at left + 9. The range checks come first, so bits
            // is not indexed outside its size.
            return bit >= start_bit && bit < end_bit && row >= 0 && row < rows &&
                   (bits[row * stride + bit / 8] << bit % 8 & 0x80) != 0;
        });
    }
}

TEST_F(Drawing, APixelReadsLowestByteFirstAndZeroOutside)
{
    std::uint8_t pixels[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C};
    const std::uint32_t second_pixel[] = {0x02, 0x0403, 0x060504, 0x08070605};
    for (int i = 0; i < 4; ++i) {
        kv_pixelmap* pixelmap = KvPixelmapCreate(sized_types[i], 2, 1, pixels, 0);
        pixelmap->origin_x = 3;
        EXPECT_EQ(KvPixelmapPixelGet(pixelmap, -2, 0), second_pixel[i]);
        EXPECT_EQ(KvPixelmapPixelGet(pixelmap, -1, 0), 0u);
        EXPECT_EQ(KvPixelmapPixelGet(pixelmap, -2, -1), 0u);

        // The origin is added in 16 bits.
        pixelmap->origin_x = -32768;
        // -32768 - 32767 is -65535, which wraps to column 1.
        EXPECT_EQ(KvPixelmapPixelGet(pixelmap, -32767, 0), second_pixel[i]);
    }
}

TEST_F(Drawing, TheSharedCornersOfAnOutlineTakeTheSecondColour)
{
    kv_pixelmap* canvas = Canvas(8, 4);
    KvPixelmapRectangle2(canvas, 0, 0, 4, 3, 'a', 'b');
    // The right and bottom edges of this one lie outside the canvas, so no 'd' appears.
    KvPixelmapRectangle2(canvas, 5, 1, 65535, 65535, 'c', 'd');
    EXPECT_EQ(RowsOf(canvas), (Rows{
                                  "aaab....",
                                  "a..b.ccc",
                                  "bbbb.c..",
                                  ".....c..",
                              }));
}

TEST_F(Drawing, LeavesPackedEmptyAndPixellessPixelmapsAlone)
{
    kv_pixelmap* packed = Noise(KV_PMT_INDEX_4, 8, 8);
    const Bytes before = MemoryOf(packed);
    kv_pixelmap pixelless = {.row_bytes = 8, .type = KV_PMT_INDEX_8, .width = 8, .height = 8};
    // These have less than a byte a pixel, null pixels, no columns and no rows. The coordinates
    // below would otherwise reach pixel (0, 0).
    for (kv_pixelmap* pixelmap : {packed, &pixelless, Canvas(0, 8), Canvas(8, 0)}) {
        KvPixelmapFill(pixelmap, 1);
        KvPixelmapRectangleFill(pixelmap, -1, -1, 4, 4, 1);
        KvPixelmapRectangle(pixelmap, -1, -1, 4, 4, 1);
        KvPixelmapLine(pixelmap, -1, -1, 0, 0, 1);
        KvPixelmapText(pixelmap, -1, -1, 1, nullptr, "##");
        KvPixelmapPixelSet(pixelmap, 0, 0, 1);
        EXPECT_EQ(KvPixelmapPixelGet(pixelmap, 0, 0), 0u);
    }
    EXPECT_EQ(MemoryOf(packed), before);
}

} // namespace
} // namespace kv::test
