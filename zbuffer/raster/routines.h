// The Z-buffer renderer's rasterisers, which draw into `zb_state.target`. Textured triangles draw where they
// are no farther than the stored depth; all other routines only where they are nearer.
#pragma once

#include "render/raster/screen_vertex.h"

#include <cstdint>

namespace kv {

// 8-bit, untextured. The flat triangle draws the target's `flat_index`.
void ZbTriFlat(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriSmooth(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);

// 8-bit, from 256 x 256 maps with packed rows.
void ZbTriTex256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriTexLit256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriTexDither256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriTexLitDither256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);

// The same with no transparent texel: lit by a second map, blended with the buffer, lit in three channels.
void ZbTriTexShadeMap256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriTexLitBlend256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriTexRgbShade256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);

// 8-bit, from maps of any size. A decal shows the material's own colours through its transparent texels.
void ZbTriTexAnySize(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriTexLitAnySize(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriTexMapShadeAnySize(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriDecal(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriDecalLit(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);

// 8-bit, perspective-correct, from square maps with packed rows.
void ZbTriPerspTex64(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriPerspTex256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriPerspTex1024(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriPerspTexLit64(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriPerspTexLit256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriPerspTexLit1024(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriPerspTexDither1024(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);

// 15-bit and 24-bit. The flat triangles draw the target's `flat_colour`.
void ZbTriRgb555Flat(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriRgb555Smooth(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriRgb555TexAnySize(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriRgb888Flat(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriRgb888Smooth(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);
void ZbTriRgb888TexAnySize(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c);

// Lines include both ends. Their maps may have any size.
void ZbLineIndex(const kv_screen_vertex* a, const kv_screen_vertex* b);
void ZbLineTex(const kv_screen_vertex* a, const kv_screen_vertex* b);
void ZbLineTexLit(const kv_screen_vertex* a, const kv_screen_vertex* b);
void ZbLineRgb555(const kv_screen_vertex* a, const kv_screen_vertex* b);
void ZbLineRgb555Tex(const kv_screen_vertex* a, const kv_screen_vertex* b);
void ZbLineRgb888(const kv_screen_vertex* a, const kv_screen_vertex* b);
void ZbLineRgb888Tex(const kv_screen_vertex* a, const kv_screen_vertex* b);

void ZbPointIndex(const kv_screen_vertex* vertex);
void ZbPointTex(const kv_screen_vertex* vertex);
void ZbPointTexLit(const kv_screen_vertex* vertex);
void ZbPointRgb555(const kv_screen_vertex* vertex);
void ZbPointRgb555Tex(const kv_screen_vertex* vertex);
void ZbPointRgb888(const kv_screen_vertex* vertex);
void ZbPointRgb888Tex(const kv_screen_vertex* vertex);

// Mode 0 draws the vertex's colour and mode 1 its texel.
void ZbPointRgb555Mode(std::uint8_t mode, const kv_screen_vertex* vertex);
void ZbPointRgb888Mode(std::uint8_t mode, const kv_screen_vertex* vertex);

// Untextured triangles by the list, which is faster when they are small.
void ZbListFlat(std::span<const ListedTriangle> triangles);
void ZbListSmooth(std::span<const ListedTriangle> triangles);
void ZbListRgb555Flat(std::span<const ListedTriangle> triangles);
void ZbListRgb555Smooth(std::span<const ListedTriangle> triangles);
void ZbListRgb888Flat(std::span<const ListedTriangle> triangles);
void ZbListRgb888Smooth(std::span<const ListedTriangle> triangles);

} // namespace kv
