// The files of the game, but for its material script. A face with a material of its own names one of
// game.mat; the other faces take what the game gives their actor.
#pragma once

#include "data/tools/palette.h"

namespace kv::data {

void SaveGameFiles(const Picture& earth);

// Its parts.
void SaveShips();
void SaveRocks(const Palette& palette);
void SaveEffects(const Palette& palette);
void SaveTitle(const Palette& palette);

} // namespace kv::data
