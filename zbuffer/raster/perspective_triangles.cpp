/*
 * Draws perspective-correct textured triangles from square maps whose side is fixed at compile
 * time. Each routine also hands DrawPerspectiveTriangle an affine routine with the same shading,
 * to which it can pass a triangle on. The pair must agree in light and map size, or triangles of
 * one model would look different.
 */
#include "render/raster/triangle.h"
#include "zbuffer/raster/routines.h"
#include "zbuffer/state.h"

namespace kv {

void ZbTriPerspTex64(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    // The affine partner is the any-size one, because the faster-named 256 routine takes maps of
    // 256 x 256 alone.
    DrawPerspectiveTriangle<DepthLessEqual, 64, Unshaded>(zb_state.target, ZbTriTexAnySize, *a, *b, *c);
}

void ZbTriPerspTex256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawPerspectiveTriangle<DepthLessEqual, 256, Unshaded>(zb_state.target, ZbTriTex256, *a, *b, *c);
}

void ZbTriPerspTex1024(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawPerspectiveTriangle<DepthLessEqual, 1024, Unshaded>(zb_state.target, ZbTriTexAnySize, *a, *b, *c);
}

void ZbTriPerspTexLit64(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawPerspectiveTriangle<DepthLessEqual, 64, Lit<>>(zb_state.target, ZbTriTexLitAnySize, *a, *b, *c);
}

void ZbTriPerspTexLit256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawPerspectiveTriangle<DepthLessEqual, 256, Lit<>>(zb_state.target, ZbTriTexLit256, *a, *b, *c);
}

void ZbTriPerspTexLit1024(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawPerspectiveTriangle<DepthLessEqual, 1024, Lit<>>(zb_state.target, ZbTriTexLitAnySize, *a, *b, *c);
}

void ZbTriPerspTexDither1024(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    // The affine partner does not dither, so a triangle passed on to it is drawn with plain
    // texels.
    DrawPerspectiveTriangle<DepthLessEqual, 1024, Unshaded, TexelPosition::Dithered>(
        zb_state.target, ZbTriTexAnySize, *a, *b, *c);
}

} // namespace kv
