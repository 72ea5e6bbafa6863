/*
 * Draws textured triangles without perspective correction, each routine choosing the texel format,
 * wrapping and lighting of a shared rasteriser. `NoDepth` means nothing is tested against a depth
 * buffer, so the order of the calls decides what stays visible. The buffers and the map come from
 * `zs_state.target`, which must be bound beforehand.
 */
#include "render/raster/decal.h"
#include "render/raster/triangle.h"
#include "zsort/raster/routines.h"
#include "zsort/state.h"

namespace kv {

void ZsTriTex256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<NoDepth, Textured<Wrap256<>>>(zs_state.target, *a, *b, *c);
}

void ZsTriTexLit256(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<NoDepth, Textured<Wrap256<>, Lit<>>>(zs_state.target, *a, *b, *c);
}

void ZsTriTexAnySize(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    // Serves maps that are not 256 x 256 with packed rows, and is also the textured half of the
    // unlit decal.
    DrawTriangle<NoDepth, Textured<WrapAnySize<Index8>>>(zs_state.target, *a, *b, *c);
}

void ZsTriTexLitAnySize(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<NoDepth, Textured<WrapAnySize<Index8>, Lit<>>>(zs_state.target, *a, *b, *c);
}

void ZsTriRgb555TexAnySize(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<NoDepth, Textured<WrapAnySize<Rgb555>>>(zs_state.target, *a, *b, *c);
}

void ZsTriRgb888TexAnySize(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<NoDepth, Textured<WrapAnySize<Rgb888>>>(zs_state.target, *a, *b, *c);
}

void ZsTriDecal(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawDecal(zs_state.target, {ZsTriFlat, ZsTriTexAnySize}, *a, *b, *c);
}

void ZsTriDecalLit(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    // Takes the smooth routine where the unlit decal takes the flat one, because lighting varies
    // the colour between the vertices.
    DrawLitDecal(zs_state.target, {ZsTriSmooth, ZsTriTexLitAnySize}, *a, *b, *c);
}

} // namespace kv
