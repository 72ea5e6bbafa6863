/*
 * Turns mouse motion into spin, and spends spin and velocity tick by tick while drag wears both
 * down. ShipUpdate is where the spin that ShipSteer adds reaches the orientation, and it ends by
 * writing the actor's matrix. A hit recorded in the world's ship_hit_by cuts the engine, and
 * ShipExplode reads the same pointer to find what to split.
 */
#include "programs/game/ship.h"

#include "core/math/vector.h"
#include "programs/game/asteroids.h"
#include "programs/game/bullets.h"

#include <algorithm>

namespace game {
namespace {

constexpr kv_vector3 first_velocity = {0, 0, -1000};
constexpr kv_vector3 engine_acceleration = {0, 0, KvScalar(-0.002)};

/// The spin is the drag a tick on a rolling ball, in 256ths.
constexpr int spin_unit = 256;
constexpr int steering_ball_radius = 3000;
constexpr int spin_a_mickey = 200;
constexpr int max_spin_change = 40000;

/// What is left after a tick, in 256ths.
constexpr int speed_kept = 255;
constexpr int spin_kept = 250;

kv_scalar SlowSpeed(kv_scalar speed)
{
    // Shifting rounds down, so a negative speed would never reach 0 by itself.
    const kv_scalar slower = speed * speed_kept >> 8;
    return slower < 0 ? slower + 1 : slower;
}

std::int32_t SlowSpin(std::int32_t spin)
{
    const std::int32_t slower = kv::Times(spin, spin_kept) >> 8;
    // Spins from -42 to -1 come out of the shift unchanged (-42 * 250 >> 8 is -42) and would last
    // for ever, so they stop here.
    return slower == spin ? 0 : slower;
}

std::int32_t SpinChange(std::int32_t mickeys, int ticks)
{
    // Dividing by the ticks makes this a rate: 10 mickeys in 2 ticks add 1000. 300 mickeys in one
    // tick would add 60000, and are held to 40000.
    return std::clamp(kv::MulDiv(mickeys, spin_a_mickey, ticks), -max_spin_change, max_spin_change);
}

} // namespace

void ShipReset(GameObject& ship)
{
    ship.position = {};
    ship.velocity = first_velocity;
    ship.spin = {};
    ship.orientation = kv::identity_matrix34;
    *MatrixOf(ship.actor) = ship.orientation;
}

void ShipSteer(GameObject& ship, std::int32_t dx, std::int32_t dy, int ticks)
{
    ship.spin[0] = kv::Add(ship.spin[0], SpinChange(dx, ticks));
    ship.spin[1] = kv::Add(ship.spin[1], SpinChange(dy, ticks));
}

void ShipUpdate(World& world, bool thrust, int ticks)
{
    GameObject& ship = world.ship;
    const bool engine_on = thrust && world.ship_hit_by == nullptr;
    const kv_vector3 push = engine_on ? kv::ApplyVector(engine_acceleration, ship.orientation) : kv_vector3{};

    std::array<std::int32_t, 2> turn{};
    // Drag compounds, so it is applied once a tick and not once a step.
    for (int tick = 0; tick < ticks; ++tick) {
        world.walls.ObjectBounce(ship, 1);
        for (std::size_t axis = 0; axis < 3; ++axis)
            ship.velocity[axis] = SlowSpeed(ship.velocity[axis]) + push[axis];
        for (std::size_t axis = 0; axis < turn.size(); ++axis) {
            turn[axis] = kv::Add(turn[axis], ship.spin[axis]);
            ship.spin[axis] = SlowSpin(ship.spin[axis]);
        }
    }
    // A spin of 1000 over two ticks adds up to 1000 + 976, which rolls the ball by 1976 / 256 = 7.
    Roll(ship.orientation, -(turn[0] / spin_unit), turn[1] / spin_unit, steering_ball_radius);
    *MatrixOf(ship.actor) = Placed(ship.orientation, ship.position);
}

void ShipExplode(World& world)
{
    // Needs a recorded hit: ship_hit_by must not be null here.
    GameObject* culprit = world.ship_hit_by;
    // The object may have been freed since it hit the ship, hence the check that it is still in
    // use.
    GameObject* asteroid = culprit->IsAsteroid() && culprit->InUse() ? culprit : nullptr;
    if (GameObject* bullet = BulletFire(world))
        ExplosionStart(world, *bullet, asteroid);
    if (asteroid != nullptr)
        AsteroidSplit(world, *asteroid);
}

} // namespace game
