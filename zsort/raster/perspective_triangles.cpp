/*
 * Draws perspective-correct triangles from square 8-bit maps with packed rows of 64, 256 or 1024
 * texels. The size is a template argument, so the bound map must really have it. Each routine also
 * hands the shared rasteriser an affine routine, which must match it in lighting and accept the
 * same map.
 */
#include "render/raster/triangle.h"
#include "zsort/raster/routines.h"
#include "zsort/state.h"

namespace kv {

void ZsTriPerspTex64(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawPerspectiveTriangle<NoDepth, 64, Unshaded>(zs_state.target, ZsTriTexAnySize, *a, *b, *c);
}

void ZsTriPerspTex256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    // Only this size has an affine routine of its own; 64 and 1024 pass the one for any size.
    DrawPerspectiveTriangle<NoDepth, 256, Unshaded>(zs_state.target, ZsTriTex256, *a, *b, *c);
}

void ZsTriPerspTex1024(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawPerspectiveTriangle<NoDepth, 1024, Unshaded>(zs_state.target, ZsTriTexAnySize, *a, *b, *c);
}

void ZsTriPerspTexLit64(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawPerspectiveTriangle<NoDepth, 64, Lit<>>(zs_state.target, ZsTriTexLitAnySize, *a, *b, *c);
}

void ZsTriPerspTexLit256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawPerspectiveTriangle<NoDepth, 256, Lit<>>(zs_state.target, ZsTriTexLit256, *a, *b, *c);
}

void ZsTriPerspTexLit1024(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawPerspectiveTriangle<NoDepth, 1024, Lit<>>(zs_state.target, ZsTriTexLitAnySize, *a, *b, *c);
}

void ZsTriPerspTexDither1024(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    // Dithering applies to the perspective drawing alone, as the affine routine passed along is
    // the plain one.
    DrawPerspectiveTriangle<NoDepth, 1024, Unshaded, TexelPosition::Dithered>(zs_state.target,
                                                                              ZsTriTexAnySize, *a, *b, *c);
}

} // namespace kv
