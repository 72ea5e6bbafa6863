// A world to try the rules on, with empty models and no screen.
#pragma once

#include "core/math/vector.h"
#include "pc/power.h"
#include "programs/game/asteroids.h"
#include "programs/game/bullets.h"
#include "programs/game/world.h"
#include "tests/support/library_test.h"

namespace game {

/// Matches a vector that lies within `tolerance` of (x, y, z) on every axis.
inline auto IsAt(double x, double y, double z, double tolerance = 0.01)
{
    const auto reals = [](const kv_vector3& v) {
        return std::array{kv::ScalarToReal(v[0]), kv::ScalarToReal(v[1]), kv::ScalarToReal(v[2])};
    };
    return testing::ResultOf(reals, testing::Pointwise(testing::DoubleNear(tolerance), std::array{x, y, z}));
}

inline kv_vector3 At(double x, double y, double z)
{
    return {kv::RealToScalar(x), kv::RealToScalar(y), kv::RealToScalar(z)};
}

/// Powers on a PC that runs `script`, and builds a scene whose models and materials can be told apart.
inline Scene PlainScene(std::string_view script = "wait 1000000")
{
    pc::PowerOn(pc::MakeScriptHost("test", script));
    const auto model = [] { return KvModelAllocate(nullptr, 0, 0); };
    const auto material = [] { return KvMaterialAllocate(nullptr); };
    return SceneCreate(
        {.asteroids = {model(), model(), model()},
         .coarse_asteroids = {model(), model(), model()},
         .flame = model()},
        {.rock = material(), .jupiter = material(), .box_field = material(), .arrow = material()});
}

/// The ship rests at the origin and faces down -z. No alien is due.
class WorldTest : public kv::test::LibraryTest {
protected:
    WorldTest() { world.alien_mind.arrival_timer = 1'000'000; }

    /// A large asteroid that stands still.
    GameObject& Asteroid(const kv_vector3& position)
    {
        GameObject& asteroid = *AsteroidSpawn(world);
        asteroid.position = position;
        asteroid.velocity = {};
        return asteroid;
    }

    /// Lets time pass, a tick at a time.
    void Pass(int ticks, Controls controls = {})
    {
        for (int tick = 0; tick < ticks; ++tick)
            WorldAdvance(world, controls, 1);
    }

    /// Puts a bullet inside `target` and lets it strike. Returns the points that it won.
    int Shoot(const GameObject& target)
    {
        const int before = world.score;
        GameObject& bullet = *BulletFire(world);
        bullet.position = target.position;
        bullet.velocity = {};
        BulletsUpdate(world, 1);
        return world.score - before;
    }

    World world{PlainScene()};
};

} // namespace game
