// Decals: a textured triangle over a fill in the material's own colours, which shows through texel 0.
#pragma once

#include "render/raster/screen_vertex.h"
#include "render/raster/target.h"

namespace kv {

/// The two routines of a decal. Both draw into the same target.
struct DecalPasses {
    zb_triangle_fn fill;
    zb_triangle_fn texture;
};

/// The fill is flat, in the material's `index_base`, which is left as the target's flat index.
void DrawDecal(RasterTarget& target, DecalPasses passes, const kv_screen_vertex& a, const kv_screen_vertex& b,
               const kv_screen_vertex& c);

/// The vertices' `i` runs from 0 to 256: over the material's ramp in the fill, and over the rows of its shade
/// table in the texture.
void DrawLitDecal(const RasterTarget& target, DecalPasses passes, const kv_screen_vertex& a,
                  const kv_screen_vertex& b, const kv_screen_vertex& c);

} // namespace kv
