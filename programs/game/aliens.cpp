/*
 * Runs the alien ships and their bullets, which share the slots of `world.aliens`. `AliensUpdate`
 * counts down to an arrival, spawns the ship, moves and collides the slots, and then lets the
 * ships act. What they do comes from a single `alien_mind`, so one randomly drawn behaviour serves
 * all ships.
 */
#include "programs/game/aliens.h"

#include "core/math/vector.h"
#include "pc/random.h"

#include <algorithm>

namespace game {
namespace {

/// The wait for an alien is this many ticks shorter for each level, up to the hardest.
constexpr int ticks_sooner_a_level = 1200;
constexpr int hardest_level = 9;

constexpr std::int32_t alien_radius2 = 17 * 17;
constexpr kv_scalar wander_speed = 256;                     // The factor of a random velocity.
constexpr kv_scalar homing_acceleration = KvScalar(0.0015); // A step.
constexpr kv_scalar speed_kept_braking = KvScalar(0.995);   // A step.

constexpr std::int32_t bullet_radius2 = 4 * 4;
constexpr kv_scalar bullet_speed = KvScalar(0.1);
constexpr int bullet_ticks = 300;

int ArrivalTime(int level)
{
    // At level 3 a draw of 10000 gives 10000 - 3600 = 6400 ticks. From level 9 on, 10800 is taken
    // off, so the result runs from -10800 to 21967.
    return pc::Rand() - ticks_sooner_a_level * std::min(level, hardest_level);
}

/// A vector of that length from an alien toward the ship, or none when they are at one place.
kv_vector3 TowardShip(const World& world, const GameObject& alien, kv_scalar length)
{
    // The zero vector is the fallback for a difference that has no direction.
    return kv::Scale(kv::Normalise(kv::Sub(world.ship.position, alien.position), kv_vector3{}), length);
}

void AlienSpawn(World& world)
{
    GameObject* alien = ObjectSlotFind(world.aliens);
    if (alien == nullptr)
        return;
    const Scene& scene = world.scene;
    ObjectActivate(*alien, world.lcg.Position(), scene.root, scene.models.alien, scene.materials.flame);
    alien->actor->render_style = KV_RSTYLE_FACES;
    alien->type = ObjectType::AlienShip;
    alien->radius2 = alien_radius2;
    alien->velocity = world.lcg.Velocity(wander_speed);
}

void AlienBulletFire(World& world, const GameObject& alien)
{
    GameObject* bullet = ObjectSlotFind(world.aliens);
    if (bullet == nullptr)
        return;
    const Scene& scene = world.scene;
    ObjectActivate(*bullet, alien.position, scene.root, scene.models.bullet, scene.materials.zigzag);
    bullet->actor->render_style = KV_RSTYLE_FACES;
    bullet->type = ObjectType::AlienBullet;
    bullet->radius2 = bullet_radius2;
    bullet->velocity = TowardShip(world, alien, bullet_speed);
    bullet->lifetime = bullet_ticks;
}

// Homing and braking apply once a call, whatever the tick count. Firing and wandering happen once
// and switch the shared mind to coasting, so ships in later slots coast in that same pass.
void AlienAct(World& world, GameObject& alien)
{
    AlienMind& mind = world.alien_mind;
    switch (mind.behaviour) {
    case AlienBehaviour::Home:
        alien.velocity = kv::Add(alien.velocity, TowardShip(world, alien, homing_acceleration));
        break;
    case AlienBehaviour::Brake:
        alien.velocity = kv::Scale(alien.velocity, speed_kept_braking);
        break;
    case AlienBehaviour::Fire:
        AlienBulletFire(world, alien);
        [[fallthrough]];
    case AlienBehaviour::Wander:
        alien.velocity = world.lcg.Velocity(wander_speed);
        // Shortens the coasting that follows: with 200 ticks left, the next behaviour is drawn
        // after about 100.
        mind.behaviour_timer /= 2;
        mind.behaviour = AlienBehaviour::Coast;
        break;
    case AlienBehaviour::Coast:
        break;
    }
}

void AliensThink(World& world, int ticks)
{
    AlienMind& mind = world.alien_mind;
    mind.behaviour_timer -= ticks;
    if (mind.behaviour_timer < 0) {
        // The shift binds before the mask, so bits 4 and 5 of the draw choose among four values:
        // 100 >> 4 is 6, and 6 & 3 is 2.
        mind.behaviour = static_cast<AlienBehaviour>(pc::Rand() >> 4 & 3);
        mind.behaviour_timer = pc::Rand() & 255;
    }
    for (GameObject& alien : world.aliens) {
        // A bullet fired during this loop may land in a slot still to be visited; the type test
        // keeps it from acting as a ship.
        if (alien.InUse() && alien.type == ObjectType::AlienShip)
            AlienAct(world, alien);
    }
}

} // namespace

void AlienTimerReset(World& world)
{
    // Also clears `present`, without which a positive wait would stand still.
    AliensClear(world);
    world.alien_mind.arrival_timer = ArrivalTime(world.level);
}

void AliensUpdate(World& world, int ticks)
{
    AlienMind& mind = world.alien_mind;
    if (!mind.present)
        mind.arrival_timer -= ticks;
    // A time that is drawn below zero brings a second ship at once.
    if (mind.arrival_timer < 0) {
        mind.arrival_timer = ArrivalTime(world.level);
        AlienSpawn(world);
        mind.present = true;
    }
    // Moving comes before thinking, so a velocity chosen or a bullet fired in this call first
    // takes effect in the next one.
    ObjectsMoveCollide(world, world.aliens, ticks);
    AliensThink(world, ticks);
}

void AliensClear(World& world)
{
    ObjectsClear(world.aliens);
    world.alien_mind.present = false;
}

} // namespace game
