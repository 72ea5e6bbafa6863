/*
 * Pins the order of the high score table and the four lines of text that report a frame's speed,
 * both by exact values.
 */
#include "programs/game/scores.h"
#include "programs/game/statistics.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::Field;

TEST(HighScores, TakeWhatBeatsTheLastAndPutItBelowItsEquals)
{
    HighScores table;
    EXPECT_FALSE(table.Admits(1));
    EXPECT_TRUE(table.Admits(2));

    const HighScore equal = {100, {'A', 'A', 'A'}};
    const HighScore best = {20000, {'B', ' ', ' '}};
    table.Insert(equal);
    table.Insert(best);
    const auto scoring = [](int score) { return Field(&HighScore::score, score); };
    EXPECT_THAT(table.Entries(), ElementsAre(best, scoring(10000), scoring(1000), scoring(100), equal));
    // The last entry is now the 100 just put in, and a tie with the last is not enough.
    EXPECT_FALSE(table.Admits(100));
}

TEST(Statistics, AverageAtOnceAndThenEveryTenFrames)
{
    // There are 70.344 ticks a second, and the first average spreads one frame's ticks over ten.
    Statistics statistics;
    EXPECT_THAT(statistics.Report(10, 100),
                ElementsAre("Current Frame Ticks 10.00 avg  1.00", "Frame per second  7.03     70.34",
                            "Poly count   100       100", "PolysPerSec   703      7034"));
    // Nine frames of 2 ticks only add to the sum, and the right-hand column keeps the first
    // frame's figures.
    for (int frame = 0; frame < 9; ++frame)
        EXPECT_EQ(statistics.Report(2, 50)[2], "Poly count    50       100");
    // (9 * 2 + 7) / 10 = 2.50 ticks. The right-hand poly count is this tenth frame's own 200, not
    // a mean.
    EXPECT_THAT(statistics.Report(7, 200),
                ElementsAre("Current Frame Ticks  7.00 avg  2.50", "Frame per second 10.05     28.14",
                            "Poly count   200       200", "PolysPerSec  2009      5627"));
}

TEST(Statistics, TakeAFrameOfNoTicksForA256thOfOne)
{
    // The average of 0 / 10 ticks is raised to 1/256 too, so both rates are about 70.344 * 256.
    EXPECT_EQ(Statistics().Report(0, 1)[1], "Frame per second 18008.17     18008.17");
}

} // namespace
} // namespace game
