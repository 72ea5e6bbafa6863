#include "render/raster/decal.h"

#include "core/math/arithmetic.h"
#include "render/raster/triangle_setup.h"

#include <kelvane/material.h>

#include <array>
#include <cstdint>

namespace kv {
namespace {

// The passes would break a tie differently, and depths taken from different top corners differ enough to
// speckle. Corners that are already in order stay so in both.
Corners SortForBothPasses(const kv_screen_vertex& a, const kv_screen_vertex& b, const kv_screen_vertex& c)
{
    return SortCorners<any_size_rules.sort>(a, b, c);
}

/// Draws with each `i` moved from 0 to 256 onto `base` to `base + range`.
void DrawRescaled(zb_triangle_fn draw, const Corners& corners, std::int32_t base, std::int32_t range)
{
    std::array copies{*corners.top, *corners.middle, *corners.bottom};
    for (kv_screen_vertex& copy : copies)
        copy.i = Add(IntToScalar(base), Mul(copy.i, range * (KV_ONE / 256)));
    draw(&copies[0], &copies[1], &copies[2]);
}

} // namespace

void DrawDecal(RasterTarget& target, DecalPasses passes, const kv_screen_vertex& a, const kv_screen_vertex& b,
               const kv_screen_vertex& c)
{
    if (!target.material)
        return;
    const Corners corners = SortForBothPasses(a, b, c);
    target.flat_index = target.material->index_base;
    passes.fill(corners.top, corners.middle, corners.bottom);
    passes.texture(corners.top, corners.middle, corners.bottom);
}

void DrawLitDecal(const RasterTarget& target, DecalPasses passes, const kv_screen_vertex& a,
                  const kv_screen_vertex& b, const kv_screen_vertex& c)
{
    if (!target.material)
        return;
    const Corners corners = SortForBothPasses(a, b, c);
    DrawRescaled(passes.fill, corners, target.material->index_base, target.material->index_range);
    DrawRescaled(passes.texture, corners, 0, target.shade_table.height);
}

} // namespace kv
