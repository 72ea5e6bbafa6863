/*
 * Fills free records of world.asteroids, splits asteroids that are hit, and trades model detail
 * for speed. Spawning and splitting both go through Resize, which keeps type, squared radius,
 * model and velocity in step. An ObjectType serves as the index into the size table and the model
 * arrays, so the asteroid types must count up from zero, largest first.
 */
#include "programs/game/asteroids.h"

namespace game {
namespace {

struct AsteroidSize {
    std::int32_t radius2;
    kv_scalar speed;      ///< The factor of its random velocity...
    kv_scalar late_speed; ///< ...and the same from `first_late_level` on.
};

constexpr std::array<AsteroidSize, asteroid_sizes> sizes = {{
    {33 * 33, 128, 128},
    {17 * 17, 256, 256},
    {9 * 9, 256, 384},
}};

constexpr int first_late_level = 2;
// Goes by the record's place in the array: records 0, 4, 8 and so on get the Jupiter material.
constexpr int records_a_jupiter = 4;

/// In ticks a frame.
constexpr int slowest_normal_frame = 7;
// Only frames of 0 to 2 ticks count as fast. Those of 3 to 7 end a slow run but leave the fast
// count as it is.
constexpr int fastest_normal_frame = 3;
/// The detail changes from this many slow or fast frames on.
constexpr int frames_to_switch = 6;

/// Gives an asteroid a size, and a new velocity to suit it.
void Resize(World& world, GameObject& asteroid, ObjectType type)
{
    const auto index = static_cast<std::size_t>(type);
    const AsteroidSize& size = sizes[index];
    asteroid.type = type;
    asteroid.radius2 = size.radius2;
    // This is the fine model even while frames are slow. DetailSwitch makes it coarse again when
    // its turn comes round.
    asteroid.actor->model = world.scene.models.asteroids[index];
    asteroid.velocity = world.lcg.Velocity(world.level < first_late_level ? size.speed : size.late_speed);
}

/// Sets the rate about one axis at most. The others stay as the record's last asteroid had them.
void RandomiseSpin(Lcg& lcg, GameObject& asteroid)
{
    constexpr std::array<int, 3> rate_bit = {1, 4, 11};
    constexpr int rate_step = 100;
    // Separate bits choose the axis and its rate, from -300 to 400. For 0x150 the axis is 1, and
    // bits 4 to 6 hold 5, which gives (5 - 3) * 100 = 200. The test on the axis keeps a negative
    // remainder from being used as an index.
    const int bits = lcg.Next();
    if (const int axis = (bits >> 8) % 3; axis >= 0)
        asteroid.spin[axis] = ((bits >> rate_bit[axis] & 7) - 3) * rate_step;
}

} // namespace

GameObject* AsteroidSpawn(World& world)
{
    GameObject* asteroid = ObjectSlotFind(world.asteroids);
    if (asteroid == nullptr)
        return nullptr;
    const Materials& materials = world.scene.materials;
    const bool is_jupiter = (asteroid - world.asteroids.data()) % records_a_jupiter == 0;
    // The model can be null here because Resize sets it next.
    ObjectActivate(*asteroid, world.lcg.Position(), world.scene.root, nullptr,
                   is_jupiter ? materials.jupiter : materials.rock);
    Resize(world, *asteroid, ObjectType::LargeAsteroid);
    RandomiseSpin(world.lcg, *asteroid);
    return asteroid;
}

void AsteroidSplit(World& world, GameObject& asteroid)
{
    if (asteroid.type == ObjectType::SmallAsteroid) {
        ObjectFree(asteroid);
        return;
    }
    const auto smaller = static_cast<ObjectType>(static_cast<int>(asteroid.type) + 1);
    // The twin is made first, while the asteroid is still unchanged. Both then share a place, and
    // part by the velocities that Resize draws for each.
    if (GameObject* twin = ObjectSlotFind(world.asteroids)) {
        ObjectActivate(*twin, asteroid.position, world.scene.root, nullptr, asteroid.actor->material);
        *MatrixOf(twin->actor) = *MatrixOf(asteroid.actor);
        Resize(world, *twin, smaller);
        RandomiseSpin(world.lcg, *twin);
    }
    Resize(world, asteroid, smaller);
}

void DetailSwitch::Update(World& world, int ticks)
{
    if (ticks > slowest_normal_frame) {
        fast_frames_ = 0;
        // The count is not reset by a switch, so the sixth slow frame in a row and each one after
        // it move on by one record.
        if (++slow_frames_ >= frames_to_switch)
            SwitchNext(world, world.scene.models.coarse_asteroids);
    } else {
        slow_frames_ = 0;
        if (ticks < fastest_normal_frame && ++fast_frames_ >= frames_to_switch)
            SwitchNext(world, world.scene.models.asteroids);
    }
}

void DetailSwitch::SwitchNext(World& world, const AsteroidModels& models)
{
    const GameObject& asteroid = world.asteroids[next_asteroid_];
    next_asteroid_ = (next_asteroid_ + 1) % world.asteroids.size();
    // A free record still uses up its turn.
    if (asteroid.InUse())
        asteroid.actor->model = models[static_cast<std::size_t>(asteroid.type)];
}

} // namespace game
