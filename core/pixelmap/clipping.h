// From a caller's coordinates to pixels that exist: the origin, and the clipping of rectangles and lines.
#pragma once

#include <kelvane/pixelmap.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace kv {

struct PixelPoint {
    int x;
    int y;
};

struct PixelRectangle {
    int x;
    int y;
    int width;
    int height;

    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
};

struct PixelLine {
    PixelPoint from;
    PixelPoint to;
};

/// The pixel that a caller means by (x, y). The sums wrap in 16 bits.
constexpr PixelPoint AddOrigin(const kv_pixelmap& pixelmap, std::int16_t x, std::int16_t y)
{
    return {static_cast<std::int16_t>(x + pixelmap.origin_x),
            static_cast<std::int16_t>(y + pixelmap.origin_y)};
}

constexpr bool Contains(const kv_pixelmap& pixelmap, PixelPoint point)
{
    return point.x >= 0 && point.x < pixelmap.width && point.y >= 0 && point.y < pixelmap.height;
}

constexpr PixelRectangle Intersection(const PixelRectangle& a, const PixelRectangle& b)
{
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

/// What lies inside the pixelmap of `rectangle`. It may be empty.
constexpr PixelRectangle ClipRectangle(const kv_pixelmap& pixelmap, const PixelRectangle& rectangle)
{
    return Intersection(rectangle, {0, 0, pixelmap.width, pixelmap.height});
}

/// What lies inside the pixelmap of `line`, with its left end first.
std::optional<PixelLine> ClipLine(const kv_pixelmap& pixelmap, PixelLine line);

} // namespace kv
