// Materials: how a surface is coloured, lit and textured.
#pragma once

#include <kelvane/types.h>

struct kv_pixelmap;
struct zb_render_type;

/// `kv_material::flags`.
enum : std::uint32_t {
    KV_MATF_LIGHT = 0x0001,          ///< Lit by the enabled lights.
    KV_MATF_PRELIT = 0x0002,         ///< Colours or indices come from the vertices.
    KV_MATF_SMOOTH = 0x0004,         ///< Shaded per vertex, not per face.
    KV_MATF_ENVIRONMENT_I = 0x0008,  ///< Environment-mapped for a viewer at infinity.
    KV_MATF_ENVIRONMENT_L = 0x0010,  ///< Environment-mapped for a local viewer.
    KV_MATF_PERSPECTIVE = 0x0020,    ///< Textured with perspective correction.
    KV_MATF_DECAL = 0x0040,          ///< The texture lies over a fill of the material's own colour.
    KV_MATF_U_TO_I = 0x0080,         ///< After shading, the intensity is u.
    KV_MATF_V_TO_I = 0x0100,         ///< After shading, the intensity is v.
    KV_MATF_I_TO_U = 0x0200,         ///< After shading, u is the intensity.
    KV_MATF_I_TO_V = 0x0400,         ///< After shading, v is the intensity.
    KV_MATF_ALWAYS_VISIBLE = 0x0800, ///< Faces are never culled.
    KV_MATF_TWO_SIDED = 0x1000,      ///< Both sides of a face are drawn and lit.
    KV_MATF_FORCE_Z_0 = 0x2000,      ///< Drawn at depth 0, in front of everything.
    KV_MATF_DITHER = 0x4000,         ///< Textured with an ordered dither.
};

/// `kv_material::prepared_flags`.
enum : std::uint8_t {
    KV_PREPARED_FACE_SHADING = 0x01,   ///< Each face is shaded once.
    KV_PREPARED_VERTEX_SHADING = 0x02, ///< Each vertex is lit or mapped.
    KV_PREPARED_REGISTERED = 0x04,     ///< In its registry. Models have this mark too.
};

/// For `KvMaterialPrepare`: everything may have changed.
inline constexpr std::uint16_t KV_MATERIAL_PREP_ALL = 0x7FFF;

/// A named surface. It refers to its map and tables and does not own them.
struct kv_material {
    const char* identifier;
    kv_colour colour;
    std::uint8_t opacity; ///< 255 is opaque.
    kv_ufraction ka;      ///< Ambient reflectance.
    kv_ufraction kd;      ///< Diffuse reflectance.
    kv_ufraction ks;      ///< Specular reflectance.
    kv_scalar power;      ///< Specular power.
    std::uint32_t flags;  ///< `KV_MATF_*`.
    kv_matrix23 map_transform;
    std::uint8_t index_base;  ///< The first palette index of its ramp.
    std::uint8_t index_range; ///< How many shades follow that one.
    kv_pixelmap* colour_map;
    kv_pixelmap* screen_door;
    kv_pixelmap* index_shade;
    kv_pixelmap* index_blend;

    // Set by preparation.
    std::uint8_t prepared_flags;       ///< `KV_PREPARED_*`.
    const zb_render_type* render_type; ///< The routines that the renderer chose for it, or null.
};

/// A renderer's hook at the end of `KvMaterialPrepare`.
using kv_material_update_fn = std::int32_t (*)(kv_material* material, std::uint16_t flags);

/// A copy of the default material with a copy of `name`, which may be null. It is a resource under the
/// anchor: `KvResourceFree` or `KvEnd` frees it. Null after a failure.
kv_material* KvMaterialAllocate(const char* name);

/// Readies a new or changed material for the renderer. Returns what the renderer's hook returns, or the
/// material's address when no renderer has begun.
std::intptr_t KvMaterialPrepare(kv_material* material, std::uint16_t flags);
