#include "data/sample/scenery.h"

#include "data/common/palettes.h"
#include "data/tools/files.h"
#include "data/tools/noise.h"
#include "data/tools/shapes.h"

#include <kelvane/material.h>

#include <string>

namespace kv::data {
namespace {

constexpr int seed = 100;

constexpr int terrace_half_width = 7; // In tiles, which are a unit wide.
constexpr int tiles_in_map = 4;       // Each way.

constexpr double sky_radius = 60;
constexpr int sky_bands = 48;
constexpr int sky_repeats = 4;   // Of its map, round the horizon.
constexpr double horizon = 0.75; // The v of the sky's map where the lake begins.
constexpr double sky_span = 0.6; // How much of the ball's radius, in height, the map covers.

bool IsDarkTile(double column, double row)
{
    return Fraction((std::floor(column) + std::floor(row)) / 2) != 0;
}

std::string SkyMaterialName(int band)
{
    return "sky " + std::to_string(band);
}

/// The sky without its clouds, or the lake that mirrors it.
Colour ClearSky(double v, double haze = 0)
{
    const double height = v < horizon ? 1 - v / horizon : 0.12 + 2.2 * (v - horizon);
    return Gradient(dusk, height + haze);
}

Mesh Column()
{
    const Mesh shaft = CurvedLathe({{0.25, 4.1}, {0.29, 2.6}, {0.31, 0.4}}, 16, 3);
    const Mesh capital = Lathe({{0.42, 4.3}, {0.38, 4.18}, {0.25, 4.08}}, 16);
    const Mesh base = CurvedLathe({{0.31, 0.42}, {0.41, 0.33}, {0.42, 0.2}}, 16, 3);
    const Mesh slab = Cube() * Scale(0.46, 0.1, 0.46);
    return shaft + capital + base + slab * Translate(0, 0.1, 0) + slab * Translate(0, 4.4, 0);
}

} // namespace

Mesh Floor()
{
    const auto corner = [](double x, double z) {
        return Corner{{x, 0, z}, x / tiles_in_map, z / tiles_in_map};
    };
    Mesh floor;
    for (int z = -terrace_half_width; z < terrace_half_width; ++z) {
        for (int x = -terrace_half_width; x < terrace_half_width; ++x) {
            Mesh tile;
            tile.AddQuad(corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z));
            floor += MadeOf(IsDarkTile(x, z) ? "dark tile" : "light tile", tile);
        }
    }
    const Mesh kerb =
        Cube() * Scale(terrace_half_width + 0.4, 0.4, 0.2) * Translate(0, -0.2, terrace_half_width + 0.2);
    return floor + MadeOf("stone", Around(4, kerb));
}

Picture FloorPicture()
{
    return Paint(256, 256, [](double u, double v) {
        const double column = u * tiles_in_map;
        const double row = v * tiles_in_map;
        // Each tile is cut from a different depth of the block.
        const Vec3 point{column, row, 0.5 + 3 * std::floor(column) + 13 * std::floor(row)};
        const double vein = Ease(0.09, 0, std::abs(Noise(point * 1.3, seed, 4)));
        const double cloud = 0.5 + Noise(point * 2.5, seed + 1, 2);
        if (IsDarkTile(column, row))
            return Mix(Rgb(0x384464), Rgb(0x8094BC), 0.35 * cloud + 0.4 * vein);
        return Mix(Rgb(0xF0DCC8), Rgb(0xB49C98), 0.35 * cloud + 0.5 * vein);
    });
}

Mesh Colonnade()
{
    Mesh side = Cube() * Scale(0.4, 0.22, 4.6) * Translate(0, 4.72, -4);
    for (const double z : {0.0, -2.0, -4.0, -6.0, -8.0})
        side += Column() * Translate(0, 0, z);
    return Pair(side * Scale(1, 1.15, 1) * Translate(6.1, 0, 2));
}

Mesh Mountains()
{
    constexpr int sides = 144;
    constexpr Vec3 ridges[] = {
        {55, 0}, {51, 1.0}, {48, 0.6}, {45, 0.28}, {42, 0}}; // {radius, share of the height}

    std::vector<Ring> rings;
    for (const Vec3& ridge : ridges) {
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const double u = (side + 0.5 * static_cast<double>(rings.size())) / sides;
            const double range = 4.2 + 8 * Noise(OnCylinder(u, 2.6, 0.5), seed + 2);
            const double crag = 1 + 0.8 * Noise(OnCylinder(u, 13, ridge.x), seed + 3);
            const double spur = 5 * Noise(OnCylinder(u, 17, ridge.x), seed + 6);
            ring.push_back(OnCylinder(u, ridge.x + spur, ridge.y * range * crag - 0.5));
        }
    }
    return Loft(rings);
}

Mesh Sky()
{
    constexpr int sides = 32;
    const auto latitude = [](int band) {
        const double y = (horizon - 1.0 * band / sky_bands) * sky_span;
        return Vec3{std::sqrt(1 - y * y), y};
    };

    // The map stops short of both poles, which are capped in its first and last colours.
    Mesh sky = MadeOf("zenith", Lathe({{0, 1}, latitude(0)}, sides)) +
               MadeOf("deep water", Lathe({latitude(sky_bands), {0, -1}}, sides));
    std::vector<Vec3> profile;
    for (int band = 0; band <= sky_bands; ++band)
        profile.push_back(latitude(band));
    for (Triangle& triangle : WithMapRepeated(Lathe(profile, sides, Joints::Smooth), sky_repeats).triangles) {
        const auto& [a, b, c] = triangle.corners;
        triangle.material = SkyMaterialName(static_cast<int>((a.v + b.v + c.v) / 3 * sky_bands));
        // Dither must not reach over the map's edge, to the colour of the opposite one.
        for (Corner& corner : triangle.corners)
            corner.v = std::clamp(corner.v, 0.01, 0.99);
        sky.triangles.push_back(triangle);
    }
    return InsideOut(sky) * Scale(sky_radius);
}

Picture SkyPicture()
{
    return Paint(256, 256, [](double u, double v) {
        if (v > horizon)
            return ClearSky(v, 0.2 * Noise(OnCylinder(u, 2, 110 * v), seed + 4, 2) * Ease(1, 0.9, v));
        // Streaks of cloud, which glow with the colour of the sky below them.
        const double cloud = Ease(0.02, 0.4, Noise(OnCylinder(u, 0.8, 14 * v), seed + 5, 4));
        return ClearSky(v, -0.26 * cloud * Ease(0.02, 0.3, v));
    });
}

std::vector<kv_material*> SkyMaterials(kv_pixelmap* map)
{
    std::vector<kv_material*> materials;
    for (int band = 0; band < sky_bands; ++band) {
        kv_material* material = MaterialNamed(SkyMaterialName(band));
        material->flags = KV_MATF_DITHER;
        material->colour = Pack(ClearSky((band + 0.5) / sky_bands));
        material->colour_map = map;
        materials.push_back(material);
    }
    return materials;
}

Picture ReflectionPicture()
{
    constexpr double mirror_height = 1.5;
    constexpr double tile_size = 2; // Tiles of their true size would be too fine to make out.

    // It is mostly the sky behind the viewer that shows, away from the sunset.
    constexpr kv_colour evening[] = {0xFFFFFF, 0xB0D8F8, 0x68A8EC, 0x3880D8, 0x1C58C0, 0x0C3890};

    return Paint(256, 256, [&](double u, double v) {
        const double y = 1 - 2 * v;
        const Vec3 ray = OnCylinder(0.5 - u, std::sqrt(1 - y * y), y);
        const Vec3 spot = ray * (mirror_height / -y);
        if (y < 0 && Length(spot) < terrace_half_width) {
            const bool is_dark = IsDarkTile(spot.x / tile_size, spot.z / tile_size);
            const Colour tile = Mix(Rgb(is_dark ? 0x242C48 : 0xA4B8DC), Rgb(0x485478), Ease(-0.4, -0.2, y));
            return Mix(tile, Rgb(0x141828), Ease(-0.7, -0.98, y)); // The mirror's own shadow.
        }
        if (y < 0.06 + 0.14 * Noise(OnCylinder(u, 3, 0.5), seed + 2, 2))
            return Rgb(0x242C48); // The mountains.

        const Colour above = Gradient(evening, y + 0.2 * Noise(OnCylinder(u, 1.5, 7 * y), seed + 5, 2));
        const double glint = Ease(0.93, 0.985, Dot(ray, Unit({-0.55, 0.65, 0.55})));
        return Mix(above, white, glint);
    });
}

} // namespace kv::data
