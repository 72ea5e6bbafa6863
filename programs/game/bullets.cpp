/*
 * Takes each bullet record from free to active to exploding and back to free, with one actor
 * serving as both bullet and flame. TriggerUpdate decides when BulletFire may run, and
 * BulletsUpdate then flies or grows each record by its state. One light follows the newest bullet
 * and another an explosion, so freeing a record also has to look after the lights.
 */
#include "programs/game/bullets.h"

#include "core/math/vector.h"
#include "programs/game/asteroids.h"

#include <kelvane/matrix.h>

namespace game {
namespace {

constexpr kv_vector3 muzzle_velocity = {0, 0, KvScalar(-0.425)};
constexpr int bullet_ticks = 200;

constexpr int explosion_ticks = 30;
constexpr kv_scalar explosion_first_scale = KvScalar(0.2);
constexpr kv_scalar explosion_growth = KvScalar(0.06); // A tick.

void BulletKill(World& world, GameObject& bullet)
{
    ObjectFree(bullet);
    // The bullet is freed first, so that it is not counted among those that still need the light.
    if (ObjectsInUse(world.bullets) == 0)
        world.bullet_light.SwitchOff();
}

/// Destroys and scores the first alien ship or bullet that `bullet` is inside, and says whether there was
/// one.
bool AlienHitTest(World& world, const GameObject& bullet)
{
    GameObject* alien = ObjectHitBy(bullet, world.aliens);
    if (alien == nullptr)
        return false;
    // The points depend on the type, so they are added before the record is given up.
    world.score += PointsFor(alien->type);
    ObjectFree(*alien);
    world.alien_mind.present = false;
    return true;
}

/// Explodes the bullet if it is inside an alien or an asteroid, and says whether it was.
bool BulletStrike(World& world, GameObject& bullet)
{
    // Aliens come first: a bullet inside both an alien and an asteroid scores the alien and leaves
    // the asteroid whole.
    if (AlienHitTest(world, bullet)) {
        ExplosionStart(world, bullet, nullptr);
        return true;
    }
    if (GameObject* asteroid = ObjectHitBy(bullet, world.asteroids)) {
        world.score += PointsFor(asteroid->type);
        // Scoring and the explosion must both come before the split, which changes the asteroid's
        // type or frees it, while the explosion copies its matrix.
        ExplosionStart(world, bullet, asteroid);
        AsteroidSplit(world, *asteroid);
        return true;
    }
    return false;
}

void BulletFly(World& world, GameObject& bullet, int ticks)
{
    // A tick at a time, or it would pass through small things.
    for (int tick = 0; tick < ticks; ++tick) {
        world.walls.ObjectBounce(bullet, 1);
        // After a strike the matrix and lifetime belong to the explosion, so the steps below the
        // loop must not touch them.
        if (BulletStrike(world, bullet))
            return;
    }
    *MatrixOf(bullet.actor) = Placed(bullet.orientation, bullet.position);
    bullet.lifetime -= ticks;
    if (bullet.lifetime <= 0)
        BulletKill(world, bullet);
}

void ExplosionGrow(World& world, GameObject& explosion, int ticks)
{
    explosion.lifetime -= ticks;
    // Unlike a bullet, an explosion lives on at exactly 0. With frames of one tick it grows 30
    // times and goes on the 31st.
    if (explosion.lifetime < 0) {
        BulletKill(world, explosion);
        world.explosion_light.SwitchOff();
        return;
    }
    // The bullet's velocity, taken as angles, makes each flame tumble in its own way.
    const auto tumble = [&](std::size_t axis) {
        return static_cast<kv_angle>(explosion.velocity[axis] >> 3);
    };
    // The factor applies to the size of the last frame: about 1.06 for one tick and 1.3 for five.
    Enlarge(explosion.actor, KV_ONE + ticks * explosion_growth);
    KvMatrix34PreRotateX(MatrixOf(explosion.actor), tumble(0));
    KvMatrix34PreRotateY(MatrixOf(explosion.actor), tumble(1));
    KvMatrix34PreRotateZ(MatrixOf(explosion.actor), tumble(2));
}

} // namespace

// The latch is cleared only by letting go. A button first pressed while the ship is hit does not
// set it, so if it is still held when the hit is over, it fires then.
void TriggerUpdate(World& world, bool pressed)
{
    if (!pressed)
        world.fire_latch = false;
    else if (!world.fire_latch && world.ship_hit_by == nullptr)
        BulletFire(world);
}

GameObject* BulletFire(World& world)
{
    // Set before the search for a record, so that a press that finds none is spent and does not
    // fire later.
    world.fire_latch = true;
    GameObject* bullet = ObjectSlotFind(world.bullets);
    if (bullet == nullptr)
        return nullptr;

    const Scene& scene = world.scene;
    bullet->type = ObjectType::Bullet;
    bullet->lifetime = bullet_ticks;
    bullet->orientation = world.ship.orientation;
    // The ship's own velocity is not added, so a bullet's speed is the same however the ship
    // moves.
    bullet->velocity = kv::ApplyVector(muzzle_velocity, world.ship.orientation);
    ObjectActivate(*bullet, kv::Add(world.ship.position, bullet->velocity), scene.root, scene.models.bullet,
                   scene.materials.rosewood);
    *MatrixOf(bullet->actor) = *MatrixOf(world.ship.actor);
    world.bullet_light.MoveTo(bullet->actor);
    return bullet;
}

void BulletsUpdate(World& world, int ticks)
{
    for (GameObject& bullet : world.bullets) {
        // The state is looked at once, so a bullet that strikes now starts to grow at the next
        // update.
        if (bullet.state == ObjectState::Active)
            BulletFly(world, bullet, ticks);
        else if (bullet.state == ObjectState::Exploding)
            ExplosionGrow(world, bullet, ticks);
    }
}

void BulletsClear(World& world)
{
    world.explosion_light.SwitchOff();
    world.bullet_light.SwitchOff();
    ObjectsClear(world.bullets);
}

// The velocity is left alone, because ExplosionGrow takes the tumbling from it.
void ExplosionStart(World& world, GameObject& bullet, const GameObject* asteroid)
{
    bullet.state = ObjectState::Exploding;
    bullet.lifetime = explosion_ticks;
    bullet.actor->model = world.scene.models.flame;
    bullet.actor->material = world.scene.materials.flame;
    if (asteroid != nullptr)
        *MatrixOf(bullet.actor) = *MatrixOf(asteroid->actor);
    // The shrinking must follow the copy above, which would overwrite it.
    Enlarge(bullet.actor, explosion_first_scale);
    // An explosion that already has the light keeps it.
    if (world.explosion_light.Carrier() == nullptr)
        world.explosion_light.MoveTo(bullet.actor);
}

} // namespace game
