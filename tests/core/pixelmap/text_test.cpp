/*
 * Checks text against small pictures, with the default font that a null pointer selects and with a
 * tiny proportional font built at compile time. Expected positions follow from the advance, a
 * glyph's width plus one column of space; the measuring calls return the same sum less the final
 * space.
 */
#include "core/pixelmap/font_picture.h"
#include "tests/core/pixelmap/pixelmap_test.h"

namespace kv::test {
namespace {

using Text = PixelmapTest;

// One strip pictures two codes side by side: 'i' is one column wide and 0xB3 nine, so a row of it
// needs more than a byte.
constexpr GlyphStrip strips[] = {
    {"i\xB3", R"(
        #  #.......#
        #  .#######.
    )"},
};
constexpr FontPicture picture = {
    .flags = KV_FONTF_PROPORTIONAL, .glyph_x = 4, .glyph_y = 2, .blank_width = 2, .strips = strips};
constexpr kv_font proportional = MakeFont<picture>();

TEST_F(Text, TheDefaultFontAdvancesByFourEvenWithoutAGlyph)
{
    kv_pixelmap* canvas = Canvas(17, 5);
    // 0xFF has no glyph but still takes four columns, which puts the 7 at 1 + 4 + 4 = 9.
    KvPixelmapTextF(canvas, 1, 0, '#', nullptr, "A\xFF%d\xFB", 7);
    EXPECT_EQ(RowsOf(canvas), (Rows{
                                  "..#......###.....",
                                  ".#.#.......#..##.",
                                  ".#.#.......#..#..",
                                  ".###.......#.##..",
                                  ".#.#.......#..#..",
                              }));
}

TEST_F(Text, TheDefaultFontKeepsBitsThatItDoesNotDraw)
{
    const auto glyph = [](std::uint8_t code) {
        const std::uint8_t* rows = fnt3x5.glyphs + fnt3x5.encoding[code];
        return std::vector<int>(rows, rows + fnt3x5.glyph_y);
    };
    EXPECT_THAT(glyph('A'), testing::ElementsAre(0x40, 0xA0, 0xA0, 0xE0, 0xA0));
    // The top three bits of a row are drawn: 0xC8 is 11001000 and shows as two pixels and a gap,
    // without its low bits.
    EXPECT_THAT(glyph(0x7F), testing::ElementsAre(0xF8, 0xF0, 0xF0, 0xC8, 0x84));
    EXPECT_THAT(glyph(0xBB), testing::ElementsAre(0x00, 0x70, 0x60, 0x70, 0x60));
    EXPECT_EQ(fnt3x5.encoding[0x20], 0) << "the blank glyph of the space";
    EXPECT_EQ(fnt3x5.encoding[0x1E], fnt3x5.encoding[0x18]);
    EXPECT_EQ(fnt3x5.encoding[0x1F], fnt3x5.encoding[0x19]);

    kv_pixelmap* canvas = Canvas(7, 5);
    KvPixelmapText(canvas, 0, 0, '#', nullptr, "\x7F\xBB");
    EXPECT_EQ(RowsOf(canvas), (Rows{
                                  "###....",
                                  "###..##",
                                  "###..##",
                                  "##...##",
                                  "#....##",
                              }));
}

TEST_F(Text, AProportionalFontMayHaveGlyphsWiderThanAByte)
{
    kv_pixelmap* canvas = Canvas(17, 2);
    // The i takes 1 + 1 columns and the space 2 + 1, so the wide glyph starts at column 5 and the
    // last i at 5 + 9 + 1 = 15.
    KvPixelmapText(canvas, 0, 0, '#', &proportional, "i \xB3i");
    EXPECT_EQ(RowsOf(canvas), (Rows{
                                  "#....#.......#.#.",
                                  "#.....#######..#.",
                              }));
}

TEST_F(Text, IsCutAtEveryEdge)
{
    for (const kv_font* font : {&fnt3x5, &proportional}) {
        for (int y = -6; y <= 4; ++y) {
            for (int x = -20; x <= 7; ++x) {
                // The text fits here uncut, as 20 + x and 6 + y start at 0, so a window on it
                // shows what the small canvas must hold.
                kv_pixelmap* whole = Canvas(48, 18);
                KvPixelmapText(whole, 20 + x, 6 + y, '#', font, "Ai\xB3W");
                kv_pixelmap* small = Canvas(6, 3);
                KvPixelmapText(small, x, y, '#', font, "Ai\xB3W");
                ASSERT_EQ(RowsOf(small), RowsOf(KvPixelmapClone(KvPixelmapCreateWindow(whole, 20, 6, 6, 3))))
                    << "at " << x << ", " << y;
            }
        }
    }
}

TEST_F(Text, IsMeasuredWithoutTheLastSpace)
{
    const kv_pixelmap* canvas = Canvas(1, 1);
    EXPECT_EQ(KvPixelmapTextWidth(canvas, nullptr, "AB"), 7);
    EXPECT_EQ(KvPixelmapTextWidth(canvas, nullptr, ""), -1);
    EXPECT_EQ(KvPixelmapTextWidth(canvas, &proportional, "i \xB3"), 14);
    EXPECT_EQ(KvPixelmapTextHeight(canvas, nullptr), 5);
    EXPECT_EQ(KvPixelmapTextHeight(canvas, &proportional), 2);
}

TEST_F(Text, FormattedTextIsCutTo511Characters)
{
    kv_pixelmap* canvas = Canvas(1200, 1);
    // All 600 would fit in 1200 columns. The cut leaves the last i at index 510, two columns
    // apiece.
    KvPixelmapTextF(canvas, 0, 0, '#', &proportional, "%s", std::string(600, 'i').c_str());
    EXPECT_EQ(RowsOf(canvas)[0].rfind('#'), 2 * 510u);
}

} // namespace
} // namespace kv::test
