/*
 * Plays .VUE animations in meshlook and reads the frame shown from where the plate stands. Slide
 * writes transform lines whose x offset serves as a label, Watch sends one input a frame and turns
 * the plate's left edge back into that offset, and the tests compare the list of offsets. Files
 * that are refused are run directly, for their status and message.
 */
#include "tests/programs/meshlook_fixture.h"

namespace kv::test {
namespace {

using testing::ElementsAre;

/// A line that puts the plate `x` units to the right.
std::string Slide(int x, const std::string& path = "plate")
{
    // The depth of -10 is the plate's own, so a unit stays pixels_per_unit wide on the screen.
    return "transform \"" + path + "\" 1 0 0  0 1 0  0 0 1  " + std::to_string(x) + " 0 -10\n";
}

std::string Repeat(const std::string& line, int count)
{
    std::string lines;
    while (count-- > 0)
        lines += line;
    return lines;
}

class MeshlookAnimation : public MeshlookTest {
protected:
    /// How far right the plate is in the frame after each of the `inputs`.
    std::vector<int> Watch(const std::string& vue, const std::vector<std::string>& inputs) const
    {
        // An empty input just lets another frame pass, which shows whether a key repeats or play
        // goes on.
        std::string script = "wait 1\n";
        for (std::size_t i = 0; i < inputs.size(); ++i)
            script += inputs[i] + "\nwait 1\nscreen " + std::to_string(i) + "\n";
        const Outcome outcome = Run({"@scene.cmd", "-v", files.Write("slide.vue", vue)}, script + "tap q");
        EXPECT_EQ(outcome.status, 0) << outcome.errors;

        std::vector<int> places;
        // Goes by the screens that were taken, so a run that ends early gives a shorter list and
        // fails the comparison.
        for (std::size_t i = 0; i < outcome.screens.size(); ++i) {
            const Box plate = Silhouette(outcome.screens.at(std::to_string(i)));
            // A left edge at 179.2 is (179.2 - 160) / 19.2 = 1 unit. Rounding absorbs the pixel
            // grid.
            places.push_back(std::lround((plate.left - plate_at_rest.left) / pixels_per_unit));
        }
        return places;
    }

    const std::string three_frames = "frame 0\n" + Slide(1) + "frame 1\n" + Slide(2) + "frame 2\n" + Slide(3);
};

TEST_F(MeshlookAnimation, StepsOnceForEachPressAndWraps)
{
    // Stepping back from frame 0 wraps to frame 2, and holding the key moves no further. Stepping
    // on from there wraps to frame 0.
    EXPECT_THAT(Watch(three_frames, {"", "press -", "", "release -\npress =", "release =", "tap ="}),
                ElementsAre(1, 3, 3, 1, 1, 2));
}

TEST_F(MeshlookAnimation, PlaysBothWaysAndStops)
{
    // A tap takes effect one frame later: the frame of "tap ," still goes forward from 1 to 2, and
    // that of "tap /" still goes back from 3 to 2.
    EXPECT_THAT(Watch(three_frames, {"tap .", "", "", "", "tap ,", "", "", "tap /", ""}),
                ElementsAre(1, 2, 3, 1, 2, 1, 3, 2, 2));
}

TEST_F(MeshlookAnimation, SkipsWhatItCannotUse)
{
    const std::string vue =
        Slide(-1) + "VERSION 201\r\nframe 7\r\n" + Slide(-2) + // Past the last frame line.
        "frame 1\r\n" + Slide(1) + Slide(-3, "nobody") + " " + Slide(-4) +
        "transform \"plate\" 1 0 0  0 1 0  0 0 1  -5 0\n" + "frame 3\r\n" + Slide(3, "P*");
    // The transform ahead of the first frame line is never applied, so the plate starts at 0.
    // Frames 2 and 0 hold nothing usable and leave it where it was. Frame 3 is the last, and its
    // path matches whatever the case.
    EXPECT_THAT(Watch(vue, {"tap .", "", "", "", "", ""}), ElementsAre(0, 1, 1, 3, 3, 1));
}

TEST_F(MeshlookAnimation, FillsItsStoreToTheBrim)
{
    // Frame 99 is the highest, 79 characters the longest path and 2000 transforms the most that
    // fit. The 2001st names no actor and takes no room. Of several transforms for one actor in a
    // frame, the last wins.
    const std::string vue =
        "frame 99\n" + Repeat(Slide(1), 1999) + Slide(2, std::string(79, '*')) + Slide(3, "x");
    EXPECT_THAT(Watch(vue, {"", "tap -"}), ElementsAre(0, 2));
}

TEST_F(MeshlookAnimation, RefusesWhatDoesNotFit)
{
    // 4294967296 is 2 to the 32nd, which would pass for frame 0 if it were cut to 32 bits. The
    // path of 80 characters is refused although it matches no actor.
    const std::pair<std::string, std::string> cases[] = {
        {"frame 100", "Frame number is not 0 to 99 in bad.vue, line 1"},
        {"frame 0\nframe -1", "Frame number is not 0 to 99 in bad.vue, line 2"},
        {"frame 4294967296", "Frame number is not 0 to 99 in bad.vue, line 1"},
        {Repeat(Slide(1), 2001), "More than 2000 transforms in bad.vue, line 2001"},
        {Slide(1, std::string(80, 'x')), "Actor path of over 79 characters in bad.vue, line 1"},
    };
    for (const auto& [vue, message] : cases) {
        files.Write("bad.vue", vue);
        const Outcome outcome = Run({"@scene.cmd", "-v", "bad.vue"});
        EXPECT_EQ(outcome.status, 10) << message;
        EXPECT_EQ(outcome.errors, "Failure: " + message + "\n");
    }
}

TEST_F(MeshlookAnimation, IsNotSearchedForOnThePath)
{
    const TemporaryDirectory elsewhere;
    elsewhere.Write("far.vue", three_frames);
    const Outcome outcome = Run({"@scene.cmd", "-v", "far.vue"}, "", {{"KELVANE_PATH", elsewhere.Path()}});
    EXPECT_EQ(outcome.status, 10);
    EXPECT_EQ(outcome.errors, "Failure: Could not open .VUE file 'far.vue'\n");
}

} // namespace
} // namespace kv::test
