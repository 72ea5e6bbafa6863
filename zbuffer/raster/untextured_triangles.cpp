/*
 * Draws triangles without a map, flat or smooth, in the three pixel formats. Each pairing comes
 * twice, for a single triangle and for a list, with the same depth test and shading, so a caller
 * may choose between them by speed. The strict test means that at equal depth the triangle drawn
 * first stays.
 */
#include "render/raster/triangle.h"
#include "zbuffer/raster/routines.h"
#include "zbuffer/state.h"

namespace kv {

void ZbTriFlat(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    // The colour comes from the target and not from the vertices, so it must be set before the
    // call. ZbTriDecal also uses this routine as its lower layer.
    DrawTriangle<DepthLess, Flat<Index8>>(zb_state.target, *a, *b, *c);
}

void ZbTriSmooth(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    // Serves as the lower layer of ZbTriDecalLit too, so a change of its depth test would affect
    // decals.
    DrawTriangle<DepthLess, Ramp>(zb_state.target, *a, *b, *c);
}

void ZbTriRgb555Flat(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<DepthLess, Flat<Rgb555>>(zb_state.target, *a, *b, *c);
}

void ZbTriRgb555Smooth(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<DepthLess, Smooth<Rgb555>>(zb_state.target, *a, *b, *c);
}

void ZbTriRgb888Flat(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<DepthLess, Flat<Rgb888>>(zb_state.target, *a, *b, *c);
}

void ZbTriRgb888Smooth(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex* c)
{
    DrawTriangle<DepthLess, Smooth<Rgb888>>(zb_state.target, *a, *b, *c);
}

void ZbListFlat(std::span<const ListedTriangle> triangles)
{
    // Must keep the same template arguments as ZbTriFlat, or a triangle would change its look with
    // the way it is submitted.
    DrawTriangleList<DepthLess, Flat<Index8>>(zb_state.target, triangles);
}

void ZbListSmooth(std::span<const ListedTriangle> triangles)
{
    DrawTriangleList<DepthLess, Ramp>(zb_state.target, triangles);
}

void ZbListRgb555Flat(std::span<const ListedTriangle> triangles)
{
    DrawTriangleList<DepthLess, Flat<Rgb555>>(zb_state.target, triangles);
}

void ZbListRgb555Smooth(std::span<const ListedTriangle> triangles)
{
    DrawTriangleList<DepthLess, Smooth<Rgb555>>(zb_state.target, triangles);
}

void ZbListRgb888Flat(std::span<const ListedTriangle> triangles)
{
    DrawTriangleList<DepthLess, Flat<Rgb888>>(zb_state.target, triangles);
}

void ZbListRgb888Smooth(std::span<const ListedTriangle> triangles)
{
    // An empty span is a valid argument to pass, as the count travels with the pointer.
    DrawTriangleList<DepthLess, Smooth<Rgb888>>(zb_state.target, triangles);
}

} // namespace kv
