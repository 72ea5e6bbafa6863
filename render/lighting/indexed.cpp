// Lighting for 8-bit colour: one intensity for each vertex, which picks a shade from the material's ramp or
// a row of its shade table. The colours of the lights and of the material play no part.
#include "render/lighting/reflection.h"

namespace kv {
namespace {

// `Aim` has already scaled the light's direction by `inv_attenuation_c`, so the diffuse part
// carries it. The half vector stays a unit vector, so the highlight's strength has to be scaled
// here.
Brightness DirectIntensity(const kv_material& material, const kv_normal3& normal,
                           const zb_active_light& light)
{
    const Reflection reflection = ReflectDirect(material, normal, light);
    return reflection.diffuse + Specular(material, reflection, Mul(material.ks, light.inv_attenuation_c));
}

/// Before any attenuation.
Brightness RayIntensity(const kv_material& material, const SurfacePoint& point, const Ray& ray)
{
    const Reflection reflection = Reflect(material, point, ray.direction);
    return reflection.diffuse + Specular(material, reflection, material.ks);
}

Brightness Light8Direct(const kv_material& material, const SurfacePoint& point, const zb_active_light& light)
{
    return DirectIntensity(material, point.normal, light);
}

Brightness Light8Point(const kv_material& material, const SurfacePoint& point, const zb_active_light& light)
{
    return Amplify(RayIntensity(material, point, RayToLight(point, light)), light.inv_attenuation_c);
}

Brightness Light8PointAttn(const kv_material& material, const SurfacePoint& point,
                           const zb_active_light& light)
{
    const Ray ray = RayToLight(point, light);
    // A vertex exactly at the light gets nothing from it, whereas `Light8Point` lights one along
    // the +x that `RayToLight` falls back on.
    if (ray.distance == 0)
        return 0;
    return Div(Saturate(RayIntensity(material, point, ray)), Attenuation(light.light_data, ray.distance));
}

// The fall-off is the whole factor: `inv_attenuation_c` inside the inner cone and 0 outside the
// outer one.
Brightness Light8Spot(const kv_material& material, const SurfacePoint& point, const zb_active_light& light)
{
    const Ray ray = RayToLight(point, light);
    return Amplify(RayIntensity(material, point, ray), ConeFallOff(light, ray, light.inv_attenuation_c));
}

// Needs no test of its own for a distance of 0, for which `AttenuatedConeFallOff` gives a factor
// of 0.
Brightness Light8SpotAttn(const kv_material& material, const SurfacePoint& point,
                          const zb_active_light& light)
{
    const Ray ray = RayToLight(point, light);
    return Amplify(RayIntensity(material, point, ray), AttenuatedConeFallOff(light, ray));
}

// Indexed by `LightTerm`, so the order must be that of the enumerators; the assertion below checks
// only how many there are.
constexpr std::array light_terms{Light8Direct, Light8Point, Light8PointAttn, Light8Spot, Light8SpotAttn};
static_assert(light_terms.size() == light_term_count);

/// Full light stays one raw unit short of the end of the range.
kv_scalar ShadeOf(const Shader& shader, Brightness intensity)
{
    // With a ramp of base 16 and range 8, `shade_base` is 16.5, and an intensity of 0.46875 gives
    // 16.5 + 3.75 = 20.25, which is shade 20.
    const auto fraction = static_cast<kv_scalar>(std::clamp<Brightness>(intensity, 0, KV_ONE));
    return Add(shader.shade_base, Mul(shader.shade_range, fraction), fraction == KV_ONE ? -1 : 0);
}

void Light8Vertex(const Shader& shader, const kv_vertex& vertex, const kv_normal3& normal,
                  kv_screen_vertex& out)
{
    Brightness sum = shader.material.ka;
    ForEachLight(shader, vertex, normal, [&](const SurfacePoint& point, const zb_active_light& light) {
        sum += light_terms[static_cast<std::size_t>(light.term)](shader.material, point, light);
    });
    out.i = ShadeOf(shader, sum);
}

// A direct light does not need the vertex's position. `SingleLight` takes the front of the
// model-space list, so this may run only when `single_light` is set, as `ColourStage` sees to.
void Light8OneLight(const Shader& shader, const kv_vertex&, const kv_normal3& normal, kv_screen_vertex& out)
{
    out.i = ShadeOf(shader, shader.material.ka + DirectIntensity(shader.material, normal, SingleLight()));
}

void Light8Unlit(const Shader& shader, const kv_vertex&, const kv_normal3&, kv_screen_vertex& out)
{
    out.i = IntToScalar(shader.material.index_base);
}

// Shifting turns an index of 128 into 32768, an intensity of 0.5, and 255 into 65280, just short
// of `KV_ONE`.
void Light8Prelit(const Shader& shader, const kv_vertex& vertex, const kv_normal3&, kv_screen_vertex& out)
{
    out.i = ShadeOf(shader, vertex.index << 8);
}

// `ShadeCorner` runs whichever colour stage the material has, so this serves lit, prelit and unlit
// faces alike. The division drops the fraction, and with it the half step in `shade_base`.
std::uint32_t Light8Face(const Shader& shader, const kv_vertex& first_vertex, const kv_face& face,
                         bool reverse)
{
    return shader.ShadeCorner(first_vertex, face, reverse).i / KV_ONE;
}

} // namespace

const ColourRoutines indexed_routines{.lit = stage_of<Light8Vertex>,
                                      .one_light = stage_of<Light8OneLight>,
                                      .unlit = stage_of<Light8Unlit>,
                                      .prelit = stage_of<Light8Prelit>,
                                      .face = Light8Face};

} // namespace kv
