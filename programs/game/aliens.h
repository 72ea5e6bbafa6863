// Alien ships, which come now and then to chase the player, and their bullets.
#pragma once

#include "programs/game/world.h"

namespace game {

/// Sends all aliens away, and draws the time until the next one. Later levels wait less.
void AlienTimerReset(World& world);

/// Brings in a ship when its time has come, moves the ships and bullets, and lets the ships act.
void AliensUpdate(World& world, int ticks);

void AliensClear(World& world);

} // namespace game
