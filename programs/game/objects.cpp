/*
 * Keeps moving things in records that are reused: a free one is found, activated and later freed,
 * while its actor is made once and then shown or hidden. Hits are found by squared distance, and a
 * small generator draws places and velocities.
 */
#include "programs/game/objects.h"

#include "core/math/vector.h"
#include "programs/game/actors.h"

#include <algorithm>

namespace game {

GameObject* ObjectSlotFind(std::span<GameObject> objects)
{
    const auto found = std::ranges::find(objects, ObjectState::Free, &GameObject::state);
    return found != objects.end() ? &*found : nullptr;
}

int ObjectsInUse(std::span<const GameObject> objects)
{
    return static_cast<int>(std::ranges::count_if(objects, &GameObject::InUse));
}

void ObjectActivate(GameObject& object, const kv_vector3& position, kv_actor* root, kv_model* model,
                    kv_material* material)
{
    if (object.actor == nullptr)
        object.actor = kv::AddActor(root, KV_ACTOR_MODEL);
    object.state = ObjectState::Active;
    object.position = position;
    object.actor->model = model;
    object.actor->material = material;
    *MatrixOf(object.actor) = Translation(position);
    ActorShow(object.actor, true);
}

void ObjectFree(GameObject& object)
{
    object.state = ObjectState::Free;
    // A record that has not been used yet has no actor to hide.
    if (object.actor != nullptr)
        ActorShow(object.actor, false);
}

void ObjectsClear(std::span<GameObject> objects)
{
    std::ranges::for_each(objects, ObjectFree);
}

std::int32_t DistanceSquared(const GameObject& a, const GameObject& b)
{
    std::int32_t sum = 0;
    for (const kv_scalar difference : kv::Sub(a.position, b.position).v) {
        // Coarse units keep the squares small: 3 units on one axis and 4 on another give 48 and
        // 64, whose squares add up to 6400.
        const std::int32_t sixteenths = difference / (KV_ONE / 16);
        sum = kv::Add(sum, kv::Times(sixteenths, sixteenths));
    }
    return sum;
}

GameObject* ObjectHitBy(const GameObject& bullet, std::span<GameObject> targets)
{
    for (GameObject& target : targets) {
        if (target.InUse() && DistanceSquared(bullet, target) < target.radius2)
            return &target;
    }
    return nullptr;
}

std::int16_t Lcg::Next()
{
    constexpr int multiplier = 1509;
    constexpr int increment = 41;
    // The cast keeps the low 16 bits. From 0 the state goes to 41, then to 61910, which is
    // returned as -3626.
    state_ = static_cast<std::uint16_t>(state_ * multiplier + increment);
    return static_cast<std::int16_t>(state_);
}

kv_scalar Lcg::RandomCoord()
{
    constexpr kv_scalar clearance = KvScalar(10.0);
    constexpr int spread = 40; // Takes 16 bits to 20 units either way.
    const int value = Next();
    // The clearance points away from zero: 41 gives just over 10 units, and -32768 gives -30.
    return spread * value + (value < 0 ? -clearance : clearance);
}

kv_vector3 Lcg::Position()
{
    // Braces evaluate from left to right.
    return {RandomCoord(), RandomCoord(), RandomCoord()};
}

kv_vector3 Lcg::Velocity(kv_scalar factor)
{
    const int bits = Next();
    // One draw serves all three axes, five bits each: 41 holds 9, 1 and 0, which become -7, -15
    // and -16 times `factor`.
    return kv::MakeVector<3>([&](std::size_t axis) { return ((bits >> 5 * axis & 31) - 16) * factor; });
}

} // namespace game
