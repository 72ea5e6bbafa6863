// Lighting for 15-bit and 24-bit colour: red, green and blue for each vertex. Light is summed with a
// channel's 255 at 255 / 256, and a highlight takes the colour of the light alone.
#include "render/lighting/reflection.h"

namespace kv {
namespace {

using Rgb = std::array<Brightness, 3>;

/// Red, green and blue, each from `channel(k)`.
Rgb MakeRgb(auto channel)
{
    return {channel(0), channel(1), channel(2)};
}

constexpr std::uint8_t ByteOf(kv_colour colour, std::size_t channel)
{
    // Channel 0 is red, shifted down from bits 16 to 23, and channel 2 is blue in the low byte.
    // The cast drops whatever lies above the byte: channel 1 of 0x204080 is 0x2040 after the shift
    // and 0x40 after the cast.
    return static_cast<std::uint8_t>(colour >> (16 - 8 * channel));
}

constexpr kv_ufraction FractionOf(kv_colour colour, std::size_t channel)
{
    // A byte of 255 becomes 65280, which is 255 / 256 of 65536, so full white falls just short of
    // one. `StoreLit` multiplies by 256 to get back to byte units.
    return static_cast<kv_ufraction>(ByteOf(colour, channel) << 8);
}

/// What the material gives back of a white light.
Rgb Tinted(const kv_material& material, const Reflection& reflection, const zb_active_light& light)
{
    // Worked out once and added to each channel after the material's colour has dimmed the diffuse
    // part, so that colour never touches the highlight.
    const Brightness specular = Specular(material, reflection, Mul(material.ks, light.inv_attenuation_c));
    return MakeRgb(
        [&](std::size_t k) { return Dim(reflection.diffuse, FractionOf(material.colour, k)) + specular; });
}

/// Every kind of light that has a position is scaled by its constant attenuation here, whatever follows.
Rgb TintedRay(const kv_material& material, const SurfacePoint& point, const zb_active_light& light,
              const Ray& ray)
{
    // Only the diffuse part is scaled here, because `Tinted` puts the same factor on the highlight
    // through `ks`. Scaling its result instead would count the factor twice for the highlight.
    Reflection reflection = Reflect(material, point, ray.direction);
    reflection.diffuse = Amplify(reflection.diffuse, light.inv_attenuation_c);
    return Tinted(material, reflection, light);
}

Rgb InLightColour(const Rgb& white, const zb_active_light& light)
{
    // This must follow the sum of diffuse and specular, so that both take on the light's colour. A
    // white channel at 1/2 under a light channel of 128 comes to 1/4.
    return MakeRgb([&](std::size_t k) { return Dim(white[k], FractionOf(light.light_data.colour, k)); });
}

Rgb Amplified(const Rgb& colour, kv_scalar factor)
{
    return MakeRgb([&](std::size_t k) { return Amplify(colour[k], factor); });
}

Rgb DirectColour(const kv_material& material, const kv_normal3& normal, const zb_active_light& light)
{
    return InLightColour(Tinted(material, ReflectDirect(material, normal, light), light), light);
}

Rgb Light24Direct(const kv_material& material, const SurfacePoint& point, const zb_active_light& light)
{
    return DirectColour(material, point.normal, light);
}

Rgb Light24Point(const kv_material& material, const SurfacePoint& point, const zb_active_light& light)
{
    return InLightColour(TintedRay(material, point, light, RayToLight(point, light)), light);
}

Rgb Light24PointAttn(const kv_material& material, const SurfacePoint& point, const zb_active_light& light)
{
    const Ray ray = RayToLight(point, light);
    // A light that lies on the vertex adds black, and the return comes before any direction or
    // attenuation is used.
    if (ray.distance == 0)
        return {};
    const Rgb white = TintedRay(material, point, light, ray);
    const kv_scalar attenuation = Attenuation(light.light_data, ray.distance);
    return MakeRgb([&](std::size_t k) {
        // The light's colour is multiplied in here in place of `InLightColour`, so that the
        // product goes straight into the division by the attenuation.
        return Quotient(white[k] * FractionOf(light.light_data.colour, k), attenuation);
    });
}

Rgb Light24Spot(const kv_material& material, const SurfacePoint& point, const zb_active_light& light)
{
    const Ray ray = RayToLight(point, light);
    // The fall-off is one factor for all three channels, so it changes the strength of the light
    // and not its hue.
    return Amplified(InLightColour(TintedRay(material, point, light, ray), light),
                     ConeFallOff(light, ray, light.inv_attenuation_c));
}

Rgb Light24SpotAttn(const kv_material& material, const SurfacePoint& point, const zb_active_light& light)
{
    const Ray ray = RayToLight(point, light);
    return Amplified(InLightColour(TintedRay(material, point, light, ray), light),
                     AttenuatedConeFallOff(light, ray));
}

// `Light24Vertex` indexes this array with `light.term`, so the order must match that enumeration.
// The assertion below catches a missing entry but not two that are swapped.
constexpr std::array light_terms{Light24Direct, Light24Point, Light24PointAttn, Light24Spot, Light24SpotAttn};
static_assert(light_terms.size() == light_term_count);

/// Adds the ambient light. The clamp leaves the rasterisers room to overshoot at both ends without wrapping.
void StoreLit(const kv_material& material, const Rgb& reflected, kv_screen_vertex& out)
{
    // Ambient light is dimmed by the material's colour and added once per vertex, however many
    // lights there are. The clamp comes before the narrowing cast, so a bright sum stops at 254. A
    // channel at 255 / 256 comes to 255 and is stored as 254.
    const auto channel = [&](std::size_t k) {
        const Brightness sum = Dim(material.ka, FractionOf(material.colour, k)) + reflected[k];
        return static_cast<kv_scalar>(std::clamp<Brightness>(sum * 256, KvScalar(1), KvScalar(254)));
    };
    out.r = channel(0);
    out.g = channel(1);
    out.b = channel(2);
}

// Bytes become whole scalars in the units that `StoreLit` writes, so 200 is stored as 200.0. They
// skip its clamp and keep the range 0 to 255.
void StoreBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue, kv_screen_vertex& out)
{
    out.r = IntToScalar(red);
    out.g = IntToScalar(green);
    out.b = IntToScalar(blue);
}

void Light24Vertex(const Shader& shader, const kv_vertex& vertex, const kv_normal3& normal,
                   kv_screen_vertex& out)
{
    // The sum starts at black, so a vertex that no light reaches still gets the ambient part from
    // `StoreLit`.
    Rgb sum{};
    ForEachLight(shader, vertex, normal, [&](const SurfacePoint& point, const zb_active_light& light) {
        const Rgb term = light_terms[static_cast<std::size_t>(light.term)](shader.material, point, light);
        sum = MakeRgb([&](std::size_t k) { return sum[k] + term[k]; });
    });
    StoreLit(shader.material, sum, out);
}

/// What `Light24Vertex` gives in a scene with a single direct light, without the loop over the lights.
void Light24VertexFwd(const Shader& shader, const kv_vertex&, const kv_normal3& normal, kv_screen_vertex& out)
{
    // `Light24Direct` goes through `DirectColour` too, so the two routes agree for the same light.
    // The light's `term` is not looked at, so this suits no other kind of light.
    StoreLit(shader.material, DirectColour(shader.material, normal, SingleLight()), out);
}

void Light24Unlit(const Shader& shader, const kv_vertex&, const kv_normal3&, kv_screen_vertex& out)
{
    const kv_colour colour = shader.material.colour;
    StoreBytes(ByteOf(colour, 0), ByteOf(colour, 1), ByteOf(colour, 2), out);
}

// The material has no part in this: neither its colour nor its ambient factor alters what the
// vertex carries.
void Light24Prelit(const Shader&, const kv_vertex& vertex, const kv_normal3&, kv_screen_vertex& out)
{
    StoreBytes(vertex.red, vertex.green, vertex.blue, out);
}

std::uint32_t Light24Face(const Shader& shader, const kv_vertex& first_vertex, const kv_face& face,
                          bool reverse)
{
    const kv_screen_vertex out = shader.ShadeCorner(first_vertex, face, reverse);
    // Packs the channels in the layout that `ByteOf` reads. Each must lie within 0 to 255 or it
    // would spill into its neighbour: 254, 128 and 1 give 0xFE8001.
    return ScalarToInt(out.r) << 16 | ScalarToInt(out.g) << 8 | ScalarToInt(out.b);
}

} // namespace

const ColourRoutines true_colour_routines{.lit = stage_of<Light24Vertex>,
                                          .one_light = stage_of<Light24VertexFwd>,
                                          .unlit = stage_of<Light24Unlit>,
                                          .prelit = stage_of<Light24Prelit>,
                                          .face = Light24Face};

} // namespace kv
