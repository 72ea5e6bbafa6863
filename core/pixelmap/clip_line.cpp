#include "core/math/arithmetic.h"
#include "core/pixelmap/clipping.h"

#include <utility>

namespace kv {
namespace {

/// Clips a line that runs rightward and downward. Each cut is worked out from the ends as the cuts before
/// it left them, so their order decides the pixels.
std::optional<PixelLine> ClipFallingLine(PixelLine line, int last_x, int last_y)
{
    auto& [from, to] = line;
    if (to.x < 0 || from.x > last_x || to.y < 0 || from.y > last_y)
        return std::nullopt;

    if (from.y < 0)
        from = {from.x + MulDiv(-from.y, to.x - from.x, to.y - from.y), 0};
    if (to.y > last_y)
        to = {to.x - MulDiv(to.y - last_y, to.x - from.x, to.y - from.y), last_y};

    // The line may have passed outside a corner.
    if (to.x < 0 || from.x > last_x)
        return std::nullopt;

    if (from.x < 0)
        from = {0, from.y + MulDiv(-from.x, to.y - from.y, to.x - from.x)};
    if (to.x > last_x)
        to = {last_x, to.y - MulDiv(to.x - last_x, to.y - from.y, to.x - from.x)};
    return line;
}

PixelLine UpsideDown(const PixelLine& line, int last_y)
{
    return {{line.from.x, last_y - line.from.y}, {line.to.x, last_y - line.to.y}};
}

} // namespace

std::optional<PixelLine> ClipLine(const kv_pixelmap& pixelmap, PixelLine line)
{
    if (pixelmap.width == 0 || pixelmap.height == 0)
        return std::nullopt;
    const int last_x = pixelmap.width - 1;
    const int last_y = pixelmap.height - 1;

    if (line.from.x > line.to.x)
        std::swap(line.from, line.to);
    if (line.from.y < line.to.y)
        return ClipFallingLine(line, last_x, last_y);

    const std::optional<PixelLine> clipped = ClipFallingLine(UpsideDown(line, last_y), last_x, last_y);
    if (!clipped)
        return std::nullopt;
    return UpsideDown(*clipped, last_y);
}

} // namespace kv
