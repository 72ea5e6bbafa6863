// The mouse and the keys during play.
#pragma once

#include "programs/game/game.h"

namespace game {

/// Steers the ship or moves the camera, and returns what the buttons ask of the ship.
Controls MousePoll(Game& game);

/// Acts on one waiting key. Returns false when the player has quit.
bool KeysPoll(Game& game);

} // namespace game
