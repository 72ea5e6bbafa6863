/*
 * Checks pixelmaps made in each way the library offers: allocated, laid over borrowed memory, cut
 * as a window, matched or cloned. Row lengths, flags and positions are compared with values worked
 * by hand, and heap.live_blocks shows who owns the pixels. Failures are provoked by bad arguments
 * or heap.refuse_after, and TakeReports collects what they report.
 */
#include "tests/core/pixelmap/pixelmap_test.h"

#include <tuple>

namespace kv::test {
namespace {

using Creation = PixelmapTest;
using testing::ElementsAre;

TEST_F(Creation, EachTypeHasItsSizesAndPadding)
{
    // Rows are padded to 4 bytes, those of RGB_888 to 12 so that they also hold whole pixels: 5
    // pixels take 15 bytes and get 24. Depth rows are padded to four entries, so 5 entries of 2
    // bytes get 16. The length follows from bits, since bytes is 1 for both YUV types.
    const struct {
        int type, bits, bytes, category, row_bytes_of_5, row_bytes_of_33;
    } cases[] = {
        {KV_PMT_INDEX_1, 1, 1, 1, 4, 8},        {KV_PMT_INDEX_2, 2, 1, 1, 4, 12},
        {KV_PMT_INDEX_4, 4, 1, 1, 4, 20},       {KV_PMT_INDEX_8, 8, 1, 1, 8, 36},
        {KV_PMT_RGB_555, 16, 2, 2, 12, 68},     {KV_PMT_RGB_565, 16, 2, 2, 12, 68},
        {KV_PMT_RGB_888, 24, 3, 2, 24, 108},    {KV_PMT_RGBX_888, 32, 4, 2, 20, 132},
        {KV_PMT_RGBA_8888, 32, 4, 10, 20, 132}, {KV_PMT_YUYV_8888, 16, 1, 16, 12, 68},
        {KV_PMT_YUV_888, 32, 1, 16, 20, 132},   {KV_PMT_DEPTH_16, 16, 2, 4, 16, 72},
        {KV_PMT_DEPTH_32, 32, 4, 4, 32, 144},   {KV_PMT_ALPHA_8, 8, 1, 8, 8, 36},
        {KV_PMT_INDEXA_88, 16, 2, 9, 12, 68},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const kv_pixelmap* pixelmap = KvPixelmapCreate(c.type, 5, 2, nullptr, 0);
        EXPECT_EQ(KvPixelTypeBits(pixelmap), c.bits);
        EXPECT_EQ(KvPixelTypeBytes(pixelmap), c.bytes);
        EXPECT_EQ(KvPixelTypeCategory(pixelmap), c.category);
        EXPECT_EQ(pixelmap->row_bytes, c.row_bytes_of_5);
        EXPECT_EQ(KvPixelmapCreate(c.type, 33, 2, nullptr, 0)->row_bytes, c.row_bytes_of_33);
    }
}

TEST_F(Creation, OwnsOnlyThePixelsThatItAllocates)
{
    const int blocks = heap.live_blocks;
    kv_pixelmap* owner = KvPixelmapCreate(KV_PMT_INDEX_8, 4, 3, nullptr, 0);
    EXPECT_EQ(KvResourceClassOf(owner), KV_RES_PIXELMAP);
    EXPECT_EQ(KvResourceClassOf(owner->pixels), KV_RES_PIXELS);
    KvPixelmapFree(owner);
    EXPECT_EQ(heap.live_blocks, blocks);

    std::uint8_t pixels[12];
    const kv_pixelmap* borrower = KvPixelmapCreate(KV_PMT_INDEX_8, 4, 3, pixels, KV_PMCREATE_BOTTOM_UP);
    // The one new block is the pixelmap itself. Bottom up, the top row is the last in memory, so
    // pixels points 2 * 4 = 8 bytes in and row_bytes is -4.
    EXPECT_EQ(heap.live_blocks, blocks + 1);
    EXPECT_EQ(borrower->pixels, &pixels[8]);
    EXPECT_EQ(borrower->row_bytes, -4);
    EXPECT_EQ(borrower->flags, KV_PMF_CONTIGUOUS | KV_PMF_WHOLE_PIXEL_ROWS);
    // With no rows there is no last one to point at, and pixels must not end up a row before the
    // buffer.
    EXPECT_EQ(KvPixelmapCreate(KV_PMT_INDEX_8, 4, 0, pixels, KV_PMCREATE_BOTTOM_UP)->pixels, pixels);
}

TEST_F(Creation, RefusesAnUnknownTypeOrARowThatIsTooLong)
{
    // 32764 is a multiple of 4 and needs no padding. One pixel more is padded to 32768 bytes and
    // refused.
    const kv_pixelmap* wide = KvPixelmapCreate(KV_PMT_INDEX_8, 32764, 1, nullptr, 0);
    ASSERT_NE(wide, nullptr);

    const int blocks = heap.live_blocks;
    EXPECT_EQ(KvPixelmapCreate(15, 4, 4, nullptr, 0), nullptr);
    EXPECT_EQ(KvPixelmapCreate(KV_PMT_INDEX_8, 32765, 1, nullptr, KV_PMCREATE_BOTTOM_UP), nullptr);
    EXPECT_EQ(KvPixelmapMatch(wide, KV_PMMATCH_DEPTH_16), nullptr);
    EXPECT_THAT(TakeReports(), ElementsAre("Failure: Unknown pixel type 15",
                                           "Failure: Pixelmap row of 32768 bytes is too long",
                                           "Failure: Pixelmap row of 65528 bytes is too long"));
    EXPECT_EQ(heap.live_blocks, blocks);
}

TEST_F(Creation, AFailedAllocationLeavesNothingBehind)
{
    const kv_pixelmap* canvas = Canvas(4, 4);
    const int blocks = heap.live_blocks;
    // With 0 the first request for memory fails; with 1 the second does, when a block is already
    // held and must be given back.
    for (const int successes : {0, 1}) {
        heap.refuse_after = successes;
        EXPECT_EQ(KvPixelmapClone(canvas), nullptr);
        EXPECT_EQ(TakeReports().size(), 1u);
        EXPECT_EQ(heap.live_blocks, blocks);
    }
}

TEST_F(Creation, WindowsNestAndAreCutToTheirParent)
{
    const auto place = [](const kv_pixelmap* w) {
        return std::tuple(w->window_x, w->window_y, w->width, w->height);
    };
    kv_pixelmap* parent = Canvas(10, 8);
    parent->origin_x = 5;
    parent->origin_y = 4;

    const kv_pixelmap* window = KvPixelmapCreateWindow(parent, 2, 3, 65535, 4);
    EXPECT_EQ(place(window), std::tuple(2, 3, 8, 4));
    EXPECT_EQ(std::tuple(window->origin_x, window->origin_y), std::tuple(0, 0));
    EXPECT_EQ(window->flags, KV_PMF_WHOLE_PIXEL_ROWS);
    // A nested window is placed relative to the outermost pixelmap, at 2 + 1 = 3 and 3 + 2 = 5.
    // Its height is cut to the 4 - 2 rows left in the window, not in the canvas.
    EXPECT_EQ(place(KvPixelmapCreateWindow(window, 1, 2, 3, 9)), std::tuple(3, 5, 3, 2));
    EXPECT_EQ(place(KvPixelmapCreateWindow(window, 9, 65535, 3, 3)), std::tuple(10, 7, 0, 0));
}

TEST_F(Creation, ADepthBufferHasAnEntryForEachPixelOfARow)
{
    // The colour row with its padding sets the number of entries: 24 bytes of RGB_888 are 8
    // pixels, hence 16 bytes of depth, negative because the colour rows run upward.
    const struct {
        int type, width, flags, depth_row_bytes;
    } cases[] = {
        {KV_PMT_INDEX_8, 320, 0, 640}, {KV_PMT_RGB_555, 320, 0, 640},
        {KV_PMT_RGB_555, 5, 0, 12},    {KV_PMT_RGB_888, 5, KV_PMCREATE_BOTTOM_UP, -16},
        {KV_PMT_INDEX_1, 32, 0, 64},
    };
    for (const auto& c : cases) {
        const kv_pixelmap* colour = KvPixelmapCreate(c.type, c.width, 3, nullptr, c.flags);
        kv_pixelmap* depth = KvPixelmapMatch(colour, KV_PMMATCH_DEPTH_16);
        EXPECT_EQ(std::tuple(depth->type, depth->width, depth->height, depth->row_bytes),
                  std::tuple(KV_PMT_DEPTH_16, c.width, 3, c.depth_row_bytes));
        EXPECT_GE(KvResourceSizeOf(FirstByte(depth)), MemoryOf(depth).size());
        EXPECT_EQ(KvPixelmapMatch(colour, KV_PMMATCH_OFFSCREEN)->row_bytes, colour->row_bytes);
        EXPECT_EQ(KvPixelmapMatch(colour, 2), nullptr);
    }

    // The lines of a screen need not be whole pixels, but those of its depth buffer must.
    const kv_pixelmap screen = {.row_bytes = 2048, .type = KV_PMT_RGB_888, .width = 640, .height = 2};
    EXPECT_EQ(KvPixelmapMatch(&screen, KV_PMMATCH_DEPTH_16)->row_bytes, 1364);
}

TEST_F(Creation, TheCloneOfAWindowHoldsItsPixels)
{
    char pixels[] = "abcdefghijkl";
    const kv_pixelmap* parent = KvPixelmapCreate(KV_PMT_INDEX_8, 4, 3, pixels, KV_PMCREATE_BOTTOM_UP);
    const kv_pixelmap* clone = KvPixelmapClone(KvPixelmapCreateWindow(parent, 1, 1, 2, 2));
    // From the top the parent reads ijkl, efgh, abcd, so the window covers fg and bc. The clone
    // keeps the direction of the rows.
    EXPECT_EQ(RowsOf(clone), (Rows{"fg", "bc"}));
    EXPECT_EQ(std::tuple(clone->window_x, clone->window_y, clone->row_bytes), std::tuple(0, 0, -4));
}

} // namespace
} // namespace kv::test
