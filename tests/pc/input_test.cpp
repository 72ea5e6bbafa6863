/*
 * Feeds scripted keys, motion and clicks to the PC and reads them back through the BIOS key calls
 * and the mouse interrupt. Script waits count frames of 1/35 second, so a test gets its input by
 * letting frames or time pass before it looks. `Typed` drains the key buffer into a string, and
 * `Buttons` returns the mouse buttons as bits: 1 left, 2 right, 4 middle.
 */
#include "pc/bios_keys.h"
#include "pc/clock.h"
#include "pc/keys.h"
#include "pc/services.h"
#include "tests/pc/test_pc.h"

#include <gmock/gmock.h>

namespace pc::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

std::string Typed(const std::string& script)
{
    Boot(script);
    // Gives the scripted keys time to arrive, since the loop below stops at the first moment that
    // no key waits.
    Sleep(2s);
    std::string text;
    while (KeyWaiting())
        text += KeyRead().ascii;
    return text;
}

int Buttons()
{
    return Word(Call(mouse_interrupt, {.eax = mouse_get_position}).ebx);
}

TEST(BiosKeys, CharactersFollowTheModifiers)
{
    const std::pair<std::string, std::string> cases[] = {
        {"tap q\n tap 1\n tap enter\n tap escape\n tap space\n tap pad-/", "q1\r\x1B /"},
        {"press right-shift\n tap q\n tap =\n release right-shift\n tap =", "Q+="},
        {"press caps-lock\n tap caps-lock\n tap a\n tap 1\n press shift\n tap a", "A1a"},
        {"press right-ctrl\n tap c\n release right-ctrl\n press alt\n tap c", {"\3\0", 2}},
        {"tap pad-8\n tap up\n tap num-lock\n tap pad-8\n tap pad-+", {"8\0\0+", 4}},
        {"press x\n press x\n press x", "xxx"},
    };
    for (const auto& [script, text] : cases)
        EXPECT_EQ(Typed(script), text) << script;
}

TEST(BiosKeys, TheBufferKeepsTheFirstSixteen)
{
    std::string script;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        script += std::string("tap ") + letter + "\n";
    EXPECT_EQ(Typed(script), "abcdefghijklmnop");
}

TEST(BiosKeys, AReadSleepsUntilAKeyComes)
{
    Boot("wait 70\n tap up");
    EXPECT_FALSE(KeyWaiting());
    EXPECT_THAT(KeyRead(), testing::FieldsAre(0, 0x48));
    // 70 frames at 35 a second are 2000 ms.
    EXPECT_EQ(ProcessClock(), 2000U);
}

TEST(Keys, EachHasItsOwnNameIndexAndUsage)
{
    for (const Key& key : keys) {
        // Comparing addresses catches duplicates: if two keys shared a value, the search could
        // find only one of them.
        EXPECT_EQ(FindKey(&Key::name, key.name), &key) << key.name;
        EXPECT_EQ(FindKey(&Key::index, key.index), &key) << key.name;
        EXPECT_EQ(FindKey(&Key::usage, key.usage), &key) << key.name;
    }
}

TEST(Mouse, TheDriverCountsMotionAndKeepsThePointerOnTheScreen)
{
    Boot("wait 1\n move 10 -30\n move 1000 2");
    ShowFrame();
    const Registers position = Call(mouse_interrupt, {.eax = mouse_get_position});
    EXPECT_EQ(std::pair(position.ecx, position.edx), std::pair(639U, 86U));

    const auto take_motion = [] {
        const Registers counts = Call(mouse_interrupt, {.eax = mouse_take_motion});
        return std::array<int, 2>{static_cast<std::int16_t>(counts.ecx),
                                  static_cast<std::int16_t>(counts.edx)};
    };
    // The counts add up all motion, 10 + 1000 and -30 + 2, even where the pointer was stopped at
    // the edge; reading them clears them.
    EXPECT_THAT(take_motion(), ElementsAre(1010, -28));
    EXPECT_THAT(take_motion(), ElementsAre(0, 0));
}

TEST(Input, AClickStaysDownForOneFrameAndWhatFollowsWaitsItsTurn)
{
    for (void (*next_frame)() : {ShowFrame, Idle}) {
        Boot("wait 2\n tap mouse-left\n tap mouse-right\n wait 3\n press mouse-middle\n wait 2\n release "
             "mouse-middle");
        std::vector<int> seen;
        for (int frame = 0; frame < 9; ++frame, next_frame())
            seen.push_back(Buttons());
        // Both taps fall due in frame 2, but the right one waits until the left has had its frame.
        // The script's own waits are not pushed back by this: the middle button still goes down in
        // frame 2 + 3 = 5.
        EXPECT_THAT(seen, ElementsAre(0, 0, 1, 2, 0, 4, 4, 0, 0));
    }
}

TEST(Input, ASlowProgramSeesAClickWhereverInItsFrameItLooks)
{
    const auto work_for = [](std::uint32_t milliseconds) {
        for (const std::uint32_t end = ProcessClock() + milliseconds; ProcessClock() < end;) {
        }
    };
    Boot("wait 4\n tap mouse-left");
    int frames_with_click = 0;
    for (int frame = 0; frame < 4; ++frame) {
        ShowFrame();
        // The left button is bit 1, so the sum counts the frames that saw it. The click falls due
        // at about 114 ms, in the middle of the first 200 ms of work, and must last until the next
        // look.
        frames_with_click += Buttons();
        work_for(200);
    }
    EXPECT_EQ(frames_with_click, 1);
}

} // namespace
} // namespace pc::test
