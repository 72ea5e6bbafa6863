// The built game, played by scripts. Every run has the same asteroids in the same places.

#include "programs/game/fonts.h"
#include "tests/programs/scripted_run.h"
#include "tests/programs/silhouette.h"
#include "tests/support/library_test.h"

#include <algorithm>
#include <cmath>

namespace {

using kv::test::Outcome;
using testing::AllOf;
using testing::EndsWith;
using testing::Not;

/// The colour of space, with the six bits a component that the screen keeps.
constexpr std::uint32_t space = 0x04041C;

/// The banner and the title, a key, and the flight in to the first level.
const std::string into_the_game = "wait 80\n tap space\n wait 70\n";

/// The pixels of `screen` in the box of `text` at (left, top): those that its glyphs cover, and the rest.
struct InkAndPaper {
    InkAndPaper(const pc::Picture& screen, int left, int top, const kv_font* font, const char* text)
    {
        const int width = KvPixelmapTextWidth(nullptr, font, text);
        kv_pixelmap* mask = KvPixelmapCreate(KV_PMT_INDEX_8, width, font->glyph_y, nullptr, 0);
        KvPixelmapText(mask, 0, 0, 1, font, text);
        for (int y = 0; y < mask->height; ++y) {
            for (int x = 0; x < width; ++x)
                (KvPixelmapPixelGet(mask, x, y) ? ink : paper)
                    .push_back(screen.pixels.at((top + y) * screen.width + left + x));
        }
    }

    std::vector<std::uint32_t> ink;
    std::vector<std::uint32_t> paper;
};

/// Matches a screen that has `text` at (left, top): its ink is all one colour, and next to nothing else is.
MATCHER_P4(Says, left, top, font, text, std::string(negation ? "does not say " : "says ") + text)
{
    const auto [ink, paper] = InkAndPaper(arg, left, top, font, text);
    return std::ranges::count(ink, ink[0]) == std::ssize(ink) &&
           std::ranges::count(paper, ink[0]) < std::ssize(ink) / 20;
}

/// From 1, for two colours of the same lightness, to 21 for white and black: the ratio of their relative
/// luminances, each raised by 0.05 for the glare of a screen.
double Contrast(std::uint32_t a, std::uint32_t b)
{
    const auto luminance = [](std::uint32_t colour) {
        const auto linear = [&](int shift) {
            const double value = (colour >> shift & 0xFF) / 255.0;
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0) + 0.05;
    };
    const double first = luminance(a);
    const double second = luminance(b);
    return std::max(first, second) / std::min(first, second);
}

/// Matches a screen whose `text` at (left, top) stands out from every pixel between its strokes by 4.5 to 1,
/// the least that text this small is read by.
MATCHER_P4(ReadsClearly, left, top, font, text, std::string(negation ? "blurs " : "reads clearly ") + text)
{
    const auto [ink, paper] = InkAndPaper(arg, left, top, font, text);
    const std::uint32_t ink_colour = ink[0];
    const auto faintest = std::ranges::min_element(
        paper, std::less{}, [ink_colour](std::uint32_t colour) { return Contrast(ink_colour, colour); });
    const double least = Contrast(ink_colour, *faintest);
    *result_listener << "the least contrast is " << least << ", with " << std::hex << *faintest;
    return least >= 4.5;
}

auto ShowsScore(const char* text)
{
    return Says(0, 0, &fntp4x6, text);
}

auto ShowsCamera(const char* text)
{
    return Says(80, 16, &fntp7x9, text);
}

/// The box around all that is drawn below the score.
kv::test::Box Drawn(pc::Picture screen)
{
    std::fill_n(screen.pixels.begin(), screen.width * fntp4x6.glyph_y, space);
    return kv::test::Silhouette(screen);
}

class Play : public kv::test::LibraryTest {
protected:
    /// Plays `script`, which ends in a game, and quits. Returns the screens.
    static auto Screens(const std::string& script, const kv::test::Environment& environment = {})
    {
        const Outcome outcome = kv::test::RunScripted(
            {.program = "game", .script = script + "\n tap q", .environment = environment});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.errors, "Kelvane in space 1.1 \nMade with the Kelvane renderer\n");
        return outcome.screens;
    }

    /// The sample data, behind the files that the test writes.
    kv::test::Environment ChangedData() const
    {
        return {{"KELVANE_PATH", changes.Path() + ";" + kv::test::SampleDataPath()}};
    }

    kv::test::TemporaryDirectory changes;
};

TEST_F(Play, TheTitleTurnsAndHelpsAndAClickStartsAGame)
{
    auto screens = Screens(R"(
        wait 72
        screen loading
        wait 2
        screen title
        wait 10
        screen turned
        tap h
        wait 5
        screen help
        tap x
        tap i
        wait 10
        screen statistics
        tap mouse-left
        wait 30
        screen intro
        wait 40)");
    EXPECT_THAT(screens["loading"], Says(105, 90, &fntp7x9, "Please wait ...loading"));
    EXPECT_THAT(screens["title"],
                AllOf(ShowsScore("Score        0 : Level 1"), Says(132, 18, &fnt3x5, "00010000 KEL"),
                      Says(120, 190, &fntp7x9, "Any key to start")));
    EXPECT_NE(screens["turned"], screens["title"]);
    EXPECT_THAT(screens["help"],
                AllOf(Says(120, 18, &fnt3x5, "KELVANE IN SPACE"), Says(120, 168, &fnt3x5, "PRESS ANY KEY"),
                      Not(Says(120, 190, &fntp7x9, "Any key to start"))));
    EXPECT_THAT(screens["statistics"],
                AllOf(Says(172, 6, &fnt3x5, "Frame per second 35.17"), Says(196, 12, &fnt3x5, "Poly count"),
                      Not(Says(196, 12, &fnt3x5, "Poly count     0"))));
    EXPECT_THAT(screens["intro"], Says(100, 60, &fntp7x9, "Now entering level 1"));
}

TEST_F(Play, TheHelpReadsClearlyOverTheTurningTitle)
{
    // The lamps go dim behind the help, but its last lines lie over the lettering round the front of the
    // plinth, which they hardly light. Each screen has other letters there.
    std::string script = "wait 74\n";
    for (int i = 0; i < 3; ++i)
        script += "wait 25\n tap h\n wait 3\n screen " + std::to_string(i) + "\n tap x\n wait 2\n";
    auto screens = Screens(script + into_the_game);

    const struct {
        int column;
        int row;
        const char* text;
    } lines[] = {
        {26, 24, "LeftMsBut) Thrust forward"},
        {26, 25, "RghtMsBut) Rotate camera"},
        {26, 26, "Rght+Left) Forward and back"},
    };
    for (int i = 0; i < 3; ++i) {
        for (const auto& [column, row, text] : lines)
            EXPECT_THAT(screens[std::to_string(i)], ReadsClearly(4 * column, 6 * row, &fnt3x5, text)) << i;
    }
}

TEST_F(Play, EachCameraHasItsKeyAndItsNameForAWhile)
{
    const std::pair<const char*, const char*> steps[] = {
        {"2", "User camera 1 (FireMode)"},  {"space", "User camera 1 (MoveCam)"},
        {"3", "User camera 2 (FireMode)"},  {"4", "Dish camera (MoveCam)"},
        {"5", "Orbital camera (FireMode)"}, {"space", "Orbital camera (FireMode)"},
        {"1", "Player (FireMode)"},         {"space", "Player (FireMode)"},
    };
    std::string script = into_the_game + "press mouse-left\n move 20 10\n";
    for (int i = 0; const auto& [key, name] : steps)
        script += std::string("tap ") + key + "\n wait 5\n screen " + std::to_string(i++) + "\n";
    auto screens = Screens(script + "wait 105\n screen late\n wait 10\n screen later");

    for (int i = 0; const auto& [key, name] : steps)
        EXPECT_THAT(screens[std::to_string(i++)],
                    AllOf(ShowsCamera(name), ShowsScore("score        0 : lives  3")));
    EXPECT_THAT(screens["3"], Says(0, 7, &fntp4x6, "Astroids 3 : Level 1"));
    EXPECT_THAT(screens["late"], ShowsCamera("Player (FireMode)"));
    EXPECT_THAT(screens["later"], Not(ShowsCamera("Player (FireMode)")));
}

TEST_F(Play, ASmallerViewIsCentredAndLeavesTheTextsInPlace)
{
    // Looking into a corner of the arena, its edges run out of the view at the top, the bottom and the left.
    const std::pair<const char*, int> steps[] = {{"=", 320}, {"-", 248}, {"-", 200},    {"-", 160},
                                                 {"-", 128}, {"-", 128}, {"pad-+", 160}};
    std::string script = into_the_game + "move 150 -110\n wait 90\n";
    for (int i = 0; const auto& [key, width] : steps)
        script += std::string("tap ") + key + "\n wait 4\n screen " + std::to_string(i++) + "\n";
    auto screens = Screens(script);

    for (int i = 0; const auto& [key, width] : steps) {
        const pc::Picture& screen = screens[std::to_string(i++)];
        const double height = width * 200 / 320;
        EXPECT_THAT(screen, ShowsScore("score        0 : lives  3"));
        const kv::test::Box drawn = Drawn(screen);
        EXPECT_NEAR(drawn.left, 160 - width / 2.0, 1);
        EXPECT_LE(drawn.right, 160 + width / 2);
        EXPECT_NEAR(drawn.top, std::max(100 - height / 2, 6.0), 1);
        EXPECT_NEAR(drawn.bottom, 100 + height / 2, 1);
    }
}

TEST_F(Play, NoTimePassesDuringAPauseOrTheHelp)
{
    // Both runs give the ship the same number of frames.
    for (const std::string key : {"p", "h"}) {
        const auto after = [&](int frames) {
            return Screens(into_the_game + "press mouse-left\n wait 20\n tap " + key + "\n wait " +
                           std::to_string(frames) + "\n tap x\n wait 3\n screen after")["after"];
        };
        EXPECT_EQ(after(5), after(500)) << key;
    }
}

TEST_F(Play, AWholeGameEndsInTheTableOfHighScores)
{
    // Each move turns the ship to where an asteroid is going to be.
    auto screens = Screens(into_the_game + R"(
        move 89 110
        wait 70
        tap mouse-right
        wait 70
        screen shot
        tap s
        wait 30
        screen level
        wait 40

        move 196 190
        wait 110
        press mouse-left
        wait 180
        release mouse-left
        wait 140
        screen first-death

        move 80 330
        wait 20
        move 41 100
        wait 110
        press mouse-left
        wait 190
        release mouse-left
        wait 140
        screen second-death

        move -144 -293
        wait 110
        press mouse-left
        wait 110
        release mouse-left
        screen third-death
        wait 100

        tap z
        press shift
        tap q
        release shift
        wait 10
        screen name
        tap enter
        wait 2
        screen table
        tap space
        wait 70
        screen again)");
    EXPECT_THAT(screens["shot"], ShowsScore("score      100 : lives  3"));
    EXPECT_THAT(screens["level"], Says(100, 60, &fntp7x9, "Now entering level 2"));
    EXPECT_THAT(screens["first-death"], ShowsScore("score      100 : lives  2"));
    EXPECT_THAT(screens["second-death"], ShowsScore("score      100 : lives  1"));
    EXPECT_THAT(screens["third-death"], Says(120, 60, &fntp7x9, "GAME OVER"));
    EXPECT_THAT(screens["name"], Says(100, 90, &fntp7x9, "Input name :zQ"));
    EXPECT_THAT(screens["table"],
                AllOf(ShowsScore("Score      100 : Level 2"), Says(132, 30, &fnt3x5, "00000100 ACE"),
                      Says(132, 36, &fnt3x5, "00000100 zQ ")));
    EXPECT_THAT(screens["again"], ShowsScore("score        0 : lives  3"));
}

TEST_F(Play, ItGoesOnWithoutAnyMaterials)
{
    changes.Write("game.mat", "");
    auto screens = Screens(into_the_game + "screen flight", ChangedData());
    EXPECT_THAT(screens["flight"], ShowsScore("score        0 : lives  3"));
}

TEST_F(Play, ItFindsItsDataBesideItsOwnDirectory)
{
    const std::string script = changes.Write("script", into_the_game + "tap q");
    kv::test::Process game({kv::test::ProgramPath("game")}, {{"KELVANE_PC_SCRIPT", script}},
                           kv::test::ProgramPath(""));
    EXPECT_EQ(game.Wait().status, 0);
}

TEST_F(Play, AMissingOrDamagedFileIsAFailure)
{
    const auto expect_failure = [](const kv::test::Environment& environment, const std::string& message) {
        const Outcome outcome =
            kv::test::RunScripted({.program = "game", .script = "wait 80", .environment = environment});
        EXPECT_EQ(outcome.status, 10);
        EXPECT_THAT(outcome.errors, EndsWith("\nFailure: " + message + "\n"));
    };
    expect_failure({{"KELVANE_PATH", changes.Path()}}, "could not load game.pal");

    // Each of these is loaded before the one above it.
    changes.Write("earth.dat", "");
    expect_failure(ChangedData(), "could not load earth.dat");
    changes.Write("game.tab", "");
    expect_failure(ChangedData(), "could not load shade table");
    changes.Write("game.pal", std::string(767, '\0'));
    expect_failure(ChangedData(), "game.pal has 767 of its 768 bytes");
}

} // namespace
