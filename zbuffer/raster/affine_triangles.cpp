/*
 * Draws textured triangles whose texture coordinates are not corrected for perspective. Each
 * routine has the same signature and just names, as template arguments, the depth test, the way
 * texels are fetched, the shading and whether texel 0 is drawn; DrawTriangle does the work on the
 * shared `zb_state.target`. That target must therefore be set up before a call. The two decals
 * instead combine an untextured routine with a textured one from this file.
 */
#include "render/raster/decal.h"
#include "render/raster/dither.h"
#include "render/raster/triangle.h"
#include "zbuffer/raster/routines.h"
#include "zbuffer/state.h"

namespace kv {

void ZbTriTex256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    // Without a ZeroTexel argument, texel 0 is transparent. The less-or-equal test lets a later
    // triangle replace one at the same depth.
    DrawTriangle<DepthLessEqual, Textured<Wrap256<>>>(zb_state.target, *a, *b, *c);
}

void ZbTriTexLit256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<DepthLessEqual, Textured<Wrap256<>, Lit<>>>(zb_state.target, *a, *b, *c);
}

void ZbTriTexDither256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<DepthLessEqual, Textured<Wrap256<TexelDither>>>(zb_state.target, *a, *b, *c);
}

void ZbTriTexLitDither256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    // The two dithers are separate choices: one belongs to the texel fetch, the other to the
    // light.
    DrawTriangle<DepthLessEqual, Textured<Wrap256<TexelDither>, Lit<ShadeDither>>>(zb_state.target, *a, *b,
                                                                                   *c);
}

void ZbTriTexShadeMap256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<DepthLessEqual, Textured<Wrap256<>, LitByMap, ZeroTexel::Opaque>>(zb_state.target, *a, *b,
                                                                                   *c);
}

void ZbTriTexLitBlend256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    // The depth is tested but not stored. A farther surface drawn later would not be held back and
    // would cover the blend, so opaque triangles need to come first.
    DrawTriangle<DepthLessEqualNoWrite, Textured<Wrap256<>, LitAndBlended, ZeroTexel::Opaque>>(
        zb_state.target, *a, *b, *c);
}

void ZbTriTexRgbShade256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<DepthLessEqual, Textured<Wrap256<>, LitInRgb, ZeroTexel::Opaque>>(zb_state.target, *a, *b,
                                                                                   *c);
}

void ZbTriTexAnySize(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<DepthLessEqual, Textured<WrapAnySize<Index8>>>(zb_state.target, *a, *b, *c);
}

void ZbTriTexLitAnySize(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<DepthLessEqual, Textured<WrapAnySize<Index8>, Lit<>>>(zb_state.target, *a, *b, *c);
}

void ZbTriTexMapShadeAnySize(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    // Shades through a map like ZbTriTexShadeMap256, but leaves texel 0 transparent.
    DrawTriangle<DepthLessEqual, Textured<WrapAnySize<Index8>, LitByMap>>(zb_state.target, *a, *b, *c);
}

void ZbTriRgb555TexAnySize(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<DepthLessEqual, Textured<WrapAnySize<Rgb555>>>(zb_state.target, *a, *b, *c);
}

void ZbTriRgb888TexAnySize(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<DepthLessEqual, Textured<WrapAnySize<Rgb888>>>(zb_state.target, *a, *b, *c);
}

void ZbTriDecal(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    // Both routines get the same vertices. The flat one stores its depths, and the textured one
    // then meets equal depths, which its less-or-equal test lets through. With a strict test the
    // texture would vanish.
    DrawDecal(zb_state.target, {ZbTriFlat, ZbTriTexAnySize}, *a, *b, *c);
}

void ZbTriDecalLit(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    // The same pairing with light in both layers, so the colour seen through the transparent
    // texels is shaded as well.
    DrawLitDecal(zb_state.target, {ZbTriSmooth, ZbTriTexLitAnySize}, *a, *b, *c);
}

} // namespace kv
