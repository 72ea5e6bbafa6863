// The two flights of the game camera, which the player only watches.
#pragma once

#include "programs/game/game.h"

namespace game {

/// Puts the ship at the centre of the arena, and flies in to it from far outside.
void LevelIntro(Game& game);

/// Circles away from the ship while it blows up, and comes back if it has a life left.
void GameOverSequence(Game& game);

} // namespace game
