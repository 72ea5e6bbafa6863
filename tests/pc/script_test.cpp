/*
 * Runs scripts against the PC and checks the pictures they write and the errors that end the
 * program. Bad lines are found when the host is made, while a failing screen command shows up only
 * when its frame comes. The `EXPECT_EXIT` statements run in child processes, so the PC in the test
 * itself stays where it was and can be tried again.
 */
#include "pc/bios_keys.h"
#include "pc/clock.h"
#include "tests/pc/test_pc.h"
#include "tests/support/temporary_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace pc::test {
namespace {

using testing::ExitedWithCode;

TEST(Script, WritesTheScreenOfTheFrameThatItWaitedFor)
{
    const kv::test::TemporaryDirectory directory;
    const std::string script =
        "# A comment\r\n\r\n  wait 3 # another\r\nscreen " + directory.Path("third.ppm");
    setenv("KELVANE_PC_SCRIPT", directory.Write("script", script).c_str(), 1);
    PowerOn(MakeStandardHost());
    // The host has been made by now; a variable left set would reach later tests.
    unsetenv("KELVANE_PC_SCRIPT");

    Call(video_interrupt, {.eax = 0x4F02, .ebx = 0x10F});
    for (int frame = 1; frame <= 5; ++frame) {
        // The low byte is stored first and is the blue one, so frame 3 leaves the bytes 33h 42h
        // 41h, which the picture file holds as red, green, blue: "AB3". The fourth byte is zero
        // and falls on the next pixel.
        Store<std::uint32_t>(SegmentBytes(0xA000), 0, 0x414230 + frame);
        ShowFrame();
    }
    EXPECT_TRUE(directory.Read("third.ppm") == "P6\n320 200\n255\nAB3" + std::string(3 * (64000 - 1), '\0'));
}

TEST(Script, ABadLineIsReportedWithItsNumber)
{
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "unknown command 'jump'"},
        {"wait", "expected a number from 0 to"},
        {"wait -1", "expected a number .*, not '-1'"},
        {"move 1 2x", "expected a number .*, not '2x'"},
        {"move 40000 0", "expected a number from -32768 to 32767"},
        {"tap Q", "no key or button is called 'Q'"},
        {"press a b", "unexpected 'b'"},
        {"screen # a.ppm", "expected a file name"},
    };
    for (const auto& [line, message] : cases)
        EXPECT_EXIT(MakeScriptHost("name", "wait 1\n\n" + line), ExitedWithCode(11), "^name:3: " + message);
}

TEST(Script, AScreenThatCannotBeWrittenIsReported)
{
    Boot("wait 1\nscreen /no/such/folder/a.ppm");
    EXPECT_EXIT(ShowFrame(), ExitedWithCode(11), "test:2: the screen is not in a graphics mode");
    // The frame that failed above was shown in the child, so the same command is still to come
    // here, now with a graphics mode set.
    Call(video_interrupt, {.eax = 0x0013});
    EXPECT_EXIT(ShowFrame(), ExitedWithCode(11), "test:2: cannot write '/no/such/folder/a.ppm'");
}

TEST(Script, AProgramThatOutlivesItIsEndedWhateverItIsDoing)
{
    void (*const endless[])() = {
        [] { KeyRead(); },
        [] {
            while (!KeyWaiting())
                ShowFrame();
        },
        [] {
            while (!KeyWaiting()) {
            }
        },
    };
    // `Boot` would add an hour to the script; here it has to run out after ten frames.
    PowerOn(MakeScriptHost("test", "wait 10"));
    for (void (*program)() : endless)
        EXPECT_EXIT(program(), ExitedWithCode(11), "test:1: the program outlived its script");
}

TEST(Host, WithoutAScriptOrADisplayAProgramSaysSoAndEnds)
{
    const auto run = [](const char* script) {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            unsetenv(variable);
        setenv("KELVANE_PC_SCRIPT", script, 1);
        PowerOn(MakeStandardHost());
        Call(video_interrupt, {.eax = 0x0013});
    };
    EXPECT_EXIT(run(""), ExitedWithCode(10), "^Cannot open a window [^\n]*no display[^\n]*\n$");
    EXPECT_EXIT(run("/no/such/script"), ExitedWithCode(11), "^/no/such/script: cannot read the script\n$");
    // A folder is refused just as a missing file is.
    EXPECT_EXIT(run("/"), ExitedWithCode(11), "^/: cannot read the script\n$");
}

} // namespace
} // namespace pc::test
