/*
 * Measures each frame in timer ticks, which drive the arena's pulse and the asteroids' detail.
 */
#include "programs/game/game.h"

#include "programs/game/timer.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

/// The colour of the arena's edges for every two ticks.
constexpr std::array<std::uint8_t, 32> pulse_colours = {
    68, 69, 70, 71, 72, 73, 73, 73, 73, 73, 73, 73, 72, 71, 70, 69,
    68, 68, 68, 68, 68, 68, 68, 68, 68, 68, 68, 68, 68, 68, 68, 68,
};

} // namespace

void FrameClock(Game& game)
{
    // A longer frame counts as `max_step_ticks`, and the rest of its time is dropped.
    game.frame_ticks = static_cast<int>(std::min<std::uint32_t>(TimerTakeTicks(), max_step_ticks));
    game.pulse += game.frame_ticks;
    // The cycle lasts 64 ticks: a pulse of 10 gives entry 5, colour 73.
    MaterialRecolour(game.world.scene.materials.box_field,
                     pulse_colours[game.pulse / 2 % pulse_colours.size()]);
    game.detail.Update(game.world, game.frame_ticks);
}

void TickCountersReset(Game& game)
{
    // Taking the ticks empties the count; the result is not wanted.
    TimerTakeTicks();
    game.frame_ticks = 0;
}

void GameSceneRender(Game& game, kv_actor* root, kv_actor* camera)
{
    game.display.Render(root, camera);
    if (game.statistics.On())
        game.statistics.Draw(game.display.Back(), game.frame_ticks);
}

} // namespace game
