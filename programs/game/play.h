// One game, from the first level to the last life.
#pragma once

#include "programs/game/game.h"

namespace game {

enum class Outcome { LevelCleared, Quit, GameOver };

/// Plays level after level, until the player quits or the game is over.
Outcome GamePlay(Game& game);

} // namespace game
