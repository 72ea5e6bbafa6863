/*
 * Runs the built mirrorspin program on a scripted host and checks its messages, its exit status
 * and the screens it draws. Several cases go through After, which plays some input once the banner
 * has gone, captures one screen and quits. The pictures are cut into a part with the spheres and a
 * part with the teapot, then compared pixel for pixel or by the box around what is drawn. The
 * spheres move with time, so pixel comparisons between two runs hold only if both scripts wait
 * equally long before the screen is taken.
 */
#include "tests/programs/scripted_run.h"
#include "tests/programs/silhouette.h"

#include <filesystem>

namespace kv::test {
namespace {

using testing::EndsWith;
using testing::StartsWith;

const std::string past_banner = "wait 72\n";

/// The screen a few frames after `input`, which takes no time.
pc::Picture After(const std::string& input)
{
    // Without the final tap of q the program would go on running, and the wait for its end would
    // last until the time limit.
    const Outcome outcome = RunScripted(
        {.program = "mirrorspin", .script = past_banner + input + "\nwait 6\nscreen view\ntap q"});
    // A bad status is noted but does not stop the helper. If the screen was never taken, at()
    // throws, which fails the test instead of handing an empty picture to the comparisons.
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    return outcome.screens.at("view");
}

// At rest, the left of the screen shows only the spheres and the right only the teapot.
pc::Picture Spheres(const pc::Picture& view)
{
    return Columns(view, 0, 100);
}

pc::Picture Teapot(const pc::Picture& view)
{
    return Columns(view, 190, 320);
}

TEST(Mirrorspin, LeavesTwoSecondsToReadItsBanner)
{
    // The host's complaint about the missing graphics mode is the evidence that the banner still
    // stands at 69, three short of the wait the other tests use.
    const Outcome outcome = RunScripted({.program = "mirrorspin", .script = "wait 69\nscreen early"});
    EXPECT_THAT(outcome.errors, StartsWith("Reflection Demo 1.2 \n"));
    EXPECT_THAT(outcome.errors, EndsWith("the screen is not in a graphics mode\n"));
}

TEST(Mirrorspin, TheTeapotMirrorsTheMovingSpheres)
{
    // Shift with q, and then escape, must both leave the program running. If either ended it, the
    // screen called later would not exist.
    const Outcome outcome = RunScripted({
        .program = "mirrorspin",
        .script =
            "wait 75\nscreen first\nwait 1\nscreen next\npress shift\ntap q\nrelease shift\ntap escape\n"
            "wait 10\nscreen later\ntap q",
    });
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    ASSERT_TRUE(outcome.screens.contains("later")) << "only a lower-case q quits";

    const pc::Picture& first = outcome.screens.at("first");
    const pc::Picture& next = outcome.screens.at("next");
    EXPECT_FALSE(Spheres(first) == Spheres(next));
    EXPECT_FALSE(Teapot(first) == Teapot(next));
    // Reflections alter the teapot's pixels between frames but not its outline, so only the boxes
    // are compared here.
    EXPECT_THAT(Silhouette(Teapot(outcome.screens.at("later"))), IsNear(Silhouette(Teapot(first))));
}

TEST(Mirrorspin, DraggingSlidesTheScene)
{
    // The camera is 2 units away, where it sees 121 pixels a unit from top to bottom.
    const Box rest = Silhouette(Teapot(After("")));
    // At 121 pixels a unit, 24 pixels are about 0.2 units, so a mouse step of 20 moves the scene
    // by 0.01 units a step.
    const Box raised = Silhouette(Teapot(After("press mouse-left\nmove 0 -20")));
    EXPECT_NEAR(rest.top - raised.top, 24, 6);
    EXPECT_NEAR(rest.bottom - raised.bottom, 24, 6);

    // At the same rate 400 steps add 4 units, taking the camera from 2 to 6, so everything shrinks
    // to a third.
    const Box far = Silhouette(After("press mouse-right\nmove 0 400"));
    EXPECT_NEAR(far.Height(), Silhouette(After("")).Height() / 3, 8);

    // At 6 units, 44 pixels a unit across.
    const Box aside = Silhouette(After("press mouse-right\nmove 100 400"));
    // Both pictures are taken at 6 units, so the left edges differ by the sideways slide alone:
    // 100 steps, or one unit.
    EXPECT_NEAR(aside.left - far.left, 44, 3);
}

TEST(Mirrorspin, TheMouseTurnsTheSceneOrAfterTTheTeapot)
{
    // The same wait of 4 stands in each script that is compared with this one, so that the spheres
    // have moved equally far.
    const pc::Picture rest = After("wait 4");
    const pc::Picture scene_turned = After("wait 4\nmove 300 0");
    EXPECT_FALSE(Spheres(scene_turned) == Spheres(rest));

    const pc::Picture teapot_turned = After("tap t\nwait 4\nmove 300 0");
    EXPECT_TRUE(Spheres(teapot_turned) == Spheres(rest));
    EXPECT_FALSE(Teapot(teapot_turned) == Teapot(rest));

    // A second tap of t hands the mouse back to the whole scene, so the entire picture must match.
    EXPECT_TRUE(After("tap t\ntap t\nwait 4\nmove 300 0") == scene_turned);

    // The two waits of 2 add up to the 4 of the picture at rest, and the opposite moves cancel.
    const pc::Picture turned_back = After("tap t\nwait 2\nmove 300 0\nwait 2\nmove -300 0");
    EXPECT_THAT(Silhouette(Teapot(turned_back)), IsNear(Silhouette(Teapot(rest))));
}

TEST(Mirrorspin, NeedsEveryFileButThePalette)
{
    // Pairs a file to take away with the end of the expected message. An empty message marks a
    // file the program can do without.
    const std::pair<std::string, std::string> cases[] = {
        {"shade.tab", "Failure: Could't load shade.tab\n"},
        {"moon.pix", "Failure: Couldn't load moon.pix\n"},
        {"testenv1.pix", "Failure: Couldn't load testenv1.pix\n"},
        {"sph32.dat", "Failure: Couldn't load sph32.dat\n"},
        {"std.pal", ""},
    };
    for (const auto& [missing, message] : cases) {
        const TemporaryDirectory data;
        // Works on a fresh copy for each case, so the shared sample data stay whole and exactly
        // one file is missing.
        std::filesystem::copy(SampleDataPath(), data.Path());
        std::filesystem::remove(data.Path(missing));
        const Outcome outcome = RunScripted({
            .program = "mirrorspin",
            .script = past_banner + "tap q",
            .environment = {{"KELVANE_PATH", data.Path()}},
        });
        EXPECT_EQ(outcome.status, message.empty() ? 0 : 10) << missing;
        // Any text ends with the empty string, so for the optional file the status is the real
        // check.
        EXPECT_THAT(outcome.errors, EndsWith(message));
    }
}

TEST(Mirrorspin, RefusesATrueColourDisplay)
{
    // The script has no tap of q, because the refusal itself has to end the program.
    const Outcome outcome = RunScripted(
        {.program = "mirrorspin", .script = past_banner, .environment = {{"KELVANE_DOS_GFX", "VESA,B:15"}}});
    EXPECT_EQ(outcome.status, 10);
    EXPECT_THAT(outcome.errors, EndsWith("Failure: mirrorspin needs an 8-bit display\n"));
}

} // namespace
} // namespace kv::test
