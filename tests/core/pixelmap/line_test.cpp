/*
 * Checks lines at three levels: the pixels that WalkDoubleStepLine visits, the ends that ClipLine
 * returns, and the picture that KvPixelmapLine draws in a window. The walk is measured against the
 * exact line in whole numbers, and clipping against ends worked by hand and then with random
 * input.
 */
#include "core/pixelmap/clipping.h"
#include "core/pixelmap/double_step_line.h"
#include "tests/core/pixelmap/pixelmap_test.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace kv::test {
namespace {

using Line = PixelmapTest;
using Points = std::vector<std::pair<int, int>>;

Points PixelsOf(PixelPoint from, PixelPoint to)
{
    Points points;
    WalkDoubleStepLine(from, to, [&](int x, int y) { points.emplace_back(x, y); });
    // Sorting makes walks from opposite ends comparable, and a pixel visited twice still shows up
    // twice.
    std::sort(points.begin(), points.end());
    return points;
}

TEST_F(Line, TakesTheNearestPixelOfEachColumnFromEitherEnd)
{
    for (int dy = -25; dy <= 25; ++dy) {
        for (int dx = -25; dx <= 25; ++dx) {
            SCOPED_TRACE(testing::Message() << "to " << dx << ", " << dy);
            const Points points = PixelsOf({0, 0}, {dx, dy});
            ASSERT_EQ(points, PixelsOf({dx, dy}, {0, 0}));

            const int length = std::max(std::abs(dx), std::abs(dy));
            std::vector<int> visits(length + 1);
            for (const auto& [x, y] : points) {
                // The left side is twice the distance along the shorter axis, times length, so
                // half a pixel is allowed. On the way to (4, 2), both (1, 0) and (1, 1) give 2 * 2
                // <= 4: a tie passes either way here.
                ASSERT_LE(2 * std::abs(x * dy - y * dx), length) << x << ", " << y;
                ++visits.at(std::abs(std::abs(dx) == length ? x : y));
            }
            ASSERT_THAT(visits, testing::Each(1));
        }
    }
}

TEST_F(Line, SettlesTiesAsWorkedByHand)
{
    // The last line rises by 6 / 8 a column: column 2 lies at 1.5 and takes 1, column 6 at 4.5 and
    // takes 5.
    const std::vector<int> row_of_each_column[] = {
        {0, 0, 1, 1, 1},
        {0, 1, 1, 2, 2},
        {0, 1, 1, 2, 3, 4, 5, 5, 6},
    };
    for (const std::vector<int>& rows : row_of_each_column) {
        Points expected;
        for (const int row : rows)
            expected.emplace_back(expected.size(), row);
        EXPECT_EQ(PixelsOf({0, 0}, {expected.back().first, expected.back().second}), expected);
    }
}

TEST_F(Line, IsCutAtTheTopAndBottomBeforeTheSides)
{
    using Ends = std::array<int, 4>;
    // Ends come back from left to right, but an upright line keeps its order. The line from (-7,
    // -2) to (20, 9) is near 0.9 at x = 0 and 4.5 at x = 9, hence rows 1 and 5.
    const struct {
        Ends given;
        std::optional<Ends> clipped;
    } cases[] = {
        {{8, 1, 2, 5}, Ends{2, 5, 8, 1}},    {{-5, 3, 20, 3}, Ends{0, 3, 9, 3}},
        {{4, 20, 4, -5}, Ends{4, 7, 4, 0}},  {{-7, -2, 20, 9}, Ends{0, 1, 9, 5}},
        {{-7, 9, 20, -2}, Ends{0, 6, 9, 2}}, {{-32768, -32768, 32767, 32767}, Ends{0, 0, 7, 7}},
        {{-10, 5, 5, -10}, std::nullopt},    {{8, -5, 15, 2}, std::nullopt},
        {{0, 8, 9, 8}, std::nullopt},
    };
    const kv_pixelmap pixelmap = {.width = 10, .height = 8};
    for (const auto& [given, clipped] : cases) {
        std::optional<Ends> ends;
        if (const auto line = ClipLine(pixelmap, {{given[0], given[1]}, {given[2], given[3]}}))
            ends = Ends{line->from.x, line->from.y, line->to.x, line->to.y};
        EXPECT_EQ(ends, clipped) << testing::PrintToString(given);
    }
}

TEST_F(Line, NeverLeavesThePixelmap)
{
    for (int trial = 0; trial < 100'000; ++trial) {
        const int reach = trial % 2 == 0 ? 12 : 32767;
        const auto point = [&] { return PixelPoint{Random(-reach, reach), Random(-reach, reach)}; };
        const kv_pixelmap pixelmap = {.width = static_cast<std::uint16_t>(Random(0, reach)),
                                      .height = static_cast<std::uint16_t>(Random(0, reach))};
        if (const auto line = ClipLine(pixelmap, {point(), point()})) {
            ASSERT_TRUE(Contains(pixelmap, line->from) && Contains(pixelmap, line->to)) << "trial " << trial;
        }
    }
}

TEST_F(Line, IsDrawnFromTheOriginOfAWindow)
{
    kv_pixelmap* canvas = Canvas(10, 6);
    kv_pixelmap* window = KvPixelmapCreateWindow(canvas, 1, 1, 8, 4);
    window->origin_x = 2;
    window->origin_y = 1;
    // On the canvas this runs from (8, 4) to (1, 1). The second line is cut to the window's four
    // rows and covers one pixel of the first.
    KvPixelmapLine(window, 5, 2, -2, -1, 'a');
    KvPixelmapLine(window, 4, -9, 4, 9, 'b');
    EXPECT_EQ(RowsOf(canvas), (Rows{
                                  "..........",
                                  ".aa....b..",
                                  "...aa..b..",
                                  ".....aab..",
                                  ".......ba.",
                                  "..........",
                              }));
}

} // namespace
} // namespace kv::test
