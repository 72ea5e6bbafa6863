/*
 * Runs meshlook with different arguments and compares its exit status, its output and its error
 * text. What it loads is listed in the output, while refusals go to the errors with status 10.
 * Where an option changes the view, the silhouette of the plate shows the effect. The fixture's
 * files supply the scene, and tests write further option files beside them.
 */
#include "tests/programs/meshlook_fixture.h"

namespace kv::test {
namespace {

using testing::EndsWith;
using testing::StartsWith;

using MeshlookCommandLine = MeshlookTest;

// These lines appear when neither -l nor -c is given, after everything that was loaded.
const std::string defaults_made = "Making my own light\nMaking my own camera\n";

TEST_F(MeshlookCommandLine, NoArgumentsGiveTheUsageWithoutOpeningTheDisplay)
{
    // Opening this display would fail, so a status of 0 shows that the usage comes first.
    const Outcome outcome = Run({}, "", {{"KELVANE_DOS_GFX", "no such device"}});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output, "");
    EXPECT_THAT(outcome.errors,
                StartsWith("meshlook - a Kelvane model viewer\n\n-p <palette>\tLoad palette\n"));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 12);
}

TEST_F(MeshlookCommandLine, ListsWhatItLoadsInOrder)
{
    files.Write("script.txt", "material = [ identifier = \"gloss\"; ];");
    // The names after the file rename its maps in turn. The empty name between the commas is
    // passed over without using up a map, so "two" becomes "grass", and "three", with no name
    // left, keeps its own.
    const Outcome outcome =
        Run({"-h", "maps.pix", "-t", "maps.pix,sky,,grass", "-S", "script.txt", "@scene.cmd"});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.output,
              "Added Table 'one'\nAdded Table 'two'\nAdded Table 'three'\n"
              "Added Map 'sky'\nAdded Map 'grass'\nAdded Map 'three'\n"
              "Added Material (Script) 'gloss'\nAdded Material 'paint'\nAdded Model 'plate'\n" +
                  defaults_made);
}

TEST_F(MeshlookCommandLine, ChosenCameraAndLightReplaceTheDefaults)
{
    // -z would be refused, were it used.
    const Outcome outcome =
        Run({"@scene.cmd", "-z", "5,1", "-c", "SCENE/e*", "-l", "scene/lamp"},
            "wait 2\nscreen start\npress mouse-right\nmove -40 0\nwait 2\nscreen panned\ntap q");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.output, EndsWith("Added Model 'plate'\n"));
    // The camera "eye" shows 38.4 pixels a unit at a distance of 10, so the plate is 4 * 38.4 =
    // 153.6 wide and 76.8 high. Its corner is still straight ahead, so the position stored with
    // the camera is not used.
    EXPECT_THAT(Silhouette(outcome.screens.at("start")), IsNear(Box{160, 23.2, 313.6, 100}));
    // 40 mickeys pan by 2 units, which is 76.8 pixels here.
    EXPECT_THAT(Silhouette(outcome.screens.at("panned")), IsNear(Box{83.2, 23.2, 236.8, 100}));
}

TEST_F(MeshlookCommandLine, DepthRangeClipsTheDefaultCamerasView)
{
    // The plate is 10 away: a yon of 9 or a hither of 11 cuts it off. With one number, yon keeps
    // its default of 2000.
    for (const auto& [range, visible] :
         {std::pair{"0.5", true}, {"1,11", true}, {"1,9", false}, {"11", false}}) {
        const Outcome outcome = Run({"@scene.cmd", "-z", range}, "wait 2\nscreen view\ntap q");
        EXPECT_THAT(Silhouette(outcome.screens.at("view")), IsNear(visible ? plate_at_rest : Box{})) << range;
    }
}

TEST_F(MeshlookCommandLine, FilesAreSplicedInPlace)
{
    const TemporaryDirectory elsewhere;
    // This file is found through KELVANE_PATH. It ends in an option whose value, paint.mat,
    // follows in the outer file.
    elsewhere.Write("inner", "plate.dat -s\r\n");
    files.Write("empty", "");
    // Read in place, this gives -m plate.dat -s paint.mat -a, and the last option takes scene.act
    // from the command line. A # hides the rest of its line, an empty file adds nothing, and the
    // -y below the blank line has no effect.
    files.Write("outer", "#-v missing.vue\n-m   @inner paint.mat @empty # -x\n-a\n\n-y\n");

    const Outcome outcome =
        Run({"@outer", "scene.act"}, "wait 1\ntap escape", {{"KELVANE_PATH", elsewhere.Path()}});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.output, "Added Model 'plate'\nAdded Material 'paint'\n" + defaults_made);
}

TEST_F(MeshlookCommandLine, MistakesEndWithAMessageAndStatus10)
{
    // The two files name each other, so only the limit on nesting ends the reading.
    files.Write("ping", "-z 1 @pong");
    files.Write("pong", "@ping @ping");
    // A tab does not part words, so this is a single unknown option.
    files.Write("tab", "-a\tscene.act");
    // A line is cut after 79 characters: 77 spaces leave room for "-x" alone, and that is the
    // option reported.
    files.Write("long", std::string(77, ' ') + "-xyz");

    // Even the warning about a second palette ends the run with status 10, before the file "none"
    // is tried. Actor paths start at the root, so "lamp" alone finds nothing where "scene/lamp"
    // does.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } mistakes[] = {
        {{"-p"}, "Failure: Specify palette after -p"},
        {{"-S"}, "Failure: Specify material script file after -S"},
        {{"@scene.cmd", "-z"}, "Failure: Specify hither,yon after -z"},
        {{"scene.act"}, "Failure: Erroneous command line option 'scene.act'"},
        {{"-m", "plate.dat"}, "Failure: No actor loaded"},
        {{"-p", "grey.pal", "-p", "none"}, "Warning: Overwriting previous palette"},
        {{"-p", "none"}, "Failure: Unable to load palette from 'none'"},
        {{"-h", "none"}, "Failure: Failed to load any shade tables from 'none'"},
        {{"-t", "none,sky"}, "Failure: Failed to load any textures from 'none'"},
        {{"-t", ","}, "Failure: Failed to load any textures from ','"},
        {{"-s", "none"}, "Failure: Failed to load any materials from 'none'"},
        {{"-m", "none"}, "Failure: Failed to load any models from 'none'"},
        {{"-a", "none"}, "Failure: Failed to load any actors from 'none'"},
        {{"-c", "eye"}, "Failure: Can't find camera when no actor loaded"},
        {{"@scene.cmd", "-l", "lamp"}, "Failure: Couldn't find light 'lamp'"},
        {{"@scene.cmd", "-c", "scene/lamp"}, "Failure: Actor 'scene/lamp' is not a camera"},
        {{"@scene.cmd", "-l", "scene"}, "Failure: Actor 'scene' is not a light"},
        {{"@scene.cmd", "-z", "0"}, "Failure: Hither 0 and yon 2000 give no usable camera"},
        {{"@scene.cmd", "-z", "3,3"}, "Failure: Hither 3 and yon 3 give no usable camera"},
        {{"@scene.cmd", "-z", "1,40000"}, "Failure: Hither 1 and yon 40000 give no usable camera"},
        {{"@scene.cmd", "-z", "1900"}, "Failure: Hither 1900 and yon 2000 give no usable camera"},
        {{"@scene.cmd", "-z", "1,nan"}, "Failure: Hither 1 and yon nan give no usable camera"},
        {{"@none"}, "Failure: Could not open command line file '@none' for reading"},
        {{"@ping"}, "Failure: Command line files are nested too deeply at '@ping'"},
        {{"@tab"}, "Failure: Erroneous command line option '-a\tscene.act'"},
        {{"@long"}, "Failure: Erroneous command line option '-x'"},
    };
    for (const auto& [arguments, message] : mistakes) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.status, 10) << message;
        // Compares the whole text, so a mistake must give one message and nothing after it.
        EXPECT_EQ(outcome.errors, message + "\n");
    }
}

} // namespace
} // namespace kv::test
