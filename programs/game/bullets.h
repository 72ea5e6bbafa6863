// The player's bullets, and the explosions that they turn into.
#pragma once

#include "programs/game/world.h"

namespace game {

/// Fires one bullet for each press of the button, unless the ship has been hit.
void TriggerUpdate(World& world, bool pressed);

/// Fires a bullet from the ship's nose. Returns it, or null when there is no free record.
GameObject* BulletFire(World& world);

/// Flies the bullets, scores what they hit, and grows the explosions.
void BulletsUpdate(World& world, int ticks);

void BulletsClear(World& world);

/// Turns a bullet into an explosion: at `asteroid`, or where the bullet was last drawn when that is null.
void ExplosionStart(World& world, GameObject& bullet, const GameObject* asteroid);

} // namespace game
