// How a surface reflects a light, as indexed and true-colour lighting share it: Lambert's diffuse term,
// Schlick's rational highlight, and the fall-off with distance and across a cone.
#pragma once

#include "core/math/vector.h"
#include "render/lighting/shader.h"
#include "render/scene.h"

namespace kv {

/// An amount of light in 16.16, with room for the brightest sum not to wrap before it is clamped.
using Brightness = std::int64_t;

constexpr Brightness Dim(Brightness light, kv_ufraction factor)
{
    return light * factor >> 16;
}

constexpr Brightness Amplify(Brightness light, kv_scalar factor)
{
    return Wide(Saturate(light), factor) >> 16;
}

/// A vertex, in the space that a light is evaluated in.
struct SurfacePoint {
    kv_vector3 position;
    kv_normal3 normal;
    kv_vector3 specular_eye; ///< Towards the viewer.
};

/// The mirror image of a direction about a normal.
inline kv_vector3 Mirrored(const kv_vector3& direction, const kv_normal3& normal)
{
    const kv_vector3 n{2 * normal[0], 2 * normal[1], 2 * normal[2]};
    return Sub(Scale(n, Times(2, Dot(direction, n))), direction);
}

/// Both are 0 on the side that faces away from the light.
struct Reflection {
    Brightness diffuse;
    kv_scalar specular_cosine;
};

inline Reflection ReflectDirect(const kv_material& material, const kv_normal3& normal,
                                const zb_active_light& light)
{
    Brightness cosine = 0;
    for (std::size_t k = 0; k < 3; ++k)
        cosine += Wide(normal[k], light.light_direction[k]) >> 15;
    return {Dim(std::max<Brightness>(cosine, 0), material.kd),
            material.ks != 0 && cosine > 0 ? Dot(normal, light.half_vector) : 0};
}

/// For a light that lies in the unit direction `to_light`.
inline Reflection Reflect(const kv_material& material, const SurfacePoint& point, const kv_vector3& to_light)
{
    const kv_scalar cosine = Dot(point.normal, to_light);
    if (cosine <= 0)
        return {};
    return {Dim(cosine, material.kd),
            material.ks != 0 ? Dot(point.specular_eye, Mirrored(to_light, point.normal)) : 0};
}

/// The highlight of a reflection, whose peak is `strength`.
inline Brightness Specular(const kv_material& material, const Reflection& reflection, kv_scalar strength)
{
    constexpr kv_scalar least_cosine = 0x9E00;
    const kv_scalar s = reflection.specular_cosine;
    if (s <= least_cosine)
        return 0;
    // Rounding can take the cosine past 1.0, and with a high power the divisor to 0 or below.
    const std::int64_t divisor = material.power - (Wide(material.power, s) >> 16) + s;
    return Quotient(Wide(s, strength), std::max<std::int64_t>(divisor, 1));
}

/// From a point to a light.
struct Ray {
    kv_vector3 direction; ///< A unit vector: +x if the light is too near to tell.
    kv_scalar distance;
};

inline Ray RayToLight(const SurfacePoint& point, const zb_active_light& light)
{
    const kv_vector3 offset = Sub(light.light_position, point.position);
    const kv_scalar distance = Length(offset);
    return {HasReciprocal(distance) ? Scale(offset, Reciprocal(distance)) : kv_vector3{KV_ONE, 0, 0},
            distance};
}

/// What a light is divided by at a distance.
inline kv_scalar Attenuation(const kv_light& light, kv_scalar distance)
{
    constexpr kv_scalar too_far_to_square = KvScalar(180);
    const kv_scalar squared = distance < too_far_to_square ? Mul(distance, distance) : KvScalar(32767);
    return Saturate(light.attenuation_c + Amplify(distance, light.attenuation_l) +
                    Amplify(squared, light.attenuation_q));
}

/// `strength` inside a spot light's inner cone, falling with the cosine to 0 at its outer cone.
inline kv_scalar ConeFallOff(const zb_active_light& light, const Ray& ray, kv_scalar strength)
{
    const kv_scalar cosine = Dot(ray.direction, light.light_direction);
    if (cosine < light.cos_outer)
        return 0;
    if (cosine < light.cos_inner)
        return MulDiv(strength, light.cos_outer - cosine, light.cos_outer - light.cos_inner);
    return strength;
}

/// How strongly an attenuated spot light shines along a ray.
inline kv_scalar AttenuatedConeFallOff(const zb_active_light& light, const Ray& ray)
{
    return ray.distance == 0
               ? 0
               : ConeFallOff(light, ray, Reciprocal(Attenuation(light.light_data, ray.distance)));
}

inline SurfacePoint InViewSpace(const ModelSpace& space, const kv_vertex& vertex, const kv_normal3& normal)
{
    constexpr kv_fraction unit = 0x7FFF;
    SurfacePoint point{
        ApplyPoint(vertex.p, scene_state.placement.model_to_view), {unit, 0, 0}, view_space_eye};
    const kv_vector3 direction = TransApplyVector(normal, space.view_to_model);
    const kv_scalar length = Length(direction);
    if (HasReciprocal(length)) {
        const kv_scalar factor = Div(unit, length);
        for (std::size_t k = 0; k < 3; ++k)
            point.normal[k] = Saturate<kv_fraction>(Mul(direction[k], factor));
    }
    return point;
}

/// Calls `action(point, light)` for every light of the scene.
void ForEachLight(const Shader& shader, const kv_vertex& vertex, const kv_normal3& normal, auto action)
{
    const SurfacePoint in_model_space{vertex.p, normal, shader.space.eye_unit};
    for (const zb_active_light& light : scene_state.lights.in_model_space.All())
        action(in_model_space, light);

    const std::span<const zb_active_light> view_lights = scene_state.lights.in_view_space.All();
    if (view_lights.empty())
        return;
    const SurfacePoint in_view_space = InViewSpace(shader.space, vertex, normal);
    for (const zb_active_light& light : view_lights)
        action(in_view_space, light);
}

/// The only light of a scene with `single_light`.
inline const zb_active_light& SingleLight()
{
    return scene_state.lights.in_model_space.All().front();
}

} // namespace kv
