/*
 * Builds the constant tables that pair a material test with the routines and vertex components
 * needed to draw what passes it. There is one table for each colour buffer type, and KvZsBegin
 * picks among them through zs_render_type_sets. The face group functions are instantiated with
 * ZsSink, so they store primitives for later, while the triangle, line and point routines in the
 * same row do the drawing once the primitives are sorted.
 */
#include "zsort/render_types.h"

#include "render/face_group.h"
#include "zsort/raster/routines.h"
#include "zsort/sink.h"

namespace kv {
namespace {

// A primitive has no colour of its own, so a flat face is a smooth one whose corners are alike.
constexpr zb_face_group_fn ZsFaceGroupRender = RenderFaceGroup<ZsSink, FaceColour::Unused>;
// Pairs with the same triangle routines as the smooth rows: the face's colour reaches them as a
// palette index at the corners.
constexpr zb_face_group_fn ZsFaceGroupRenderFlat = RenderFaceGroup<ZsSink, FaceColour::ToIndex>;
constexpr zb_face_group_fn ZsFaceGroupRenderFlatRgb = RenderFaceGroup<ZsSink, FaceColour::ToRgb>;

// The default suits affine mapping. Perspective rows must pass uv_w, or their triangle routine
// would lack the w it divides by.
constexpr zb_render_type Textured(MaterialTest test, zb_triangle_fn triangle,
                                  std::uint32_t interpolates = interpolated::uv)
{
    return {test, ZsFaceGroupRender, triangle, ZsLineTex, ZsPointTex, components::uv, interpolates};
}

// Flat and smooth lighting share a triangle routine and differ only in face_group, so a flat row
// overrides that argument alone.
constexpr zb_render_type LitTextured(MaterialTest test, zb_triangle_fn triangle,
                                     zb_face_group_fn face_group = ZsFaceGroupRender,
                                     std::uint32_t interpolates = interpolated::uv | interpolated::index)
{
    return {test, face_group, triangle, ZsLineTexLit, ZsPointTexLit, components::uv_index, interpolates};
}

// The face group is spelled out only because the interpolates argument comes after it.
constexpr zb_render_type PerspectiveLitTextured(MaterialTest test, zb_triangle_fn triangle)
{
    return LitTextured(test, triangle, ZsFaceGroupRender, interpolated::uv_w | interpolated::index);
}

/// Its lines and points take the vertices' palette index.
constexpr zb_render_type Decal(MaterialTest test, zb_triangle_fn triangle, std::uint32_t mask,
                               zb_face_group_fn face_group = ZsFaceGroupRender)
{
    // The interpolation mask is the component mask with the position bits cleared, so both sets of
    // constants must use the same bit for the same component.
    return {test, face_group, triangle, ZsLineIndex, ZsPointIndex, mask, mask & ~components::position};
}

using namespace accepts;

// Rows run from the narrowest test to any, which must stay last: a search that takes the first
// match would never reach a row below it. For the same reason the dithered 1024 row stands above
// the plain one. Only the untextured rows name a list routine; the helpers leave that member at
// its default.
constexpr zb_render_type index_8_types[] = {
    Textured(unlit_perspective.With(KV_MATF_DITHER).Packed(1024), ZsTriPerspTexDither1024,
             interpolated::uv_w),
    Textured(unlit_perspective.Packed(1024), ZsTriPerspTex1024, interpolated::uv_w),
    Textured(unlit_perspective.Packed(256), ZsTriPerspTex256, interpolated::uv_w),
    Textured(unlit_perspective.Packed(64), ZsTriPerspTex64, interpolated::uv_w),
    PerspectiveLitTextured(lit_perspective.Packed(1024), ZsTriPerspTexLit1024),
    PerspectiveLitTextured(lit_perspective.Packed(256), ZsTriPerspTexLit256),
    PerspectiveLitTextured(lit_perspective.Packed(64), ZsTriPerspTexLit64),

    Textured(unlit.Packed(256), ZsTriTex256),
    LitTextured(flat_lit.Packed(256), ZsTriTexLit256, ZsFaceGroupRenderFlat),
    LitTextured(smooth_lit.Packed(256), ZsTriTexLit256),

    Textured(unlit.Mapped(), ZsTriTexAnySize),
    LitTextured(flat_lit.Mapped(), ZsTriTexLitAnySize, ZsFaceGroupRenderFlat),
    LitTextured(smooth_lit.Mapped(), ZsTriTexLitAnySize),

    Decal(unlit_decal, ZsTriDecal, components::uv),
    Decal(flat_lit_decal, ZsTriDecalLit, components::uv_index, ZsFaceGroupRenderFlat),
    Decal(smooth_lit_decal, ZsTriDecalLit, components::uv_index),

    {smooth, ZsFaceGroupRender, ZsTriSmooth, ZsLineIndex, ZsPointIndex, components::index,
     interpolated::index, ZsListSmooth},
    {any, ZsFaceGroupRenderFlat, ZsTriSmooth, ZsLineIndex, ZsPointIndex, components::index,
     interpolated::index, ZsListSmooth},
};

// The smooth row tests smooth_unmapped where rgb_888_types tests smooth, so a change to one table
// can't simply be copied to the other.
constexpr zb_render_type rgb_555_types[] = {
    {unlit.Mapped(KV_PMT_RGB_555), ZsFaceGroupRender, ZsTriRgb555TexAnySize, ZsLineRgb555Tex,
     ZsPointRgb555Tex, components::uv, interpolated::uv},
    {smooth_unmapped, ZsFaceGroupRender, ZsTriRgb555, ZsLineRgb555, ZsPointRgb555, components::rgb,
     interpolated::rgb, ZsListRgb555},
    {any, ZsFaceGroupRenderFlatRgb, ZsTriRgb555, ZsLineRgb555, ZsPointRgb555, components::rgb,
     interpolated::rgb, ZsListRgb555},
};

constexpr zb_render_type rgb_888_types[] = {
    {unlit.Mapped(KV_PMT_RGB_888), ZsFaceGroupRender, ZsTriRgb888TexAnySize, ZsLineRgb888Tex,
     ZsPointRgb888Tex, components::uv, interpolated::uv},
    {smooth, ZsFaceGroupRender, ZsTriRgb888, ZsLineRgb888, ZsPointRgb888, components::rgb, interpolated::rgb,
     ZsListRgb888},
    {any, ZsFaceGroupRenderFlatRgb, ZsTriRgb888, ZsLineRgb888, ZsPointRgb888, components::rgb,
     interpolated::rgb, ZsListRgb888},
};

// The material tests, routines and colour_bytes of a set must all agree with its colour_type,
// since choosing the set is what fixes the pixel format for everything drawn.
constexpr zb_render_type_set sets[] = {
    {.colour_type = KV_PMT_INDEX_8, .colour_bytes = 1, .true_colour = false, .entries = index_8_types},
    {.colour_type = KV_PMT_RGB_555, .colour_bytes = 2, .true_colour = true, .entries = rgb_555_types},
    {.colour_type = KV_PMT_RGB_888, .colour_bytes = 3, .true_colour = true, .entries = rgb_888_types},
};

} // namespace

// Constant initialisation makes the span usable from other static initialisers, whatever order
// they run in. The sets have static storage, so zs_state may keep a pointer to one.
constinit const std::span<const zb_render_type_set> zs_render_type_sets = sets;

} // namespace kv
