/*
 * Advances the arena by one step. Asteroids and aliens go first, each checked against the ship as
 * the previous step left it; bullets, the trigger and the ship follow. The checks leave their
 * results in the world, as the nearest object and the one that hit the ship, for other code to act
 * on. EffectsAdvance runs the part of the step that does not involve the ship.
 */
#include "programs/game/world.h"

#include "core/math/vector.h"
#include "programs/game/aliens.h"
#include "programs/game/bullets.h"
#include "programs/game/ship.h"

#include <kelvane/matrix.h>

#include <algorithm>
#include <utility>

namespace game {
namespace {

/// The ship's own size, as `DistanceSquared` measures: 1.6 units.
constexpr std::int32_t ship_radius2 = 655;

constexpr int planet_ticks_a_degree = 4;
constexpr kv_angle planet_tilt = Degrees(45) / 2;

void ShipCollide(World& world, GameObject& object)
{
    // Taking off the ship's share first means a hit needs the squared distance to be under the sum
    // of the two squared radii. The result can be negative.
    const std::int32_t distance2 = DistanceSquared(world.ship, object) - ship_radius2;
    if (distance2 < world.nearest.distance2)
        world.nearest = {object.actor, distance2};
    // The first hit stays recorded, and later ones are ignored until ship_hit_by is cleared.
    if (distance2 < object.radius2 && world.grace == 0 && world.ship_hit_by == nullptr)
        world.ship_hit_by = &object;
}

/// Advances every angle, and returns the rotation about the last axis that moved: the only one that shows.
kv_matrix34 Tumble(GameObject& object, int ticks)
{
    constexpr std::array rotate_about = {KvMatrix34RotateX, KvMatrix34RotateY, KvMatrix34RotateZ};
    kv_matrix34 rotation = kv::identity_matrix34;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // If no axis turns, the identity is returned, whatever the stored angles are.
        if (const int turn = object.spin[axis] * ticks; turn != 0) {
            object.angle[axis] = static_cast<kv_angle>(object.angle[axis] + turn);
            rotate_about[axis](&rotation, object.angle[axis]);
        }
    }
    return rotation;
}

void PlanetSpin(World& world, int ticks)
{
    // Wraps after 1440 ticks, a whole turn, so the planet does not jump. Tick 6 shows 6 / 4 = 1
    // degree.
    world.planet_ticks = (world.planet_ticks + ticks) % (360 * planet_ticks_a_degree);
    kv_matrix34& matrix = *MatrixOf(world.scene.planet);
    // Starting from the fixed place each time keeps rounding errors from building up.
    matrix = world.scene.planet_place;
    KvMatrix34PreRotateX(&matrix, planet_tilt);
    KvMatrix34PreRotateY(&matrix, Degrees(world.planet_ticks / planet_ticks_a_degree));
}

} // namespace

// The walls are built from the scene member, which must therefore stay declared before them.
World::World(const Scene& built)
    : scene(built), ship{.state = ObjectState::Active,
                         .orientation = kv::identity_matrix34,
                         .actor = built.ship}
{
}

void WorldAdvance(World& world, Controls controls, int ticks)
{
    // While another camera is chosen, the arrow waits for the nearest of all.
    if (std::exchange(world.nearest_shown, false))
        world.nearest = {};
    if (!world.frozen) {
        ObjectsMoveCollide(world, world.asteroids, ticks);
        AliensUpdate(world, ticks);
    }
    BulletsUpdate(world, ticks);
    TriggerUpdate(world, controls.fire);
    ShipUpdate(world, controls.thrust, ticks);
    world.walls.WallMarkersUpdate(ticks);
    PlanetSpin(world, ticks);
    // Counted down after the collision checks, so the step in which grace runs out is still
    // covered.
    world.grace = std::max(world.grace - ticks, 0);
}

void EffectsAdvance(World& world, int ticks)
{
    BulletsUpdate(world, ticks);
    world.walls.WallMarkersUpdate(ticks);
    PlanetSpin(world, ticks);
}

void ObjectsMoveCollide(World& world, std::span<GameObject> objects, int ticks)
{
    for (GameObject& object : objects) {
        if (!object.InUse())
            continue;
        ShipCollide(world, object);
        if (object.velocity != kv_vector3{})
            world.walls.ObjectBounce(object, ticks);
        *MatrixOf(object.actor) = Placed(Tumble(object, ticks), object.position);

        if (object.type == ObjectType::AlienBullet) {
            object.lifetime -= ticks;
            // Freeing comes last, once the bullet's matrix has been set.
            if (object.lifetime <= 0)
                ObjectFree(object);
        }
    }
}

} // namespace game
