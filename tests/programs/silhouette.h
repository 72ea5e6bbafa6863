// Measuring what a program drew on a plain background, whose colour is that of the top left pixel.
#pragma once

#include "pc/host/host.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace kv::test {

/// In pixels. The right and bottom edges lie just outside it.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }

    friend std::ostream& operator<<(std::ostream& out, const Box& box)
    {
        return out << "x " << box.left << " to " << box.right << ", y " << box.top << " to " << box.bottom;
    }
};

/// The box around all that is not background; all zero on a blank screen.
inline Box Silhouette(const pc::Picture& picture)
{
    Box box{.left = static_cast<double>(picture.width), .top = static_cast<double>(picture.height)};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.pixels[y * picture.width + x] != picture.pixels[0])
                box = {std::min<double>(box.left, x), std::min<double>(box.top, y),
                       std::max(box.right, x + 1.0), y + 1.0};
        }
    }
    return box.right == 0 ? Box{} : box;
}

/// The rasterisers snap to whole pixels, and a sharp corner may lose one more.
MATCHER_P(IsNear, box, "is near " + testing::PrintToString(box))
{
    constexpr double tolerance = 2.5;
    return std::max({std::abs(arg.left - box.left), std::abs(arg.top - box.top),
                     std::abs(arg.right - box.right), std::abs(arg.bottom - box.bottom)}) <= tolerance;
}

/// The columns from `left` up to `right`.
inline pc::Picture Columns(const pc::Picture& picture, int left, int right)
{
    pc::Picture part{.width = right - left, .height = picture.height};
    for (int y = 0; y < picture.height; ++y) {
        const auto row = picture.pixels.begin() + y * picture.width;
        part.pixels.insert(part.pixels.end(), row + left, row + right);
    }
    return part;
}

inline int CountColours(pc::Picture picture)
{
    std::ranges::sort(picture.pixels);
    return std::unique(picture.pixels.begin(), picture.pixels.end()) - picture.pixels.begin();
}

} // namespace kv::test
