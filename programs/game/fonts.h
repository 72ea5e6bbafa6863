// The game's two proportional fonts. Beside ASCII they have a block, a cross, a tick, four arrows and a dot
// at codes 127 to 134, and a text cursor at 179.
#pragma once

#include <kelvane/font.h>

extern const kv_font fntp7x9;
extern const kv_font fntp4x6;
