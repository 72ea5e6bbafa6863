// The asteroids: three shapes, each fine and coarse, and the two kinds of stone.
#include "data/game/game.h"
#include "data/tools/files.h"
#include "data/tools/noise.h"
#include "data/tools/shapes.h"

namespace kv::data {
namespace {

struct Asteroid {
    const char* fine_file;
    const char* coarse_file;
    double radius; ///< The one that the game collides with.
    int splits;    ///< Of the fine form, as `Geodesic` counts them.
    int seed;
};

constexpr Asteroid asteroids[] = {
    {"aster.dat", "aster2.dat", 2.06, 3, 41},
    {"astrdm0.dat", "astrdm1.dat", 1.06, 2, 42},
    {"astrds0.dat", "astrds1.dat", 0.56, 2, 43},
};

/// How far the surface lies along a unit vector: a lumpy ball, with slices broken off and craters knocked in.
double Surface(Vec3 direction, int seed)
{
    constexpr int slices = 14;
    constexpr int craters = 9;

    double distance = 1 + 0.35 * Noise(direction * 1.2, seed);
    for (int n = 0; n < slices; ++n) {
        const double facing = Dot(direction, RandomDirection(seed, n));
        const double depth = Mix(0.72, 0.95, Random(-seed, n));
        if (facing * distance > depth)
            distance = depth / facing;
    }
    for (int n = slices; n < slices + craters; ++n) {
        const double radius = Mix(0.22, 0.42, Random(-seed, n));
        const double offset = Length(direction - RandomDirection(seed, n)) / radius;
        distance += radius * (0.12 * Ease(1.5, 1.0, offset) - 0.5 * Ease(1.0, 0.2, offset));
    }
    return distance + 0.09 * Noise(direction * 4, seed + 1, 2);
}

/// Each face takes the map as seen along the axis that it lies nearest to, so that none is stretched.
Mesh WithStoneMap(Mesh mesh)
{
    for (Triangle& triangle : mesh.triangles) {
        const Vec3 centre = triangle.Centre();
        const double most = std::max({std::abs(centre.x), std::abs(centre.y), std::abs(centre.z)});
        for (Corner& corner : triangle.corners) {
            const Vec3 p = corner.point;
            corner.u = 0.5 + 0.45 * (most == std::abs(centre.x) ? p.z : p.x);
            corner.v = 0.5 + 0.45 * (most == std::abs(centre.y) ? p.z : p.y);
        }
    }
    return mesh;
}

Mesh Rock(const Asteroid& asteroid, int splits)
{
    const Mesh rock =
        Warped(Geodesic(splits), [&](Vec3 point) { return point * Surface(point, asteroid.seed); });
    return WithRadius(WithStoneMap(rock), asteroid.radius);
}

/// From 0 in pits and cracks to 1 on clean stone.
double Grain(double u, double v, int seed)
{
    const Vec3 point{u, v, 0.5};
    const double crack = Ease(0.035, 0, std::abs(Noise(point * 3, seed, 3)));
    const double pit = Ease(0.25, 0.4, Noise(point * 14, seed + 1));
    return 0.62 + 0.45 * Noise(point * 6, seed + 2, 4) - 0.15 * crack - 0.22 * pit;
}

} // namespace

void SaveRocks(const Palette& palette)
{
    for (const Asteroid& asteroid : asteroids) {
        SaveModel(asteroid.fine_file, Rock(asteroid, asteroid.splits));
        SaveModel(asteroid.coarse_file, Rock(asteroid, asteroid.splits - 1));
    }

    const auto stone = [&](const std::vector<kv_colour>& stops, int seed) {
        return palette.Match(
            Paint(128, 128, [&](double u, double v) { return Gradient(stops, Grain(u, v, seed)); }));
    };
    SavePixelmap("rock.pix", stone({0x383028, 0x786858, 0xBCA890, 0xDCCCB8}, 50));
    SavePixelmap("ore.pix", stone({0x4C3818, 0x846430, 0xC09C58, 0xE4C078}, 60));
}

} // namespace kv::data
