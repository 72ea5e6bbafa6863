// Where a vertex lies in its material's colour map: by its own coordinates, or by what it reflects.
#include "render/lighting/reflection.h"

namespace kv {
namespace {

void StoreTexel(const Shader& shader, const kv_vector2& source, kv_screen_vertex& out)
{
    const kv_matrix23& t = shader.map_transform_texels;
    const kv_vector2 texel = Add(Add(Scale(t[0], source[0]), Scale(t[1], source[1])), t[2]);
    out.u = texel[0];
    out.v = texel[1];
}

/// The map is wrapped round the y axis: across it is the bearing from -z, and down it the height.
kv_vector2 EnvironmentCoordinates(const kv_vector3& to_eye, const kv_normal3& normal)
{
    kv_vector3 ray = Mirrored(to_eye, normal);
    if (scene_state.has_environment)
        ray = Normalise(ApplyVector(ray, scene_state.placement.model_to_environment));
    return {KvFixedArcTan2(ray[0], Neg(ray[2])), Neg(ray[1]) / 2 + KV_ONE / 2};
}

void EnvMapInfinite(const Shader& shader, const kv_vertex&, const kv_normal3& normal, kv_screen_vertex& out)
{
    StoreTexel(shader, EnvironmentCoordinates(shader.space.eye_unit, normal), out);
}

void EnvMapLocal(const Shader& shader, const kv_vertex& vertex, const kv_normal3& normal,
                 kv_screen_vertex& out)
{
    StoreTexel(shader, EnvironmentCoordinates(Normalise(Sub(shader.space.eye, vertex.p)), normal), out);
}

void MapTransformOnly(const Shader& shader, const kv_vertex& vertex, const kv_normal3&, kv_screen_vertex& out)
{
    StoreTexel(shader, vertex.map, out);
}

} // namespace

const ShadeStage& CoordinateStage(const kv_material& material)
{
    if (material.flags & KV_MATF_ENVIRONMENT_I)
        return stage_of<EnvMapInfinite>;
    if (material.flags & KV_MATF_ENVIRONMENT_L)
        return stage_of<EnvMapLocal>;
    return stage_of<MapTransformOnly>;
}

} // namespace kv
