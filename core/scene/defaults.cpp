#include "core/scene/defaults.h"

#include "core/runtime/allocate.h"

#include <iterator>

namespace kv {
namespace {

/// Just short of the far side of a map, so that the texture does not wrap.
constexpr kv_scalar map_end = 0xFD70;

kv_vertex cube_vertices[] = {
    {{-KV_ONE, -KV_ONE, KV_ONE}, {0, map_end}},     {{KV_ONE, -KV_ONE, KV_ONE}, {map_end, map_end}},
    {{KV_ONE, KV_ONE, KV_ONE}, {map_end, map_end}}, {{-KV_ONE, KV_ONE, KV_ONE}, {0, map_end}},
    {{-KV_ONE, -KV_ONE, -KV_ONE}, {0, 0}},          {{KV_ONE, -KV_ONE, -KV_ONE}, {map_end, 0}},
    {{KV_ONE, KV_ONE, -KV_ONE}, {map_end, 0}},      {{-KV_ONE, KV_ONE, -KV_ONE}, {0, 0}},
};

constexpr kv_face Face(std::uint16_t a, std::uint16_t b, std::uint16_t c)
{
    return {.vertices = {a, b, c}, .smoothing = 1};
}

kv_face cube_faces[] = {
    Face(0, 1, 2), Face(0, 2, 3), Face(0, 4, 5), Face(0, 5, 1), Face(1, 5, 6), Face(1, 6, 2),
    Face(2, 6, 7), Face(2, 7, 3), Face(3, 7, 4), Face(3, 4, 0), Face(4, 7, 6), Face(4, 6, 5),
};

constexpr kv_material initial_material{
    .identifier = "default",
    .colour = 0xFFFFFF,
    .opacity = 255,
    .ka = KvScalar(0.1),
    .kd = KvScalar(0.7),
    .ks = 0,
    .power = KvScalar(20),
    .flags = KV_MATF_LIGHT,
    .map_transform = {{{KV_ONE, 0}, {0, KV_ONE}, {0, 0}}},
    .index_base = 0,
    .index_range = 63,
    .prepared_flags = KV_PREPARED_REGISTERED,
};

} // namespace

kv_model* NewDefaultModel()
{
    auto* model = Allocate<kv_model>(KV_RES_MODEL);
    if (model) {
        *model = {
            .identifier = "default_model",
            .vertices = cube_vertices,
            .faces = cube_faces,
            .nvertices = std::size(cube_vertices),
            .nfaces = std::size(cube_faces),
            .flags = KV_MODF_KEEP_ORIGINAL,
            .prepared_flags = KV_PREPARED_REGISTERED,
        };
    }
    return model;
}

kv_material* ResetDefaultMaterial()
{
    static kv_material material = initial_material;

    // `KvEnd` freed what the material referred to. The values that a program set stay.
    material.identifier = initial_material.identifier;
    material.colour_map = nullptr;
    material.screen_door = nullptr;
    material.index_shade = nullptr;
    material.index_blend = nullptr;

    // It is prepared again, as a material that has a render type counts as prepared.
    material.prepared_flags = initial_material.prepared_flags;
    if (material.render_type)
        KvMaterialPrepare(&material, KV_MATERIAL_PREP_ALL);
    return &material;
}

} // namespace kv
