// Asteroids: where they come from, how they split, and their two levels of detail.
#pragma once

#include "programs/game/world.h"

namespace game {

/// Puts a large asteroid at a random place. Returns it, or null when there is no free record.
GameObject* AsteroidSpawn(World& world);

/// Removes a small asteroid. A larger one shrinks by a size, and gets a twin if a record is free.
void AsteroidSplit(World& world, GameObject& asteroid);

/// Gives asteroids their coarse models while frames are slow, and their fine ones while frames are fast.
class DetailSwitch {
public:
    /// Switches at most one asteroid, after a frame that took `ticks`.
    void Update(World& world, int ticks);

private:
    void SwitchNext(World& world, const AsteroidModels& models);

    std::int64_t slow_frames_ = 0;
    std::int64_t fast_frames_ = 0;
    std::size_t next_asteroid_ = 0;
};

} // namespace game
