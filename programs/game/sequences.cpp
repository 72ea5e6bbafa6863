/*
 * Plays the camera flights at the start of a level and at a death, each in a frame loop of its
 * own. Both place the game camera relative to the ship, render, show the frame and move on by the
 * ticks it took. The death flight circles outwards while the ship explodes, and returns if a life
 * is left.
 */
#include "programs/game/sequences.h"

#include "programs/game/fonts.h"
#include "programs/game/ship.h"

namespace game {
namespace {

// Speeds are the camera's, in units a tick.
constexpr kv_scalar intro_distance = KvScalar(120.0);
// Covers the 120 units in about 120 ticks.
constexpr kv_scalar intro_speed = KvScalar(1.0);
constexpr kv_scalar death_distance = KvScalar(0.5);
// Gains about 53 units in 240 ticks, which the return covers in some 89.
constexpr kv_scalar retreat_speed = KvScalar(0.22);
constexpr kv_scalar return_speed = KvScalar(0.6);

/// The camera circles as if it were dragged by this many mickeys a tick.
constexpr MouseMotion circling = {10, 5};

constexpr int explosion_tick = 60;
constexpr int retreat_ticks = 240;

void RenderFrom(Game& game, kv_scalar distance, const kv_matrix34& rotation = kv::identity_matrix34)
{
    const Scene& scene = game.world.scene;
    *MatrixOf(scene.cameras[game_camera]) = Orbit({0, 0, distance}, rotation);
    // The frame is left unshown, so that a caption can still go over it.
    game.display.Clear();
    GameSceneRender(game, scene.root, scene.cameras[game_camera]);
}

/// Shows the frame, and returns the ticks that it took.
int FinishFrame(Game& game)
{
    game.display.Show();
    FrameClock(game);
    return game.frame_ticks;
}

/// Returns how far from the ship the camera has got.
kv_scalar Retreat(Game& game)
{
    World& world = game.world;
    kv_scalar distance = death_distance;
    kv_matrix34 rotation = kv::identity_matrix34;
    for (int elapsed = 0; elapsed < retreat_ticks;) {
        // `LevelPlay` is waiting, so the flash is stepped here.
        game.flash.Step();
        OrbitSwing(rotation, game.frame_ticks * circling.dx, game.frame_ticks * circling.dy);
        RenderFrom(game, distance, rotation);
        if (game.lives == 0)
            KvPixelmapText(game.display.Back(), 120, 60, caption_colour, &fntp7x9, "GAME OVER");

        // Taken before the ticks are added, so that a single frame sets off the explosion: from
        // 56, a frame of 8 ticks gives 64 with `exploded` still false.
        const bool exploded = elapsed > explosion_tick;
        const int ticks = FinishFrame(game);
        elapsed += ticks;
        distance += ticks * retreat_speed;
        if (elapsed <= explosion_tick)
            continue;
        if (!exploded)
            ShipExplode(world);
        else if (!world.frozen)
            ObjectsMoveCollide(world, world.asteroids, ticks);
        EffectsAdvance(world, ticks);
    }
    return distance;
}

} // namespace

void LevelIntro(Game& game)
{
    World& world = game.world;
    game.cameras.DishCameraUpdate(world);
    ShipReset(world.ship);
    ActorShow(world.ship.actor, false);
    game.motion = {};
    // Keeps the time spent before the flight out of its first step.
    TickCountersReset(game);

    for (kv_scalar distance = intro_distance; distance > 0;) {
        RenderFrom(game, distance);
        KvPixelmapTextF(game.display.Back(), 100, 60, caption_colour, &fntp7x9, "Now entering level %d",
                        world.level + 1);
        distance -= FinishFrame(game) * intro_speed;
    }
}

void GameOverSequence(Game& game)
{
    GameObject& ship = game.world.ship;
    // Otherwise the old motion would carry on into the next life.
    ship.velocity = {};
    ship.spin = {};
    ActorShow(ship.actor, true);

    kv_scalar distance = Retreat(game);
    // With no life left the camera stays out.
    while (game.lives > 0 && distance > 0) {
        RenderFrom(game, distance);
        distance -= FinishFrame(game) * return_speed;
    }
}

} // namespace game
