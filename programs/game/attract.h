// The screen between games: the title scene, the last score and the high scores.
#pragma once

#include "programs/game/game.h"

namespace game {

/// Enters a new high score, then runs until the player starts a game.
void AttractMode(Game& game);

} // namespace game
