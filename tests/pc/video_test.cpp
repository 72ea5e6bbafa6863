/*
 * Sets video modes and writes to video memory through the window at segment A000h, then compares
 * the picture that the adapter scans out. `Vbe` makes a VESA call and reports whether it was both
 * supported and successful. The last test replaces the host with one that counts, to see how often
 * the screen is shown.
 */
#include "pc/clock.h"
#include "pc/ports.h"
#include "tests/pc/test_pc.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace pc::test {
namespace {

bool Vbe(Registers registers)
{
    return Word(Call(video_interrupt, registers).eax) == 0x004F;
}

TEST(Video, ModeThirteenShowsItsBytesThroughASixBitColourTable)
{
    Boot();
    Call(video_interrupt, {.eax = 0x0013});
    PortWrite(dac_index_port, 255);
    // After three components the index moves on, here from 255 round to 0. Only six bits of each
    // count, so C1h is 1. Widening repeats the top bits at the bottom: 32 becomes 130, or 82h.
    for (const int component : {63, 32, 16, 0xC1, 2, 3})
        PortWrite(dac_data_port, component);
    SegmentBytes(0xA000)[199 * 320 + 319] = 255;

    const Picture picture = ScreenNow();
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(320, 200));
    EXPECT_EQ(picture.pixels.back(), 0xFF8241U);
    EXPECT_EQ(picture.pixels.front(), 0x04080CU);

    Call(video_interrupt, {.eax = 0x0013});
    // Setting the mode again clears the memory and also brings back the black that colour 0 had
    // before.
    EXPECT_THAT(ScreenNow().pixels, testing::Each(0U));
}

TEST(Video, DirectColourPixelsAreWidenedToEightBits)
{
    const struct {
        std::uint16_t mode;
        std::uint32_t pixel;
        std::uint32_t colour;
    } cases[] = {{0x10D, 0xFE01, 0xFF8408}, {0x10E, 0x0C1F, 0x0882FF}, {0x10F, 0x123456, 0x123456}};
    Boot();
    for (const auto& [mode, pixel, colour] : cases) {
        ASSERT_TRUE(Vbe({.eax = 0x4F02, .ebx = mode}));
        Store<std::uint32_t>(SegmentBytes(0xA000), 0, pixel);
        EXPECT_EQ(ScreenNow().pixels[0], colour);
    }
}

TEST(Video, TheWindowMovesOverVideoMemoryInGranules)
{
    Boot("", {.memory_kb = 512, .granularity_kb = 4});
    ASSERT_TRUE(Vbe({.eax = 0x4F02, .ebx = 0x101}));
    const Bytes window = SegmentBytes(0xA000);
    ASSERT_TRUE(Vbe({.eax = 0x4F05, .edx = 17}));
    window[5] = 63;
    ASSERT_TRUE(Vbe({.eax = 0x4F05, .edx = 16}));
    EXPECT_EQ(window[5], 0);
    // Granule 17 starts 4096 bytes into a window placed at granule 16.
    EXPECT_EQ(window[4096 + 5], 63);

    // Beyond the memory.
    ASSERT_TRUE(Vbe({.eax = 0x4F05, .edx = 128}));
    std::ranges::fill(window, 63);
    EXPECT_FALSE(Vbe({.eax = 0x4F05, .ebx = 1}));

    const Picture picture = ScreenNow();
    EXPECT_EQ(picture.pixels[17 * 4096 + 5], 0xFFFFFFU);
    EXPECT_EQ(std::ranges::count(picture.pixels, 0xFFFFFFU), 1);
}

TEST(Video, TheScreenFollowsTheLineLengthAndTheDisplayStart)
{
    Boot("", {.memory_kb = 512});
    ASSERT_TRUE(Vbe({.eax = 0x4F02, .ebx = 0x101}));
    EXPECT_FALSE(Vbe({.eax = 0x4F06, .ecx = 639}));
    // 2048 bytes by 480 lines would need 960 KB of the 512; the 1024 below need 480 KB.
    EXPECT_FALSE(Vbe({.eax = 0x4F06, .ecx = 2048}));
    ASSERT_TRUE(Vbe({.eax = 0x4F06, .ecx = 1024}));
    ASSERT_TRUE(Vbe({.eax = 0x4F07, .ecx = 100, .edx = 40}));
    SegmentBytes(0xA000)[42 * 1024 + 103] = 63;
    EXPECT_EQ(ScreenNow().pixels[2 * 640 + 3], 0xFFFFFFU);
}

/// Passes everything on to a script host, and counts how often it is asked to show the screen.
class CountingHost : public Host {
public:
    // Static, because `PowerOn` takes the host away and the test has no other way to the count.
    static inline int shown;

    Time Now() override { return host_->Now(); }
    void SleepUntil(Time time) override { host_->SleepUntil(time); }
    Time StartOfRun() override { return {}; }
    void Show(Screen& /*screen*/) override { ++shown; }
    std::vector<Input> Poll(Screen& screen) override { return host_->Poll(screen); }

private:
    // 1000 frames last over 28 seconds, far longer than the test runs.
    std::unique_ptr<Host> host_ = MakeScriptHost("test", "wait 1000");
};

TEST(Video, IsShownOnceAFrameAndInEverySlotOfAProgramThatShowsNoFrames)
{
    PowerOn(std::make_unique<CountingHost>());
    ShowFrame();
    CountingHost::shown = 0;
    for (int frame = 0; frame < 10; ++frame)
        ShowFrame();
    EXPECT_EQ(std::exchange(CountingHost::shown, 0), 10);

    Sleep(std::chrono::seconds(1));
    EXPECT_EQ(std::exchange(CountingHost::shown, 0), 35);

    ShowFrame();
    for (const std::uint32_t end = ProcessClock() + 1000; ProcessClock() < end;) {
    }
    // A loop that only reads the clock gets its screens too, but their exact number is left open.
    EXPECT_GT(CountingHost::shown, 10);
}

} // namespace
} // namespace pc::test
