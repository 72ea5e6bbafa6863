/*
 * Draws lines and points into the shared `zb_state.target`, with one routine for each pairing of
 * pixel format and shading. DrawLine and DrawPoint do the work, and the template arguments match
 * between a line and its point except for the textured 15-bit pair. All use the strict depth test,
 * so at equal depth what was drawn first stays: a line lying exactly in a surface already drawn
 * does not show.
 */
#include "render/raster/line.h"
#include "zbuffer/raster/routines.h"
#include "zbuffer/state.h"

namespace kv {

void ZbLineIndex(const kv_screen_vertex* a, const kv_screen_vertex* b)
{
    // The 8-bit routines use Ramp where the 15-bit and 24-bit ones use Smooth with their pixel
    // format.
    DrawLine<DepthLess, Ramp>(zb_state.target, *a, *b);
}

void ZbLineTex(const kv_screen_vertex* a, const kv_screen_vertex* b)
{
    DrawLine<DepthLess, Textured<WrapAnySize<Index8>>>(zb_state.target, *a, *b);
}

void ZbLineTexLit(const kv_screen_vertex* a, const kv_screen_vertex* b)
{
    // The texel fetch is the same as in ZbLineTex, so texel 0 is skipped here too; just the light
    // is added.
    DrawLine<DepthLess, Textured<WrapAnySize<Index8>, Lit<>>>(zb_state.target, *a, *b);
}

void ZbLineRgb555(const kv_screen_vertex* a, const kv_screen_vertex* b)
{
    DrawLine<DepthLess, Smooth<Rgb555>>(zb_state.target, *a, *b);
}

void ZbLineRgb555Tex(const kv_screen_vertex* a, const kv_screen_vertex* b)
{
    DrawLine<DepthLess, Textured<WrapAnySize<Rgb555>>>(zb_state.target, *a, *b);
}

void ZbLineRgb888(const kv_screen_vertex* a, const kv_screen_vertex* b)
{
    DrawLine<DepthLess, Smooth<Rgb888>>(zb_state.target, *a, *b);
}

void ZbLineRgb888Tex(const kv_screen_vertex* a, const kv_screen_vertex* b)
{
    DrawLine<DepthLess, Textured<WrapAnySize<Rgb888>>>(zb_state.target, *a, *b);
}

void ZbPointIndex(const kv_screen_vertex* vertex)
{
    DrawPoint<DepthLess, Ramp>(zb_state.target, *vertex);
}

void ZbPointTex(const kv_screen_vertex* vertex)
{
    DrawPoint<DepthLess, Textured<WrapAnySize<Index8>>>(zb_state.target, *vertex);
}

void ZbPointTexLit(const kv_screen_vertex* vertex)
{
    DrawPoint<DepthLess, Textured<WrapAnySize<Index8>, Lit<>>>(zb_state.target, *vertex);
}

void ZbPointRgb555(const kv_screen_vertex* vertex)
{
    DrawPoint<DepthLess, Smooth<Rgb555>>(zb_state.target, *vertex);
}

// Unlike its line, and every other textured point, this one draws a texel of 0.
void ZbPointRgb555Tex(const kv_screen_vertex* vertex)
{
    DrawPoint<DepthLess, Textured<WrapAnySize<Rgb555>, Unshaded, ZeroTexel::Opaque>>(zb_state.target,
                                                                                     *vertex);
}

void ZbPointRgb888(const kv_screen_vertex* vertex)
{
    DrawPoint<DepthLess, Smooth<Rgb888>>(zb_state.target, *vertex);
}

void ZbPointRgb888Tex(const kv_screen_vertex* vertex)
{
    DrawPoint<DepthLess, Textured<WrapAnySize<Rgb888>>>(zb_state.target, *vertex);
}

// Any mode other than 0 draws the texel, not just 1. The choice also decides whether a texel of 0
// is drawn, as the textured routine draws it.
void ZbPointRgb555Mode(std::uint8_t mode, const kv_screen_vertex* vertex)
{
    (mode == 0 ? ZbPointRgb555 : ZbPointRgb555Tex)(vertex);
}

// Chooses as the 15-bit version does, but here a texel of 0 leaves the pixel alone.
void ZbPointRgb888Mode(std::uint8_t mode, const kv_screen_vertex* vertex)
{
    (mode == 0 ? ZbPointRgb888 : ZbPointRgb888Tex)(vertex);
}

} // namespace kv
