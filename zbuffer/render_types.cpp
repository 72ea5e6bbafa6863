/*
 * Tabulates which routines draw a material's face groups, triangles, lines and points in each
 * colour format. Four helpers fill in what textured, lit, perspective and decal entries have in
 * common, and three arrays list the entries for 8-bit, 15-bit and 24-bit buffers. `sets` joins
 * each array to its pixelmap types and pixel sizes. `KvZbBegin` searches the exported span by
 * colour type, and the set it finds then serves material updates and scenes.
 */
#include "zbuffer/render_types.h"

#include "render/face_group.h"
#include "zbuffer/raster/routines.h"
#include "zbuffer/sink.h"

namespace kv {
namespace {

// For entries whose triangles need no colour from the face, such as textured or smooth ones.
constexpr zb_face_group_fn ZbFaceGroupRender = RenderFaceGroup<ZbSink, FaceColour::Unused>;
constexpr zb_face_group_fn ZbFaceGroupRenderFlat = RenderFaceGroup<ZbSink, FaceColour::ToSink>;
// Lets flat-lit materials use the triangle routines of smooth-lit ones. The two `ZbTriTexLit256`
// entries, for example, differ only in their test and in this function.
constexpr zb_face_group_fn ZbFaceGroupRenderFlatLit = RenderFaceGroup<ZbSink, FaceColour::ToIndex>;
// The true-colour tables share the 8-bit flat function, because the sink takes a colour of any
// format as one 32-bit value.
constexpr zb_face_group_fn ZbFaceGroupRenderFlatRgb = ZbFaceGroupRenderFlat;

constexpr zb_render_type Textured(MaterialTest test, zb_triangle_fn triangle,
                                  std::uint32_t interpolates = interpolated::uv)
{
    // The list routine that could follow is left out and so gets its default. Only the untextured
    // smooth and flat entries name one.
    return {test, ZbFaceGroupRender, triangle, ZbLineTex, ZbPointTex, components::uv, interpolates};
}

constexpr zb_render_type LitTextured(MaterialTest test, zb_triangle_fn triangle,
                                     zb_face_group_fn face_group = ZbFaceGroupRender,
                                     std::uint32_t interpolates = interpolated::uv | interpolated::index)
{
    // Lines and points get the same routines whatever the map's size, and for perspective
    // materials too; only the triangle routine varies.
    return {test, face_group, triangle, ZbLineTexLit, ZbPointTexLit, components::uv_index, interpolates};
}

constexpr zb_render_type PerspectiveLitTextured(MaterialTest test, zb_triangle_fn triangle)
{
    // The face group has to be spelt out, although it is the default, to reach the parameter after
    // it.
    return LitTextured(test, triangle, ZbFaceGroupRender, interpolated::uv_w | interpolated::index);
}

/// Its lines and points take the vertices' palette index.
constexpr zb_render_type Decal(MaterialTest test, zb_triangle_fn triangle, std::uint32_t mask,
                               zb_face_group_fn face_group = ZbFaceGroupRender)
{
    // The vertex components double as the interpolated set once the position bits are cleared, so
    // `components` and `interpolated` must use the same bits for the same values.
    return {test, face_group, triangle, ZbLineIndex, ZbPointIndex, mask, mask & ~components::position};
}

using namespace accepts;

// Narrow tests stand before wider ones: dithered 1024 before plain 1024, `Packed(256)` before
// `Mapped()`, and `any` at the end. Under a search that takes the first match, moving a wide test
// up would hide the later entries whose materials it also accepts.
constexpr zb_render_type index_8_types[] = {
    Textured(unlit_perspective.With(KV_MATF_DITHER).Packed(1024), ZbTriPerspTexDither1024,
             interpolated::uv_w),
    Textured(unlit_perspective.Packed(1024), ZbTriPerspTex1024, interpolated::uv_w),
    Textured(unlit_perspective.Packed(256), ZbTriPerspTex256, interpolated::uv_w),
    Textured(unlit_perspective.Packed(64), ZbTriPerspTex64, interpolated::uv_w),
    PerspectiveLitTextured(lit_perspective.Packed(1024), ZbTriPerspTexLit1024),
    PerspectiveLitTextured(lit_perspective.Packed(256), ZbTriPerspTexLit256),
    PerspectiveLitTextured(lit_perspective.Packed(64), ZbTriPerspTexLit64),

    Textured(unlit.With(KV_MATF_DITHER).Without(KV_MATF_PERSPECTIVE).Packed(256), ZbTriTexDither256,
             interpolated::uv_w),
    PerspectiveLitTextured(smooth_lit.With(KV_MATF_DITHER).Without(KV_MATF_PERSPECTIVE).Packed(256),
                           ZbTriTexLitDither256),

    Textured(unlit.Packed(256), ZbTriTex256),
    LitTextured(flat_lit.Packed(256), ZbTriTexLit256, ZbFaceGroupRenderFlatLit),
    LitTextured(smooth_lit.Packed(256), ZbTriTexLit256),

    Textured(unlit.Mapped(), ZbTriTexAnySize),
    LitTextured(flat_lit.Mapped(), ZbTriTexLitAnySize, ZbFaceGroupRenderFlatLit),
    LitTextured(smooth_lit.Mapped(), ZbTriTexLitAnySize),

    Decal(unlit_decal, ZbTriDecal, components::uv),
    Decal(flat_lit_decal, ZbTriDecalLit, components::uv_index, ZbFaceGroupRenderFlatLit),
    Decal(smooth_lit_decal, ZbTriDecalLit, components::uv_index),

    {smooth, ZbFaceGroupRender, ZbTriSmooth, ZbLineIndex, ZbPointIndex, components::index,
     interpolated::index, ZbListSmooth},
    {any, ZbFaceGroupRenderFlat, ZbTriFlat, ZbLineIndex, ZbPointIndex, components::position,
     interpolated::none, ZbListFlat},
};

// No entry here lights a texture. Whatever fails the first two tests is drawn flat by the last
// one.
constexpr zb_render_type rgb_555_types[] = {
    {unlit.Mapped(KV_PMT_RGB_555), ZbFaceGroupRender, ZbTriRgb555TexAnySize, ZbLineRgb555Tex,
     ZbPointRgb555Tex, components::uv, interpolated::uv},
    {smooth_unmapped, ZbFaceGroupRender, ZbTriRgb555Smooth, ZbLineRgb555, ZbPointRgb555, components::rgb,
     interpolated::rgb, ZbListRgb555Smooth},
    {any, ZbFaceGroupRenderFlatRgb, ZbTriRgb555Flat, ZbLineRgb555, ZbPointRgb555, components::position,
     interpolated::rgb, ZbListRgb555Flat},
};

// Laid out like the 15-bit table, but the middle test is `smooth` where that one has
// `smooth_unmapped`.
constexpr zb_render_type rgb_888_types[] = {
    {unlit.Mapped(KV_PMT_RGB_888), ZbFaceGroupRender, ZbTriRgb888TexAnySize, ZbLineRgb888Tex,
     ZbPointRgb888Tex, components::uv, interpolated::uv},
    {smooth, ZbFaceGroupRender, ZbTriRgb888Smooth, ZbLineRgb888, ZbPointRgb888, components::rgb,
     interpolated::rgb, ZbListRgb888Smooth},
    {any, ZbFaceGroupRenderFlatRgb, ZbTriRgb888Flat, ZbLineRgb888, ZbPointRgb888, components::position,
     interpolated::rgb, ZbListRgb888Flat},
};

// The byte counts must agree with the types beside them, since `CheckStrides` compares row lengths
// through them.
constexpr zb_render_type_set sets[] = {
    {.colour_type = KV_PMT_INDEX_8,
     .depth_type = KV_PMT_DEPTH_16,
     .colour_bytes = 1,
     .depth_bytes = 2,
     .true_colour = false,
     .entries = index_8_types},
    {.colour_type = KV_PMT_RGB_555,
     .depth_type = KV_PMT_DEPTH_16,
     .colour_bytes = 2,
     .depth_bytes = 2,
     .true_colour = true,
     .entries = rgb_555_types},
    {.colour_type = KV_PMT_RGB_888,
     .depth_type = KV_PMT_DEPTH_16,
     .colour_bytes = 3,
     .depth_bytes = 2,
     .true_colour = true,
     .entries = rgb_888_types},
};

} // namespace

// The header's `extern` gives this constant external linkage. `constinit` rules out run-time
// initialisation, so static constructors in other files can already read it.
constinit const std::span<const zb_render_type_set> zb_render_type_sets = sets;

} // namespace kv
