// Colours, gradients, and pictures in full colour that are painted by a function.
#pragma once

#include "data/tools/geometry.h"

#include <kelvane/types.h>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace kv::data {

/// Red, green and blue in x, y and z, each from 0 to 255.
using Colour = Vec3;

constexpr Colour Rgb(kv_colour packed)
{
    const auto channel = [packed](int shift) { return static_cast<double>(packed >> shift & 0xFF); };
    return {channel(16), channel(8), channel(0)};
}

/// Rounds each channel, and clamps it.
kv_colour Pack(Colour colour);

inline constexpr Colour white = Rgb(0xFFFFFF);

/// The colour at `t`, clamped to 0 to 1, of evenly spaced stops.
Colour Gradient(std::span<const kv_colour> stops, double t);

/// A colour, or nothing where a map is transparent.
using Texel = std::optional<Colour>;

struct Picture {
    int width;
    int height;
    std::vector<Texel> texels; ///< Row by row from the top.

    /// The texel under a map coordinate, which wraps.
    const Texel& At(double u, double v) const;
};

/// Asks `painter` for the middle of each texel. u runs from 0 to 1 to the right, and v downward.
Picture Paint(int width, int height, const std::function<Texel(double u, double v)>& painter);

} // namespace kv::data
