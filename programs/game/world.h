// The state that the rules work on, and the step that advances it. None of it needs a screen.
#pragma once

#include "programs/game/objects.h"
#include "programs/game/roving_light.h"
#include "programs/game/scene.h"
#include "programs/game/walls.h"

#include <array>
#include <limits>

namespace game {

/// No step is longer, however long its frame took, or objects would jump through the walls.
inline constexpr int max_step_ticks = 30;

/// What the player asks of the ship in one step.
struct Controls {
    bool thrust = false;
    bool fire = false;
};

/// The first four are chosen by chance.
enum class AlienBehaviour { Home, Brake, Wander, Fire, Coast };

/// All aliens share one mind.
struct AlienMind {
    bool present = false;
    int arrival_timer = 0; ///< Ticks until the next ship comes.
    AlienBehaviour behaviour = AlienBehaviour::Home;
    int behaviour_timer = 1; ///< Ticks until it changes its mind.
};

/// The asteroid, alien or alien bullet that has come nearest to the ship since the arrow last pointed.
struct Nearest {
    const kv_actor* actor = nullptr;
    std::int32_t distance2 = std::numeric_limits<std::int32_t>::max();
};

struct World {
    explicit World(const Scene& built);

    Scene scene;
    Lcg lcg;
    Walls walls{scene};

    GameObject ship;
    std::array<GameObject, 64> asteroids;
    std::array<GameObject, 32> bullets; ///< The player's, and the explosions that they turn into.
    std::array<GameObject, 10> aliens;  ///< Ships and their bullets.
    AlienMind alien_mind;

    RovingLight explosion_light{KvScalar(0.001), light_fade_linear, light_fade_quadratic};
    RovingLight bullet_light{KvScalar(0.301), KvScalar(0.507), KvScalar(0.501)};

    std::int32_t score = 0;
    int level = 0;                     ///< Counted from 0.
    int grace = 0;                     ///< Ticks for which nothing can hit the ship.
    GameObject* ship_hit_by = nullptr; ///< Set until the ship's death has been played out.
    Nearest nearest;
    bool nearest_shown = false; ///< The arrow has pointed at `nearest`, so the next step looks afresh.
    bool frozen = false;        ///< Asteroids and aliens stand still, and are harmless.
    bool fire_latch = false;    ///< The button has fired, and must come up before it fires again.
    int planet_ticks = 0;       ///< Since the planet last began a turn.
};

/// Advances everything by one step of at least one tick.
void WorldAdvance(World& world, Controls controls, int ticks);

/// Advances what goes on even while the ship is dying: bullets, explosions, wall markers and the planet.
void EffectsAdvance(World& world, int ticks);

/// Checks asteroids or aliens against the ship, then moves and turns them.
void ObjectsMoveCollide(World& world, std::span<GameObject> objects, int ticks);

} // namespace game
