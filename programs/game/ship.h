// The player's ship: steering, thrust, drag, and its end.
#pragma once

#include "programs/game/world.h"

namespace game {

/// Puts the ship at the centre of the arena, drifting slowly down -z.
void ShipReset(GameObject& ship);

/// Adds to the ship's spin for a mouse motion that took `ticks`, at least one.
void ShipSteer(GameObject& ship, std::int32_t dx, std::int32_t dy, int ticks);

/// Moves and turns the ship. Its speed and its spin both die away.
void ShipUpdate(World& world, bool thrust, int ticks);

/// Sets off the explosion of a ship that was hit, and splits the asteroid that hit it.
void ShipExplode(World& world);

} // namespace game
