// What is drawn over the scene: the head-up display and the help screen.
#pragma once

#include "programs/game/game.h"

namespace game {

/// Draws the crosshair, the score, the alien warning and the camera's name on a frame of play.
void HeadUpDisplayDraw(Game& game);

/// Shows the help over the last frame until a key is pressed. No game time passes.
void HelpScreen(Game& game);

} // namespace game
