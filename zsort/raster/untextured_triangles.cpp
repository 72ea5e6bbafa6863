/*
 * Draws untextured triangles into the target held in zs_state, singly or from a list. The second
 * template argument of each call fixes how the pixels are coloured. NoDepth goes with the null
 * depth buffer that KvZsSceneRender binds: a later triangle covers an earlier one, so the order of
 * the calls decides what is seen.
 */
#include "render/raster/triangle.h"
#include "zsort/raster/routines.h"
#include "zsort/state.h"

namespace kv {

void ZsTriFlat(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<NoDepth, Flat<Index8>>(zs_state.target, *a, *b, *c);
}

void ZsTriSmooth(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<NoDepth, Ramp>(zs_state.target, *a, *b, *c);
}

void ZsTriRgb555Flat(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<NoDepth, Flat<Rgb555>>(zs_state.target, *a, *b, *c);
}

void ZsTriRgb555(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<NoDepth, Smooth<Rgb555>>(zs_state.target, *a, *b, *c);
}

void ZsTriRgb888Flat(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<NoDepth, Flat<Rgb888>>(zs_state.target, *a, *b, *c);
}

void ZsTriRgb888(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<NoDepth, Smooth<Rgb888>>(zs_state.target, *a, *b, *c);
}

// Takes the same template arguments as ZsTriSmooth, because one render type names both and a face
// must look alike whichever of them draws it.
void ZsListSmooth(std::span<const ListedTriangle> triangles)
{
    DrawTriangleList<NoDepth, Ramp>(zs_state.target, triangles);
}

void ZsListRgb555(std::span<const ListedTriangle> triangles)
{
    DrawTriangleList<NoDepth, Smooth<Rgb555>>(zs_state.target, triangles);
}

void ZsListRgb888(std::span<const ListedTriangle> triangles)
{
    DrawTriangleList<NoDepth, Smooth<Rgb888>>(zs_state.target, triangles);
}

} // namespace kv
