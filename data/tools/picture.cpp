/*
 * Converts colours between doubles and packed integers, blends them along gradients, and paints
 * and samples pictures. `Paint` stores texels row by row, the order that `At` counts on.
 */
#include "data/tools/picture.h"

namespace kv::data {

kv_colour Pack(Colour colour)
{
    const auto channel = [](double c) {
        // Clamped before the shift, or a channel would spill into its neighbour.
        return static_cast<kv_colour>(std::round(std::clamp(c, 0.0, 255.0)));
    };
    return channel(colour.x) << 16 | channel(colour.y) << 8 | channel(colour.z);
}

Colour Gradient(std::span<const kv_colour> stops, double t)
{
    const int last = static_cast<int>(stops.size()) - 1;
    const double place = std::clamp(t, 0.0, 1.0) * last;
    // Needs at least two stops. Of three, t = 0.75 gives place 1.5, midway between the last two.
    // At t = 1 the limit keeps `stop + 1` in range, with a share of 1.
    const int stop = std::min(static_cast<int>(place), last - 1);
    return Mix(Rgb(stops[stop]), Rgb(stops[stop + 1]), place - stop);
}

const Texel& Picture::At(double u, double v) const
{
    // The remainder matters for a tiny negative coordinate, whose fraction can round up to 1 and
    // would give `size`.
    const auto wrap = [](double t, int size) { return static_cast<int>(Fraction(t) * size) % size; };
    return texels[wrap(v, height) * width + wrap(u, width)];
}

Picture Paint(int width, int height, const std::function<Texel(double u, double v)>& painter)
{
    Picture picture{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.texels.push_back(painter((x + 0.5) / width, (y + 0.5) / height));
    }
    return picture;
}

} // namespace kv::data
