// Everything that lasts for the whole run, and the steps that every kind of frame shares.
#pragma once

#include "programs/game/asteroids.h"
#include "programs/game/cameras.h"
#include "programs/game/display.h"
#include "programs/game/scores.h"
#include "programs/game/statistics.h"
#include "programs/game/world.h"

namespace game {

/// Mouse motion that has been read but not yet used, in mickeys.
struct MouseMotion {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
};

struct Game {
    Display& display;
    World world;
    Cameras cameras;
    DetailSwitch detail;
    BackgroundFlash flash;
    Statistics statistics;
    HighScores high_scores;

    int lives = 0;
    int frame_ticks = 0;       ///< How long the last frame took.
    int camera_name_ticks = 0; ///< For how long the camera's name is still shown.
    std::uint32_t pulse = 0;   ///< Ticks, for the colour of the arena's edges.
    bool blink = false;        ///< Changes with every frame of play.
    MouseMotion motion;
};

/// Takes the time of the last frame, and by it pulses the arena and switches the asteroids' detail.
void FrameClock(Game& game);

/// Forgets the time that has passed since the last frame.
void TickCountersReset(Game& game);

/// Renders a scene into the frame, with the statistics over it when they are on.
void GameSceneRender(Game& game, kv_actor* root, kv_actor* camera);

} // namespace game
