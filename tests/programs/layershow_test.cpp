/*
 * Checks the spinning cube of layershow against geometry worked out here. Scripted runs take
 * screens after known numbers of frames, and the outline in each is compared with the box that
 * CubeAfter projects for the same number of steps. Colour counts then tell whether the faces are
 * shaded apart.
 */
#include "tests/programs/scripted_run.h"
#include "tests/programs/silhouette.h"

#include <numbers>

namespace kv::test {
namespace {

/// Turns the axis of `from` toward that of `to`.
void Turn(double& from, double& to, double degrees)
{
    // A degree is 182 of the 65536 parts of a turn, slightly too few. After 357 steps of 3 degrees
    // the cube lags the true angle by about a quarter of a degree.
    const double angle = degrees * 182 * std::numbers::pi / 32768;
    const double turned = from * std::cos(angle) - to * std::sin(angle);
    // This needs the old value of from, so the new one waits in turned.
    to = from * std::sin(angle) + to * std::cos(angle);
    from = turned;
}

/// The box around the cube's corners after `steps` of 1, 2 and 3 degrees about z, x and y.
Box CubeAfter(int steps, const pc::Picture& screen)
{
    const double focal_length = 1 / std::tan(std::numbers::pi / 8);
    Box box{.left = 1e9, .top = 1e9};
    for (int corner = 0; corner < 8; ++corner) {
        double x = corner & 1 ? 1 : -1;
        double y = corner & 2 ? 1 : -1;
        double z = corner & 4 ? 1 : -1;
        Turn(x, y, steps);
        Turn(y, z, 2 * steps);
        Turn(z, x, 3 * steps);
        // The camera stands 6 from the centre. Unturned, the near corners give 2.414 / 5 = 0.483
        // of half the screen, so on 320 by 200 the columns run from 82.7 to 237.3.
        const double column = screen.width / 2.0 * (1 + focal_length * x / (6 - z));
        const double row = screen.height / 2.0 * (1 - focal_length * y / (6 - z));
        box = {std::min(box.left, column), std::min(box.top, row), std::max(box.right, column),
               std::max(box.bottom, row)};
    }
    return box;
}

using Layershow = testing::TestWithParam<const char*>;

TEST_P(Layershow, SpinsTheCubeFor360Frames)
{
    // The turn lags the waits by two: 2 + 11 gives 11 steps and 2 + 11 + 346 gives 357. The last
    // screen would fall at 362, after the program has ended, so it must be missing.
    const Outcome outcome = RunScripted({
        .program = "layershow",
        .script = "wait 2\nscreen second\nwait 11\nscreen turned\nwait 346\nscreen late\nwait 3\nscreen over",
        .environment = {{"KELVANE_DOS_GFX", GetParam()}},
    });
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");
    EXPECT_FALSE(outcome.screens.contains("over"));

    for (const auto& [name, steps] : {std::pair{"second", 0}, {"turned", 11}, {"late", 357}}) {
        const pc::Picture& screen = outcome.screens.at(name);
        EXPECT_THAT(Silhouette(screen), IsNear(CubeAfter(steps, screen))) << name;
    }
    EXPECT_EQ(CountColours(outcome.screens.at("second")), 2);
    EXPECT_EQ(CountColours(outcome.screens.at("turned")), 4); // Three faces, each lit at its own angle.
}

INSTANTIATE_TEST_SUITE_P(Displays, Layershow,
                         testing::Values("MCGA", "VESA,W:320,H:200,B:15", "VESA,W:320,H:200,B:24"));

TEST(LayershowPalette, IsOptional)
{
    const Outcome outcome = RunScripted({
        .program = "layershow",
        .script = "wait 1\nscreen first\nwait 360",
        .environment = {{"KELVANE_PATH", ""}},
    });
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    const pc::Picture& screen = outcome.screens.at("first");
    EXPECT_THAT(Silhouette(screen), IsNear(CubeAfter(0, screen)));
}

} // namespace
} // namespace kv::test
