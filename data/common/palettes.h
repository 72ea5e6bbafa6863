// The three palettes. The material scripts name their ramps by number, and list them at the top.
#pragma once

#include "data/tools/palette.h"

namespace kv::data {

/// For mirrorspin and layershow.
Palette StandardPalette();

/// For the sample scene of meshlook.
Palette SamplePalette();

Palette GamePalette();

// Where the two ramps start that change their hue as they darken. A desert must not be matched to them, or it
// would turn red in the shade.
inline constexpr int sample_dusk_ramp = 32;
inline constexpr int game_fire_ramp = 120;

/// The sky of the sample scene, from the horizon up.
inline constexpr kv_colour dusk[] = {0xFFE2A0, 0xFFB070, 0xF08068, 0xB85C80,
                                     0x744888, 0x403878, 0x202858, 0x101838};

} // namespace kv::data
