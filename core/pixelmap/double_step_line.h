// The pixels of a line, by the symmetric double-step algorithm of Wu and Rokne: it works from both ends
// toward the middle, and one decision places two pixels at each end.
#pragma once

#include "core/pixelmap/clipping.h"

#include <cstdlib>
#include <utility>

namespace kv {

/// Decides how a line with a slope from 0 to 1 climbs over each pair of columns.
class DoubleStepper {
public:
    /// How far each of the next two pixels lies above the last one.
    struct Climb {
        int first;
        int second;
    };

    constexpr DoubleStepper(int run, int rise)
        : steep_(2 * rise >= run), threshold_(steep_ ? 2 * (rise - run) : 2 * rise),
          error_(2 * threshold_ + (steep_ ? run : -run)), one_row_change_(4 * rise - 2 * run)
    {
    }

    /// Whether the next pixel of a steep line lies exactly between two rows.
    constexpr bool AtTie() const { return steep_ && error_ == threshold_; }

    constexpr Climb Step()
    {
        if (steep_ ? error_ > 0 : error_ < 0) {
            error_ += 2 * threshold_;
            return steep_ ? Climb{1, 2} : Climb{0, 0};
        }
        const bool climbs_late = error_ < threshold_;
        error_ += one_row_change_;
        return climbs_late ? Climb{0, 1} : Climb{1, 1};
    }

private:
    bool steep_; ///< A pair climbs one row or two; on a shallower line, none or one.
    int threshold_;
    int error_;
    int one_row_change_;
};

/// Walks a line that is at least as wide as it is high, and not a single point.
template <typename Plot>
void WalkWideLine(PixelPoint left, PixelPoint right, Plot plot)
{
    if (left.x > right.x)
        std::swap(left, right);
    const int direction = right.y < left.y ? -1 : 1;
    DoubleStepper stepper(right.x - left.x, std::abs(right.y - left.y));

    plot(left.x, left.y);
    plot(right.x, right.y);
    int columns_between = right.x - left.x - 1;
    for (; columns_between >= 4; columns_between -= 4) {
        const auto [first, second] = stepper.Step();
        plot(left.x + 1, left.y + first * direction);
        plot(left.x + 2, left.y + second * direction);
        plot(right.x - 1, right.y - first * direction);
        plot(right.x - 2, right.y - second * direction);
        left = {left.x + 2, left.y + second * direction};
        right = {right.x - 2, right.y - second * direction};
    }

    // The last pixels in the middle. At a tie the right end stays level, so that the halves meet smoothly.
    const bool tie = stepper.AtTie();
    const auto [first, second] = stepper.Step();
    if (columns_between >= 1)
        plot(left.x + 1, left.y + first * direction);
    if (columns_between >= 2)
        plot(left.x + 2, left.y + second * direction);
    if (columns_between >= 3)
        plot(right.x - 1, tie ? right.y : right.y - first * direction);
}

/// Calls `plot(x, y)` once for each pixel of a line. The pixels are the same whichever end comes first.
template <typename Plot>
void WalkDoubleStepLine(PixelPoint from, PixelPoint to, Plot plot)
{
    if (std::abs(to.y - from.y) > std::abs(to.x - from.x))
        WalkWideLine({from.y, from.x}, {to.y, to.x}, [&](int y, int x) { plot(x, y); });
    else if (from.x != to.x)
        WalkWideLine(from, to, plot);
    else
        plot(from.x, from.y);
}

} // namespace kv
