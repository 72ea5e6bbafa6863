// The depth-sort renderer's rasterisers, which paint over whatever `zs_state.target` holds.
#pragma once

#include "render/raster/screen_vertex.h"

#include <cstdint>

namespace kv {

// 8-bit, untextured. The flat triangle draws the target's `flat_index`.
void ZsTriFlat(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZsTriSmooth(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);

// 8-bit, from 256 x 256 maps with packed rows.
void ZsTriTex256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZsTriTexLit256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);

// 8-bit, from maps of any size. A decal shows the material's own colours through its transparent texels.
void ZsTriTexAnySize(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZsTriTexLitAnySize(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZsTriDecal(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZsTriDecalLit(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);

// 8-bit, perspective-correct, from square maps with packed rows.
void ZsTriPerspTex64(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZsTriPerspTex256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZsTriPerspTex1024(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZsTriPerspTexLit64(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZsTriPerspTexLit256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZsTriPerspTexLit1024(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZsTriPerspTexDither1024(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);

// 15-bit and 24-bit. The flat triangles draw the target's `flat_colour`.
void ZsTriRgb555Flat(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZsTriRgb555(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZsTriRgb555TexAnySize(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZsTriRgb888Flat(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZsTriRgb888(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZsTriRgb888TexAnySize(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);

// Lines include both ends. Their maps may have any size.
void ZsLineIndex(const kv_screen_vertex* a, const kv_screen_vertex* b);
void ZsLineTex(const kv_screen_vertex* a, const kv_screen_vertex* b);
void ZsLineTexLit(const kv_screen_vertex* a, const kv_screen_vertex* b);
void ZsLineRgb555(const kv_screen_vertex* a, const kv_screen_vertex* b);
void ZsLineRgb555Tex(const kv_screen_vertex* a, const kv_screen_vertex* b);
void ZsLineRgb888(const kv_screen_vertex* a, const kv_screen_vertex* b);
void ZsLineRgb888Tex(const kv_screen_vertex* a, const kv_screen_vertex* b);

void ZsPointIndex(const kv_screen_vertex* vertex);
void ZsPointTex(const kv_screen_vertex* vertex);
void ZsPointTexLit(const kv_screen_vertex* vertex);
void ZsPointRgb555(const kv_screen_vertex* vertex);
void ZsPointRgb555Tex(const kv_screen_vertex* vertex);
void ZsPointRgb888(const kv_screen_vertex* vertex);
void ZsPointRgb888Tex(const kv_screen_vertex* vertex);

// Mode 0 draws the vertex's colour and mode 1 its texel.
void ZsPointRgb555Mode(std::uint8_t mode, const kv_screen_vertex* vertex);
void ZsPointRgb888Mode(std::uint8_t mode, const kv_screen_vertex* vertex);

// Untextured triangles by the list, which is faster when they are small.
void ZsListSmooth(std::span<const ListedTriangle> triangles);
void ZsListRgb555(std::span<const ListedTriangle> triangles);
void ZsListRgb888(std::span<const ListedTriangle> triangles);

} // namespace kv
