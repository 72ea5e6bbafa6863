/*
 * Measures how far a point of a title lies from the strokes of one letter. The horizontal place
 * picks the character and the offset within its cell, and the point is then moved onto the grid
 * that the strokes are drawn on. The least distance to a segment is scaled back to letter heights.
 * Neighbouring letters are not looked at, even near the border of a cell.
 */
#include "data/tools/lettering.h"

#include "data/tools/geometry.h"

#include <map>
#include <vector>

namespace kv::data {
namespace {

/// Points on a grid of 4 across and 6 down, joined in turn.
using Stroke = std::vector<Vec3>;
constexpr double grid_width = 4;
constexpr double grid_height = 6;

const std::map<char, std::vector<Stroke>> letters = {
    {'A', {{{0, 6}, {2, 0}, {4, 6}}, {{0.7, 4.2}, {3.3, 4.2}}}},
    {'C', {{{4, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {4, 6}}}},
    {'E', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}}},
    {'I', {{{2, 0}, {2, 6}}, {{1, 0}, {3, 0}}, {{1, 6}, {3, 6}}}},
    {'K', {{{0, 0}, {0, 6}}, {{4, 0}, {1, 3}, {4, 6}}, {{0, 3}, {1, 3}}}},
    {'L', {{{0, 0}, {0, 6}, {4, 6}}}},
    {'N', {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}},
    {'P', {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2.5}, {3, 3.5}, {0, 3.5}}}},
    {'S', {{{4, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {0, 6}}}},
    {'V', {{{0, 0}, {2, 6}, {4, 0}}}},
    {'*', {{{2, 2}, {3, 3}, {2, 4}, {1, 3}, {2, 2}}}},
};

} // namespace

double DistanceToText(std::string_view text, double x, double y)
{
    // Also the upper limit of the result, however far the strokes are.
    double nearest = letter_pitch;
    const double place = x / letter_pitch;
    // This comes before the cast, because a negative double cannot be converted to an index.
    if (place < 0 || place >= static_cast<double>(text.size()))
        return nearest;
    const auto letter = letters.find(text[static_cast<std::size_t>(place)]);
    if (letter == letters.end())
        return nearest;

    // A cell is 6 grid units wide and centred on the letter, which leaves a margin of 1 on both
    // sides. For "IL" at (1.5, 0.5) the place is 1.5, so L is measured from (2, 3): its upright is
    // 2 units away, which gives 2 / 6.
    const Vec3 point{(Fraction(place) - 0.5) * letter_pitch * grid_height + grid_width / 2, y * grid_height};
    for (const Stroke& stroke : letter->second) {
        for (std::size_t k = 1; k < stroke.size(); ++k)
            nearest = std::min(nearest, DistanceToSegment(point, stroke[k - 1], stroke[k]) / grid_height);
    }
    return nearest;
}

} // namespace kv::data
