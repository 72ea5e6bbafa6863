// The game on the PC's devices: its timer, frames that take no time or a very long one, and failures.

#include "pc/interrupts.h"
#include "pc/ports.h"
#include "programs/game/divide_trap.h"
#include "programs/game/input.h"
#include "programs/game/stdio_handler.h"
#include "programs/game/timer.h"
#include "tests/programs/game/world_test.h"

#include <iostream>

namespace game {
namespace {

using namespace std::chrono_literals;

// Shared with PreviousHandler, which takes no arguments and so can only report through a global.
int passed_on = 0;

void PreviousHandler()
{
    ++passed_on;
    // The interrupt controller holds back further timer interrupts until it is told that this one
    // is over.
    pc::PortWrite(pc::interrupt_controller_port, pc::end_of_interrupt);
}

TEST(Timer, TicksSeventyTimesASecondAndPassesEveryNineteenthOn)
{
    pc::PowerOn(pc::MakeScriptHost("test", "wait 1000"));
    pc::SetVector(pc::timer_interrupt, PreviousHandler);
    TimerRemove();
    ASSERT_EQ(pc::GetVector(pc::timer_interrupt), PreviousHandler) << "it was never installed";

    TimerInstall();
    std::vector<std::uint32_t> ticks_passed_on;
    std::uint32_t ticks = 0;
    for (int step = 0; step < 100; ++step) {
        // Ticks are about 14.3 ms apart, so a step of 10 ms holds one at most, and `ticks` is then
        // the number of the very tick that was passed on.
        pc::Sleep(10ms);
        ticks += TimerTakeTicks();
        if (std::exchange(passed_on, 0) != 0)
            ticks_passed_on.push_back(ticks);
    }
    EXPECT_EQ(ticks, 70U);
    EXPECT_THAT(ticks_passed_on, testing::ElementsAre(1, 20, 39, 58));

    TimerRemove();
    pc::Sleep(1s);
    EXPECT_EQ(TimerTakeTicks(), 0U);
    // With the timer removed, the old handler is called at the PC's usual rate of about 18.2 times
    // a second.
    EXPECT_EQ(passed_on, 18);
}

// The members are made before the constructor's body runs and in the order they are declared, so
// `scene` and `display` must stay above `game`, which is built from them. The destructor's body
// gives the devices back while all three still exist.
class Devices : public kv::test::LibraryTest {
protected:
    Devices()
    {
        KvMouseBegin();
        TimerInstall();
    }

    ~Devices() override
    {
        TimerRemove();
        KvMouseEnd();
        KvZbEnd();
        KvDosGfxEnd();
    }

    Scene scene =
        PlainScene("wait 10\n move 12 -6\n wait 60\n press mouse-left\n press mouse-right\n wait 1000");
    Display display;
    Game game{.display = display, .world = World(scene)};
};

TEST_F(Devices, ALongFrameCountsAsThirtyTicks)
{
    // Ten seconds are 700 ticks, far over the limit of 30.
    pc::Sleep(10s);
    FrameClock(game);
    EXPECT_EQ(game.frame_ticks, 30);
    EXPECT_EQ(scene.materials.box_field->index_base, 69);

    game.world.scene.materials.box_field = nullptr;
    FrameClock(game);
    EXPECT_EQ(game.frame_ticks, 0) << "the rest is dropped, not owed";
}

TEST_F(Devices, AFrameOfNoTicksKeepsTheMouseMotionForTheNext)
{
    pc::Sleep(1s);
    TickCountersReset(game);
    MousePoll(game);
    EXPECT_EQ(game.world.ship.spin, (std::array{0, 0, 0}));

    game.frame_ticks = 2;
    MousePoll(game);
    // The first poll has used up the motion, so this one must leave the spin as it is.
    MousePoll(game);
    EXPECT_EQ(game.world.ship.spin, (std::array{1200, -600, 0}));
}

TEST_F(Devices, BothButtonsFireUnlessTheyMoveTheCamera)
{
    game.frame_ticks = 2;
    game.cameras.Select(user_camera_1, scene);
    game.cameras.ToggleMode();
    pc::Sleep(3s);
    EXPECT_THAT(MousePoll(game), testing::FieldsAre(/*thrust=*/false, /*fire=*/false));
    // In this mode both buttons together zoom: the -6 brings the camera nearer by 393 a step, and
    // the 12 across is ignored.
    EXPECT_EQ(game.cameras.Control().distance[2], 5 * KV_ONE - 6 * 393);
    EXPECT_EQ(game.world.ship.spin, (std::array{0, 0, 0}));

    game.cameras.ToggleMode();
    EXPECT_THAT(MousePoll(game), testing::FieldsAre(/*thrust=*/false, /*fire=*/true));
}

/// Writes the video mode, the timer's ticks in a second, and whether the divide trap could still be ended.
void WriteDeviceStates()
{
    constexpr std::uint16_t get_video_mode = 0x0F00;
    pc::Registers video{.eax = get_video_mode};
    pc::Interrupt(pc::video_interrupt, video);
    // Drops what has been counted so far, so that the number written is for the coming second
    // alone.
    TimerTakeTicks();
    pc::Sleep(1s);
    // The plus turns the byte into an int, which is written as a number and not as a character.
    std::cerr << "mode " << +pc::LowByte(video.eax) << ", ticks " << TimerTakeTicks() << ", trap "
              << KvDivTrapEnd();
}

TEST_F(Devices, AWarningReturnsAndAFailureGivesThemBack)
{
    const auto warn_and_fail = [] {
        KvDivTrapBegin();
        KvDiagHandlerSet(&stdio_handler);
        // Exit functions run last registered first, so this reports before those registered
        // earlier have their turn.
        std::atexit(WriteDeviceStates);
        KvWarning("first");
        KvFailure("second");
    };
    EXPECT_EXIT(warn_and_fail(), testing::ExitedWithCode(10),
                "^Warning: first\nFailure: second\nmode 3, ticks 0, trap -1$");
}

} // namespace
} // namespace game
