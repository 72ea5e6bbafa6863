/*
 * Drives meshlook with scripted mouse moves and keys and checks where the plate lands on the
 * screen. The expected boxes follow from the fixture's scale of 192 pixels a unit at a distance of
 * 1. Other tests look at the brightness of a lit plate, at colours in true colour modes, and at
 * the sample scene in motion.
 */
#include "tests/programs/meshlook_fixture.h"

namespace kv::test {
namespace {

using MeshlookView = MeshlookTest;

TEST_F(MeshlookView, EachMouseModeMovesTheCamera)
{
    // 100 mickeys turn the camera by atan(1 / 8). From the start, 300 dolly it by 10 and 200 pan it by 10.
    const struct {
        std::string input;
        // Dollying back by 10 doubles the distance, so a unit shrinks to 9.6 pixels and the right
        // edge falls at 160 + 4 * 9.6 = 198.4. Dragging 900 sideways with the left button rolls
        // the view a quarter turn, which swaps the plate's width and height. The left button wins
        // over the right, and the middle one does nothing.
        Box plate;
    } moves[] = {
        {"move 100 0", {136, 61.3, 210.3, 100}},
        {"move 0 100", {160, 36, 239.4, 76}},
        {"press mouse-left\nmove 0 -300", {160, 80.8, 198.4, 100}},
        {"press mouse-left\nmove 0 -300\nwait 1\nmove 0 150", plate_at_rest}, // Twice as fast out there.
        {"press mouse-left\nmove 900 0", {160, 100, 198.4, 176.8}},
        {"press mouse-right\nmove 40 20", {198.4, 80.8, 275.2, 119.2}},
        {"press mouse-right\npress mouse-left\nmove 0 -300", {160, 80.8, 198.4, 100}},
        {"press mouse-middle\nmove 100 100", plate_at_rest},
    };
    for (const auto& [input, plate] : moves) {
        const Outcome outcome = Run({"@scene.cmd"}, "wait 1\n" + input + "\nwait 2\nscreen view\ntap q");
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_THAT(Silhouette(outcome.screens.at("view")), IsNear(plate)) << input;
    }
}

TEST_F(MeshlookView, SpaceBlanksAFrameAndMakesTheCameraTurnWhereItStands)
{
    const Outcome outcome = Run({"@scene.cmd"}, R"(
        wait 1
        press mouse-left
        move 0 -300
        wait 1
        release mouse-left
        press space
        wait 3
        screen held
        release space
        wait 2
        screen released
        move 100 0
        wait 2
        screen turned
        tap q)");
    // One colour means that nothing but the background is drawn while the key is down.
    EXPECT_EQ(CountColours(outcome.screens.at("held")), 1);
    EXPECT_THAT(Silhouette(outcome.screens.at("released")), IsNear(Box{160, 80.8, 198.4, 100}));
    // About the old centre, the plate would have moved half as far.
    EXPECT_THAT(Silhouette(outcome.screens.at("turned")), IsNear(Box{136, 80.6, 174, 100}));
}

TEST_F(MeshlookView, TheLightRidesWithTheCamera)
{
    // Has to be two-sided, or the plate would vanish from behind. Its shades run from entry 100 to
    // 250 of the grey palette.
    files.Write("lit.txt", "material = [ identifier = \"paint\"; flags = [light, two_sided];"
                           "index_base = 100; index_range = 150; ];");
    // Back away by 20, then swing half a turn about the centre, in steps of 45 degrees, to see the far side.
    std::string script = "wait 2\nscreen front\npress mouse-left\nmove 0 -600\nwait 1\nrelease mouse-left\n";
    // A move turns by atan(mickeys / 800), so 800 gives 45 degrees. One move of 3200 would give
    // only 76, which is why there are four, each in a frame of its own.
    for (int step = 0; step < 4; ++step)
        script += "wait 1\nmove 800 0\n";
    // Loads the files one by one because scene.cmd would bring in the unlit paint.
    const Outcome outcome = Run({"-p", "grey.pal", "-S", "lit.txt", "-m", "plate.dat", "-a", "scene.act"},
                                script + "wait 2\nscreen back\ntap q");
    // Pixels are greys here, so the largest value is the brightest. A light left behind at the
    // start would not reach the far side like this.
    for (const char* side : {"front", "back"})
        EXPECT_GT(std::ranges::max(outcome.screens.at(side).pixels), 0xC0C0C0U) << side;
}

TEST_F(MeshlookView, RunsInTrueColour)
{
    for (const char* display : {"VESA,W:640,H:480,B:15", "VESA,W:640,H:480,B:24"}) {
        const Outcome outcome =
            Run({"@scene.cmd"}, "wait 2\nscreen view\ntap q", {{"KELVANE_DOS_GFX", display}});
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        const pc::Picture& view = outcome.screens.at("view");
        // The view stretches with the screen: twice as wide as at 320 by 200 and 2.4 times as
        // high, so the plate is 153.6 by 92.2.
        EXPECT_THAT(Silhouette(view), IsNear(Box{320, 147.8, 473.6, 240})) << display;
        // Row 200, column 400 lies inside the plate. The mask keeps the five high bits of each
        // channel, all that 15-bit colour can hold, so 0xFF8000 becomes 0xF88000.
        EXPECT_EQ(view.pixels.at(200 * 640 + 400) & 0xF8F8F8, 0xF88000U) << display;
    }
}

TEST_F(MeshlookView, TheSampleSceneShowsAndPlays)
{
    const Outcome outcome = RunScripted({.program = "meshlook",
                                         .arguments = {"@sample.cmd"},
                                         .script = "wait 1\nscreen first\ntap .\nwait 5\nscreen later\ntap q",
                                         .directory = SampleDataPath()});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_GT(CountColours(outcome.screens.at("first")), 50);
    // The tap starts play, so some frames later the picture must have changed.
    EXPECT_FALSE(outcome.screens.at("first") == outcome.screens.at("later"));
}

} // namespace
} // namespace kv::test
