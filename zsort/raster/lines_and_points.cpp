/*
 * Draws lines and points without a depth test, in 8-bit, 15-bit and 24-bit colour. The template
 * arguments choose between the vertices' own colour and a texel, with lighting for 8-bit maps
 * only. Each routine draws into `zs_state.target` as it is bound at the time, so the material must
 * be bound before the call.
 */
#include "render/raster/line.h"
#include "zsort/raster/routines.h"
#include "zsort/state.h"

namespace kv {

void ZsLineIndex(const kv_screen_vertex* a, const kv_screen_vertex* b)
{
    // `Ramp` takes its colour from the vertices' palette index, and `ZsPointIndex` uses it too, so
    // a point matches the end of a line at the same vertex.
    DrawLine<NoDepth, Ramp>(zs_state.target, *a, *b);
}

void ZsLineTex(const kv_screen_vertex* a, const kv_screen_vertex* b)
{
    // `WrapAnySize` lets one routine serve each map size, where triangles have faster special
    // cases.
    DrawLine<NoDepth, Textured<WrapAnySize<Index8>>>(zs_state.target, *a, *b);
}

void ZsLineTexLit(const kv_screen_vertex* a, const kv_screen_vertex* b)
{
    DrawLine<NoDepth, Textured<WrapAnySize<Index8>, Lit<>>>(zs_state.target, *a, *b);
}

void ZsLineRgb555(const kv_screen_vertex* a, const kv_screen_vertex* b)
{
    DrawLine<NoDepth, Smooth<Rgb555>>(zs_state.target, *a, *b);
}

void ZsLineRgb555Tex(const kv_screen_vertex* a, const kv_screen_vertex* b)
{
    DrawLine<NoDepth, Textured<WrapAnySize<Rgb555>>>(zs_state.target, *a, *b);
}

void ZsLineRgb888(const kv_screen_vertex* a, const kv_screen_vertex* b)
{
    DrawLine<NoDepth, Smooth<Rgb888>>(zs_state.target, *a, *b);
}

void ZsLineRgb888Tex(const kv_screen_vertex* a, const kv_screen_vertex* b)
{
    DrawLine<NoDepth, Textured<WrapAnySize<Rgb888>>>(zs_state.target, *a, *b);
}

void ZsPointIndex(const kv_screen_vertex* vertex)
{
    DrawPoint<NoDepth, Ramp>(zs_state.target, *vertex);
}

void ZsPointTex(const kv_screen_vertex* vertex)
{
    DrawPoint<NoDepth, Textured<WrapAnySize<Index8>>>(zs_state.target, *vertex);
}

void ZsPointTexLit(const kv_screen_vertex* vertex)
{
    DrawPoint<NoDepth, Textured<WrapAnySize<Index8>, Lit<>>>(zs_state.target, *vertex);
}

void ZsPointRgb555(const kv_screen_vertex* vertex)
{
    DrawPoint<NoDepth, Smooth<Rgb555>>(zs_state.target, *vertex);
}

void ZsPointRgb555Tex(const kv_screen_vertex* vertex)
{
    DrawPoint<NoDepth, Textured<WrapAnySize<Rgb555>>>(zs_state.target, *vertex);
}

void ZsPointRgb888(const kv_screen_vertex* vertex)
{
    DrawPoint<NoDepth, Smooth<Rgb888>>(zs_state.target, *vertex);
}

void ZsPointRgb888Tex(const kv_screen_vertex* vertex)
{
    DrawPoint<NoDepth, Textured<WrapAnySize<Rgb888>>>(zs_state.target, *vertex);
}

// Any mode but 0 draws the texel, so values above 1 act like 1.
void ZsPointRgb555Mode(std::uint8_t mode, const kv_screen_vertex* vertex)
{
    (mode == 0 ? ZsPointRgb555 : ZsPointRgb555Tex)(vertex);
}

void ZsPointRgb888Mode(std::uint8_t mode, const kv_screen_vertex* vertex)
{
    (mode == 0 ? ZsPointRgb888 : ZsPointRgb888Tex)(vertex);
}

} // namespace kv
