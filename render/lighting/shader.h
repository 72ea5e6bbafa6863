// What gives the vertices of one material their colour and texture coordinates. It works in up to three
// stages, each chosen once for the material and run over all of its vertices in one loop.
#pragma once

#include "render/lighting/lights.h"
#include "render/raster/screen_vertex.h"

#include <kelvane/material.h>
#include <kelvane/model.h>

#include <array>
#include <span>

namespace kv {

struct Shader;

/// Writes some of `u`, `v`, `i`, `r`, `g` and `b`.
using kv_vertex_shade_fn = void (*)(const Shader& shader, const kv_vertex& vertex, const kv_normal3& normal,
                                    kv_screen_vertex& out);

/// Returns a palette index or a `kv_colour`. `reverse` shades the back of the face.
using kv_face_shade_fn = std::uint32_t (*)(const Shader& shader, const kv_vertex& first_vertex,
                                           const kv_face& face, bool reverse);

/// Some vertices of a model, by index, and where their results go.
struct VertexRun {
    std::span<const std::uint16_t> indices;
    const kv_vertex* vertices;
    kv_screen_vertex* screen_vertices;
};

/// One routine in two forms: for a vertex with any normal, and inlined into a loop over vertices with their
/// own normals.
struct ShadeStage {
    kv_vertex_shade_fn one;
    void (*many)(const Shader& shader, VertexRun run);
};

template <kv_vertex_shade_fn Shade>
[[gnu::flatten]] void ShadeEach(const Shader& shader, VertexRun run)
{
    for (const std::uint16_t index : run.indices)
        Shade(shader, run.vertices[index], run.vertices[index].normal, run.screen_vertices[index]);
}

template <kv_vertex_shade_fn Shade>
inline constexpr ShadeStage stage_of{Shade, ShadeEach<Shade>};

/// The colour stages for one kind of colour buffer.
struct ColourRoutines {
    ShadeStage lit;
    ShadeStage one_light; ///< Gives what `lit` gives, in a scene with `single_light`.
    ShadeStage unlit;
    ShadeStage prelit;
    kv_face_shade_fn face;
};

extern const ColourRoutines indexed_routines;
extern const ColourRoutines true_colour_routines;

/// The stage that gives a material with a colour map its u and v.
const ShadeStage& CoordinateStage(const kv_material& material);

struct Shader {
    const kv_material& material;
    const ModelSpace& space;
    kv_matrix23 map_transform_texels; ///< The material's `map_transform`, then the size of its map.
    kv_scalar shade_base;             ///< The `i` of no light...
    kv_scalar shade_range;            ///< ...and what full light adds to it.

    const ShadeStage* coordinates; ///< Null without a colour map.
    const ShadeStage* colour;
    const ShadeStage* copies; ///< Null unless the material's flags copy one component to another.
    kv_face_shade_fn face_shade;

    void ShadeVertex(const kv_vertex& vertex, const kv_normal3& normal, kv_screen_vertex& out) const;
    void ShadeVertices(const VertexRun& run) const;

    /// The colour of a whole face, which is that of its first vertex with the face's normal.
    kv_screen_vertex ShadeCorner(const kv_vertex& first_vertex, const kv_face& face, bool reverse) const;
};

/// The shader of a material in the current model.
Shader ZbMaterialLightingSelect(const kv_material& material, const ModelSpace& space);

/// Whether a material's faces take anything from their vertices, rather than one colour each.
bool ShadesVertices(const kv_material& material);

/// The normal of the other side.
kv_normal3 Reversed(const kv_normal3& normal);

} // namespace kv
