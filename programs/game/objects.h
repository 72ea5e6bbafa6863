// The record of everything that moves in the arena, and the chance that sets it moving.
#pragma once

#include <kelvane/actor.h>

#include <array>
#include <cstdint>
#include <span>

namespace game {

enum class ObjectState : std::uint8_t { Free, Active, Exploding };

/// The values are those that `PointsFor` counts with.
enum class ObjectType : std::uint8_t {
    LargeAsteroid = 0,
    MediumAsteroid = 1,
    SmallAsteroid = 2,
    Bullet = 3,
    AlienShip = 16,
    AlienBullet = 17,
};

struct GameObject {
    ObjectState state = ObjectState::Free;
    ObjectType type = ObjectType::LargeAsteroid;
    std::int32_t radius2 = 0;  ///< What is nearer than this, by `DistanceSquared`, hits it.
    std::int32_t lifetime = 0; ///< The ticks that a bullet or an explosion has left.
    kv_vector3 position{};
    kv_vector3 velocity{};              ///< A tick.
    kv_matrix34 orientation{};          ///< Of the ship and its bullets.
    std::array<std::int32_t, 3> spin{}; ///< Angle units a tick about each axis. The ship's is a drag.
    std::array<kv_angle, 3> angle{};    ///< How far the spin has turned it.
    kv_actor* actor = nullptr;          ///< Made when the record is first used, and hidden while it is free.

    bool InUse() const { return state != ObjectState::Free; }
    bool IsAsteroid() const { return type <= ObjectType::SmallAsteroid; }
};

/// The score for shooting an object.
constexpr std::int32_t PointsFor(ObjectType type)
{
    return (static_cast<std::int32_t>(type) + 1) * 100;
}

/// The first free record, or null.
GameObject* ObjectSlotFind(std::span<GameObject> objects);

int ObjectsInUse(std::span<const GameObject> objects);

/// Makes an object active and shows it under `root` at `position`. The rest of the record is kept.
void ObjectActivate(GameObject& object, const kv_vector3& position, kv_actor* root, kv_model* model,
                    kv_material* material);

void ObjectFree(GameObject& object);
void ObjectsClear(std::span<GameObject> objects);

/// The squared distance between two objects, in sixteenths of a unit.
std::int32_t DistanceSquared(const GameObject& a, const GameObject& b);

/// The first of `targets` that `bullet` is inside, or null.
GameObject* ObjectHitBy(const GameObject& bullet, std::span<GameObject> targets);

/// The generator of places, speeds and spins. Every run has the same sequence.
class Lcg {
public:
    std::int16_t Next();

    /// A place whose coordinates all have magnitudes from 10 to 30, well clear of the ship's start.
    kv_vector3 Position();

    /// A velocity whose components are -16 to 15 times `factor`.
    kv_vector3 Velocity(kv_scalar factor);

private:
    kv_scalar RandomCoord();

    std::uint16_t state_ = 0;
};

} // namespace game
