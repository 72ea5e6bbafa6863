/*
 * Checks frames, the time of day, the timer interrupt and random numbers against exact counts. The
 * tests boot a fresh PC, let a known time go by in sleeps, frames or polling, and compare what
 * happened. Timer handlers add to the shared `ticks`, which `BootWithTimer` clears before it
 * installs one.
 */
#include "pc/clock.h"
#include "pc/ports.h"
#include "pc/random.h"
#include "tests/pc/test_pc.h"

#include <gmock/gmock.h>

namespace pc::test {
namespace {

using namespace std::chrono_literals;

int ticks;

void SetDivisor(std::uint16_t divisor)
{
    PortWrite(timer_control_port, 0x3E);
    // One 8-bit port takes both halves of the divisor, so their order matters: low byte first.
    PortWrite(timer_divisor_port, LowByte(divisor));
    PortWrite(timer_divisor_port, HighByte(divisor));
}

void CountTick()
{
    ++ticks;
    // Without this acknowledgement the controller holds back the ticks that follow.
    PortWrite(interrupt_controller_port, end_of_interrupt);
}

void BootWithTimer(InterruptHandler handler)
{
    Boot();
    ticks = 0;
    SetVector(timer_interrupt, handler);
}

TEST(Clock, FramesComeThirtyFiveToTheSecond)
{
    Boot();
    for (int frame = 0; frame < 350; ++frame)
        ShowFrame();
    EXPECT_EQ(ProcessClock(), 10'000U);

    // A late frame takes the next slot: it does not hurry those after it.
    Sleep(100ms);
    ShowFrame();
    // Slots are 1000 / 35 = 28.57 ms apart, so 100 ms falls between the third and the fourth, and
    // the frame waits for the fourth at 114 ms.
    EXPECT_EQ(ProcessClock(), 10'000U + 4 * 1000 / 35);
}

TEST(Clock, PollingTheTimeOfDaySleepsFromOneHundredthToTheNext)
{
    Boot();
    int polls = 0;
    while (GetTimeOfDay().seconds < 2)
        ++polls;
    EXPECT_EQ(polls, 200);

    Sleep(7min + 3s + 450ms);
    EXPECT_THAT(GetTimeOfDay(), testing::FieldsAre(0, 7, 5, 45));
}

TEST(Timer, TicksAtTheRateOfItsDivisor)
{
    BootWithTimer(CountTick);
    Sleep(100s);
    // The timer's 1,193,182 Hz over the boot divisor of 65,536 is 18.2065 ticks a second.
    EXPECT_EQ(std::exchange(ticks, 0), 1820);

    SetDivisor(11932);
    Sleep(100s);
    EXPECT_EQ(ticks, 9999);
}

TEST(Timer, LosesNoTimeWhenEachTickWritesTheDivisorAgain)
{
    BootWithTimer([] {
        SetDivisor(0x4242);
        CountTick();
    });
    SetDivisor(0x4242);
    Sleep(100s);
    EXPECT_EQ(ticks, 7034);
}

TEST(Timer, StopsUntilATickIsAcknowledged)
{
    static InterruptHandler bios;
    Boot();
    bios = GetVector(timer_interrupt);
    BootWithTimer([] { ++ticks; });
    Sleep(1s);
    EXPECT_EQ(ticks, 1);

    // The BIOS's handler, fetched before ours replaced it, acknowledges the pending tick and so
    // lets one more through.
    bios();
    Sleep(1s);
    EXPECT_EQ(ticks, 2);
}

TEST(Timer, ReachesALoopThatNeverWaitsButNotThroughAMask)
{
    BootWithTimer(CountTick);
    {
        const InterruptMask outer;
        while (ProcessClock() < 1000)
            const InterruptMask inner;
        // The end of an inner mask must not let ticks in while the outer one holds.
        EXPECT_EQ(ticks, 0);
    }
    // Keeps the count still while it is compared.
    const InterruptMask mask;
    EXPECT_EQ(ticks, 18);
}

TEST(Rand, IsTheSequenceOfTheCStandardsExample)
{
    Boot();
    EXPECT_THAT((std::array{Rand(), Rand(), Rand()}), testing::ElementsAre(16838, 5758, 10113));
    SeedRand(1);
    EXPECT_EQ(Rand(), 16838);
}

} // namespace
} // namespace pc::test
