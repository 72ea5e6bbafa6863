/*
 * Runs a game as levels, and a level as frames. A frame is shown first; then its time is taken,
 * and that time drives the input and one step of the world. A hit on the ship is reported through
 * `ship_hit_by`, upon which the death sequence runs before the loop goes on.
 */
#include "programs/game/play.h"

#include "programs/game/aliens.h"
#include "programs/game/bullets.h"
#include "programs/game/input.h"
#include "programs/game/overlays.h"
#include "programs/game/sequences.h"

namespace game {
namespace {

constexpr int lives_a_game = 3;
constexpr int first_level_asteroids = 3;
constexpr int grace_ticks = 300;

/// Puts the player in the cockpit, safe for the first seconds.
void HandOver(Game& game)
{
    game.cameras.Select(player_camera, game.world.scene);
    // Cancels a name that is still counting down.
    game.camera_name_ticks = 0;
    game.world.grace = grace_ticks;
}

void LevelBegin(Game& game)
{
    World& world = game.world;
    AlienTimerReset(world);
    // Level 0 gets 3 asteroids, level 4 gets 7.
    for (int i = 0; i < first_level_asteroids + world.level; ++i)
        AsteroidSpawn(world);
    LevelIntro(game);
    world.nearest = {};
    HandOver(game);
}

void LevelEnd(World& world)
{
    BulletsClear(world);
    ObjectsClear(world.asteroids);
    AliensClear(world);
}

void FrameShow(Game& game)
{
    game.display.Clear();
    GameSceneRender(game, game.world.scene.root, game.cameras.Aim(game.world));
    HeadUpDisplayDraw(game);
    game.display.Show();
}

void LoseLife(Game& game)
{
    game.flash.Start();
    // Lowered before the sequence, which reads it to tell a lost life from the end.
    --game.lives;
    GameOverSequence(game);
    // Left set, it would cost another life in the next frame.
    game.world.ship_hit_by = nullptr;
    HandOver(game);
}

Outcome LevelPlay(Game& game)
{
    World& world = game.world;
    while (ObjectsInUse(world.asteroids) > 0) {
        FrameShow(game);
        FrameClock(game);
        const Controls controls = MousePoll(game);
        if (!KeysPoll(game))
            return Outcome::Quit;
        if (game.frame_ticks > 0)
            WorldAdvance(world, controls, game.frame_ticks);
        game.flash.Step();
        if (world.ship_hit_by != nullptr)
            LoseLife(game);
        // Tested before the loop counts the asteroids, so losing the last life along with the last
        // asteroid is a game over.
        if (game.lives == 0)
            return Outcome::GameOver;
    }
    return Outcome::LevelCleared;
}

} // namespace

Outcome GamePlay(Game& game)
{
    game.lives = lives_a_game;
    game.world.score = 0;
    for (game.world.level = 0;; ++game.world.level) {
        LevelBegin(game);
        const Outcome outcome = LevelPlay(game);
        LevelEnd(game.world);
        if (outcome != Outcome::LevelCleared) {
            BackgroundRestore();
            return outcome;
        }
    }
}

} // namespace game
