#include "render/lighting/shader.h"

#include "core/math/arithmetic.h"
#include "render/raster/target.h"
#include "render/scene.h"

namespace kv {
namespace {

constexpr std::uint32_t copy_flags = KV_MATF_U_TO_I | KV_MATF_V_TO_I | KV_MATF_I_TO_U | KV_MATF_I_TO_V;

/// A decal's rasteriser scales this to both the material's ramp and its shade table.
constexpr std::int32_t decal_shades = 255;

void ZbColourFlagsApply(const Shader& shader, const kv_vertex&, const kv_normal3&, kv_screen_vertex& out)
{
    // What no earlier stage has written is 0.
    if (!shader.coordinates)
        out.u = out.v = 0;
    if (scene_state.render_type_set->true_colour)
        out.i = 0;

    const std::uint32_t flags = shader.material.flags;
    if (flags & KV_MATF_U_TO_I)
        out.i = out.u;
    if (flags & KV_MATF_V_TO_I)
        out.i = out.v;
    if (flags & KV_MATF_I_TO_U)
        out.u = out.i;
    if (flags & KV_MATF_I_TO_V)
        out.v = out.i;
}

const ShadeStage& ColourStage(const ColourRoutines& routines, const kv_material& material)
{
    if (material.flags & KV_MATF_PRELIT)
        return routines.prelit;
    if (material.flags & KV_MATF_LIGHT)
        return scene_state.lights.single_light ? routines.one_light : routines.lit;
    return routines.unlit;
}

/// Half a step is added to the base, so that the whole part of `i` is the nearest shade.
void SetShades(Shader& shader, std::int32_t first, std::int32_t range)
{
    shader.shade_base = IntToScalar(first) + KV_ONE / 2;
    shader.shade_range = IntToScalar(range);
}

/// A mapped material's shades are rows of its shade table, and so count from 0 even if it has no table.
std::int32_t BrightestMappedShade(const kv_material& material)
{
    if (material.flags & KV_MATF_DECAL)
        return decal_shades;
    return material.index_shade ? material.index_shade->height - 1 : material.index_range;
}

kv_matrix23 InTexels(kv_matrix23 transform, const kv_pixelmap& map)
{
    for (kv_vector2& row : transform.m)
        row = {Times(row[0], map.width), Times(row[1], map.height)};
    return transform;
}

} // namespace

void Shader::ShadeVertex(const kv_vertex& vertex, const kv_normal3& normal, kv_screen_vertex& out) const
{
    for (const ShadeStage* stage : {coordinates, colour, copies}) {
        if (stage)
            stage->one(*this, vertex, normal, out);
    }
}

void Shader::ShadeVertices(const VertexRun& run) const
{
    for (const ShadeStage* stage : {coordinates, colour, copies}) {
        if (stage)
            stage->many(*this, run);
    }
}

kv_screen_vertex Shader::ShadeCorner(const kv_vertex& first_vertex, const kv_face& face, bool reverse) const
{
    const kv_normal3 normal = reverse ? Reversed(face.normal) : face.normal;
    kv_screen_vertex out{};
    // Texture coordinates can reach the colour only by being copied.
    if (copies)
        ShadeVertex(first_vertex, normal, out);
    else
        colour->one(*this, first_vertex, normal, out);
    return out;
}

Shader ZbMaterialLightingSelect(const kv_material& material, const ModelSpace& space)
{
    const ColourRoutines& routines =
        scene_state.render_type_set->true_colour ? true_colour_routines : indexed_routines;
    Shader shader{.material = material,
                  .space = space,
                  .colour = &ColourStage(routines, material),
                  .copies = (material.flags & copy_flags) ? &stage_of<ZbColourFlagsApply> : nullptr,
                  .face_shade = routines.face};

    if (const kv_pixelmap* map = UsableMap(material)) {
        shader.coordinates = &CoordinateStage(material);
        shader.map_transform_texels = InTexels(material.map_transform, *map);
        SetShades(shader, 0, BrightestMappedShade(material));
    } else {
        SetShades(shader, material.index_base, material.index_range);
    }
    return shader;
}

bool ShadesVertices(const kv_material& material)
{
    return (material.flags & KV_MATF_SMOOTH) || UsableMap(material);
}

kv_normal3 Reversed(const kv_normal3& normal)
{
    // -1.0 has no exact opposite among the fractions.
    const auto opposite = [](kv_fraction f) { return Saturate<kv_fraction>(-f); };
    return {opposite(normal[0]), opposite(normal[1]), opposite(normal[2])};
}

} // namespace kv
