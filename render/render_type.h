// Render types: which routines draw a material. One record and one selection serve both renderers.
#pragma once

#include "render/raster/screen_vertex.h"

#include <kelvane/material.h>
#include <kelvane/pixelmap.h>

#include <cstdint>
#include <span>

/// A material's key is its `flags` and these.
enum : std::uint32_t {
    ZB_KEY_INDEX_SHADE = 0x01000000,
    ZB_KEY_MAP_ALPHA = 0x04000000,
    ZB_KEY_MAP_PACKED_ROWS = 0x08000000,
    ZB_KEY_MAP_SQUARE_POW2 = 0x10000000,
    ZB_KEY_SCREEN_DOOR = 0x20000000,
    ZB_KEY_NO_TEXTURE = 0x40000000, ///< Only a program's own flags set it. No textured entry accepts it.
    ZB_KEY_MAPPED = 0x80000000,
};

namespace kv {

struct FaceGroup;

/// Which materials an entry accepts. A map type or size of 0 accepts any.
struct MaterialTest {
    std::uint32_t key_mask = 0;
    std::uint32_t key_value = 0;
    std::uint8_t map_type = 0;
    std::uint16_t map_width = 0;
    std::uint16_t map_height = 0;

    constexpr MaterialTest With(std::uint32_t bits) const
    {
        return {key_mask | bits, key_value | bits, map_type, map_width, map_height};
    }

    constexpr MaterialTest Without(std::uint32_t bits) const
    {
        return {key_mask | bits, key_value & ~bits, map_type, map_width, map_height};
    }

    /// With a colour map of any size.
    constexpr MaterialTest Mapped(std::uint8_t type = KV_PMT_INDEX_8) const
    {
        return MaterialTest{key_mask, key_value, type}.With(ZB_KEY_MAPPED).Without(ZB_KEY_NO_TEXTURE);
    }

    /// With a square 8-bit colour map that has no gaps between its rows.
    constexpr MaterialTest Packed(std::uint16_t side) const
    {
        const MaterialTest test = Mapped().With(ZB_KEY_MAP_PACKED_ROWS);
        return {test.key_mask, test.key_value, test.map_type, side, side};
    }
};

/// The vocabulary of the render-type tables.
namespace accepts {

inline constexpr MaterialTest any;
inline constexpr MaterialTest smooth = any.With(KV_MATF_SMOOTH);
inline constexpr MaterialTest smooth_unmapped = smooth.Without(ZB_KEY_MAPPED | ZB_KEY_NO_TEXTURE);
inline constexpr MaterialTest unlit =
    any.Without(KV_MATF_LIGHT | KV_MATF_PRELIT | KV_MATF_SMOOTH | KV_MATF_DECAL);
inline constexpr MaterialTest flat_lit = any.With(KV_MATF_LIGHT).Without(KV_MATF_SMOOTH | KV_MATF_DECAL);
inline constexpr MaterialTest smooth_lit = smooth.With(KV_MATF_LIGHT).Without(KV_MATF_DECAL);

inline constexpr MaterialTest unlit_perspective = unlit.With(KV_MATF_PERSPECTIVE);
inline constexpr MaterialTest lit_perspective = smooth_lit.With(KV_MATF_PERSPECTIVE);

inline constexpr MaterialTest unlit_decal = unlit.With(KV_MATF_DECAL).Mapped();
inline constexpr MaterialTest flat_lit_decal = flat_lit.With(KV_MATF_DECAL).Mapped();
inline constexpr MaterialTest smooth_lit_decal = smooth_lit.With(KV_MATF_DECAL).Mapped();

} // namespace accepts

/// Masks of the screen-vertex components that clipping interpolates. All include x, y, z and w.
namespace components {

inline constexpr std::uint32_t position = 0x00F;
inline constexpr std::uint32_t uv = position | 0x030;
inline constexpr std::uint32_t index = position | 0x040;
inline constexpr std::uint32_t rgb = position | 0x380;
inline constexpr std::uint32_t uv_index = uv | index;
inline constexpr std::uint32_t all = uv | index | rgb;

} // namespace components

/// Masks of what an entry's routines interpolate besides depth, in the same bits. Nothing reads them.
namespace interpolated {

inline constexpr std::uint32_t none = 0;
inline constexpr std::uint32_t uv = 0x030;
inline constexpr std::uint32_t uv_w = uv | 0x008;
inline constexpr std::uint32_t index = 0x040;
inline constexpr std::uint32_t rgb = 0x380;

} // namespace interpolated

} // namespace kv

using zb_face_group_fn = void (*)(const kv::FaceGroup& group);

/// The routines that draw one kind of material.
struct zb_render_type {
    kv::MaterialTest test;
    zb_face_group_fn face_group_render;
    zb_triangle_fn triangle;
    zb_line_fn line;
    zb_point_fn point;
    std::uint32_t clip_comp_mask;
    std::uint32_t edge_comp_mask;
    zb_triangle_list_fn triangle_list = nullptr; ///< Some triangle routines have this faster form.
};

/// The render types for one type of colour buffer. The first entry that accepts a material draws it.
struct zb_render_type_set {
    std::uint8_t colour_type;
    std::uint8_t depth_type; ///< Left 0 by a renderer without a depth buffer.
    std::uint8_t colour_bytes;
    std::uint8_t depth_bytes;
    bool true_colour;
    std::span<const zb_render_type> entries;
};

namespace kv {

/// The set of `sets` that draws into `colour_type`, or null.
const zb_render_type_set* FindRenderTypeSet(std::span<const zb_render_type_set> sets,
                                            std::uint8_t colour_type);

/// Makes `hook` the library's material-update hook, and prepares the default material and model with it.
void InstallMaterialUpdate(kv_material_update_fn hook);

/// The body of a material-update hook: stores the material's entry and returns its index. With no set, or
/// with flags that touch nothing in the key, it leaves the material alone and returns 0.
std::int32_t UpdateMaterial(const zb_render_type_set* set, kv_material& material, std::uint16_t flags,
                            const char* hook_name);

/// The entry to draw a material with, from a set whose last entry accepts everything. A material that was
/// prepared for another set, or has changed since, is prepared again.
const zb_render_type& RenderTypeOf(const zb_render_type_set& set, kv_material& material);

} // namespace kv
