/*
 * Fills palette entries from colour ramps and finds the nearest entries for pictures and shade
 * tables. The constructor writes both kinds of ramp into `entries_` but keeps only the first kind
 * in `ramps_`, which is what the searches go through. `Match` searches across the ramps, while
 * `ShadeTable` searches within the ramp of the entry being lit. Both rest on the same weighted
 * `Difference`.
 */
#include "data/tools/palette.h"

#include <unordered_map>
#include <utility>

namespace kv::data {
namespace {

constexpr std::uint8_t transparent = 0;
constexpr int shade_levels = 64;
constexpr double most_glare = 0.42; // The share of white in a texel under the brightest light.

/// The bits of a colour that the display's 6-bit colour table keeps.
constexpr kv_colour shown_bits = 0xFCFCFC;

Colour Shade(Colour colour, double intensity, double full_light, double in_darkness)
{
    if (intensity <= full_light)
        return colour * Mix(in_darkness, 1.0, intensity / full_light);
    return Mix(colour, white, most_glare * Ease(full_light, 1, intensity));
}

} // namespace

// Where the two overlap, the reserved colours win, as they are written last. Entries in no ramp
// stay 0.
Palette::Palette(std::vector<Ramp> ramps, std::span<const Ramp> reserved) : ramps_(std::move(ramps))
{
    for (const Ramp& ramp : ramps_)
        Fill(ramp);
    for (const Ramp& ramp : reserved)
        Fill(ramp);
}

// Leaves the colours in place and only takes the ramp out of the searches. If no ramp starts at
// `first`, the result is a plain copy.
Palette Palette::Without(int first) const
{
    Palette rest = *this;
    std::erase_if(rest.ramps_, [first](const Ramp& ramp) { return ramp.first == first; });
    return rest;
}

IndexedPicture Palette::Match(const Picture& picture) const
{
    // Searching the palette is slow, so each colour is looked up once. Dropping the bits that are
    // not shown first lets close colours share a result.
    std::unordered_map<kv_colour, int> known;
    const auto match = [&](kv_colour colour) {
        const auto [entry, is_new] = known.try_emplace(colour);
        if (is_new)
            entry->second = Nearest(Rgb(colour));
        return entry->second;
    };

    IndexedPicture map{picture.width, picture.height};
    for (const Texel& texel : picture.texels)
        map.indices.push_back(texel ? match(Pack(*texel) & shown_bits) : transparent);
    return map;
}

IndexedPicture Palette::ShadeTable(double full_light, double in_darkness) const
{
    // Entries outside `ramps_` keep the 0 that the table starts with.
    IndexedPicture table{size, shade_levels, std::vector<std::uint8_t>(size * shade_levels)};
    for (int level = 0; level < shade_levels; ++level) {
        // The levels run from 0 to 63, so the last row has an intensity of exactly 1.
        const double intensity = level / (shade_levels - 1.0);
        for (const Ramp& ramp : ramps_) {
            for (int index = ramp.first; index <= ramp.last; ++index) {
                const Colour lit = Shade(Rgb(entries_[index]), intensity, full_light, in_darkness);
                table.indices[level * size + index] = Nearest(lit, ramp);
            }
        }
    }
    return table;
}

void Palette::Fill(const Ramp& ramp)
{
    // At least 1, so that a ramp of one entry takes its first stop and does not divide by zero.
    // For entries 16 to 31 it is 15, which puts the last entry exactly on the last stop.
    const double steps = std::max(ramp.last - ramp.first, 1);
    for (int index = ramp.first; index <= ramp.last; ++index)
        entries_[index] = Pack(Gradient(ramp.stops, (index - ramp.first) / steps));
}

int Palette::Nearest(Colour colour, const Ramp& ramp) const
{
    // A lit picture may become a map in its turn, so not even black may come out transparent.
    int nearest = std::max(ramp.first, transparent + 1);
    double least = Difference(colour, nearest);
    for (int index = nearest + 1; index <= ramp.last; ++index) {
        if (const double difference = Difference(colour, index); difference < least) {
            least = difference;
            nearest = index;
        }
    }
    return nearest;
}

int Palette::Nearest(Colour colour) const
{
    int nearest = transparent + 1;
    for (const Ramp& ramp : ramps_) {
        const int index = Nearest(colour, ramp);
        // Only a strictly smaller difference replaces the choice, so a tie keeps the entry found
        // first.
        if (Difference(colour, index) < Difference(colour, nearest))
            nearest = index;
    }
    return nearest;
}

double Palette::Difference(Colour colour, int index) const
{
    // The eye is keenest in green.
    const Colour d = colour - Rgb(entries_[index]);
    // Squared, as it only serves for comparison. An error of 10 counts 300 in red, 400 in green
    // and 200 in blue.
    return 3 * d.x * d.x + 4 * d.y * d.y + 2 * d.z * d.z;
}

} // namespace kv::data
