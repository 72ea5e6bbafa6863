/*
 * Holds the two proportional fonts to the widths and shapes that the screens rely on. Picture
 * turns a glyph's packed bits into text, which lets the tests compare glyphs with each other and
 * with drawings written out in full. The widths are checked for all 256 codes, including those
 * that have no picture.
 */
#include "programs/game/fonts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

/// The rows of a glyph, parted by spaces.
std::string Picture(const kv_font& font, std::uint8_t code)
{
    const int width = font.width[code];
    const std::uint8_t* row = font.glyphs + font.encoding[code];
    std::string picture;
    // A row takes whole bytes: a width of 5 needs one, and a width of 9 needs two.
    for (int y = 0; y < font.glyph_y; ++y, row += (width + 7) / 8) {
        picture += y > 0 ? " " : "";
        // The top bit is the leftmost pixel, so x 8 reads the top bit of the second byte.
        for (int x = 0; x < width; ++x)
            picture += (row[x / 8] & 0x80 >> x % 8) != 0 ? '#' : '.';
    }
    return picture;
}

TEST(Fonts, HaveTheWidthsThatTheScreensAreLaidOutFor)
{
    // A digit for each code from 32 to 134.
    const std::pair<const kv_font&, std::string> fonts[] = {
        {fntp7x9, "3135575233552527"
                  "5555555555224545"
                  "6556655661555777"
                  "5755755977637356"
                  "2554554551241755"
                  "554545575554147"
                  "77777776"},
        {fntp4x6, "2135353222332325"
                  "4444444444123333"
                  "4444444441444544"
                  "4444345555525234"
                  "2333332331231533"
                  "333333353333134"
                  "43533443"},
    };
    for (const auto& [font, widths] : fonts) {
        for (int code = 0; code < 256; ++code) {
            // Codes outside the table are as wide as a space, except 179. For 'A', 65 - 32 picks
            // entry 33.
            const int expected = code == 179 ? 3 : widths[code >= 32 && code <= 134 ? code - 32 : 0] - '0';
            EXPECT_EQ(font.width[code], expected) << "code " << code;
        }
    }
}

TEST(Fonts, GiveEachCharacterAPictureOfItsOwn)
{
    for (const kv_font& font : {fntp7x9, fntp4x6}) {
        std::set<std::string> seen;
        for (int code = 0; code < 256; ++code) {
            const std::string picture = Picture(font, code);
            // Only drawn glyphs go into `seen`, since the blank ones may look alike. An 'l' is
            // left out too, because 'I' has already taken its picture.
            const bool drawn = (code > 32 && code <= 134) || code == 179;
            EXPECT_EQ(picture.find('#') != std::string::npos, drawn) << "code " << code;
            // One pixel's width leaves nothing to tell 'l' from 'I'.
            EXPECT_TRUE(!drawn || code == 'l' || seen.insert(picture).second) << "code " << code;
        }
    }
    EXPECT_EQ(Picture(fntp7x9, 'A'), "..#.. .#.#. #...# #...# ##### #...# #...# ..... .....");
    EXPECT_EQ(Picture(fntp4x6, 'A'), ".##. #..# #### #..# #..# ....");
    EXPECT_TRUE(Picture(fntp7x9, 'W').starts_with("#.......# #.......# ")) << "it needs two bytes a row";
}

} // namespace
