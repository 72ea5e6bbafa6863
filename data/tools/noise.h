// Chance that is the same on every build: each value is a hash of its seed and place, and nothing has state.
#pragma once

#include "data/tools/geometry.h"

namespace kv::data {

/// The `n`th number of a seed, from 0 to just under 1.
double Random(int seed, int n);

/// The `n`th unit vector of a seed.
Vec3 RandomDirection(int seed, int n);

/// Smooth hills about a unit wide, mostly from -0.5 to 0.5. Each further octave adds detail of half the size.
double Noise(Vec3 point, int seed, int octaves = 1);

} // namespace kv::data
