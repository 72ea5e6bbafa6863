// What glows: bullets, explosions, jets, and the ripple where something strikes a wall.
#include "data/game/game.h"
#include "data/tools/files.h"
#include "data/tools/noise.h"
#include "data/tools/shapes.h"

namespace kv::data {
namespace {

constexpr int seed = 70;

/// A spark with six points. It looks right from all sides, because the aliens' bullets are not aimed.
Mesh Bullet()
{
    const Mesh spike = Lathe({{0, 0.25}, {0.06, 0}, {0, -0.25}}, 4);
    const Mesh cross = spike * Scale(1, 0.9, 1);
    return Geodesic(1) * Scale(0.125) + spike * Forward() + cross + cross * RotateZ(90);
}

/// The fire map is hottest at v = 0. A point of the explosion is the cooler the farther it has flown.
Mesh WithHeatMap(Mesh mesh)
{
    for (Triangle& triangle : mesh.triangles) {
        for (Corner& corner : triangle.corners) {
            corner.u = 0.5 + 0.3 * corner.point.x + 0.2 * corner.point.y;
            corner.v = Ease(0.25, 1.25, Length(corner.point));
        }
    }
    return mesh;
}

/// A billowing ball, with tongues of flame and loose sparks about it.
Mesh Flame()
{
    constexpr int tongues = 26;
    constexpr int sparks = 40;

    Mesh flame =
        Warped(Geodesic(2), [](Vec3 point) { return point * (0.5 + 0.4 * Noise(point * 2.6, seed)); });
    for (int n = 0; n < tongues + sparks; ++n) {
        const double reach = Mix(0.7, 1.0, Random(seed + 1, n));
        const Mesh piece = n < tongues ? Lathe({{0, reach}, {0.09, 0.35}}, 3)
                                       : Lathe({{0, reach}, {0.018, reach - 0.03}, {0, reach - 0.13}}, 3);
        flame += piece * Forward() * LookAt({}, RandomDirection(seed, n));
    }
    return WithRadius(WithHeatMap(flame), 2);
}

Colour Fire(double u, double v)
{
    constexpr kv_colour hot_to_cool[] = {0xFFFFE8, 0xFFE058, 0xFFA818, 0xF05808, 0xA01400};
    return Gradient(hot_to_cool, 0.15 + 1.1 * v + 0.6 * Noise({10 * u, 5 * v, 0.5}, seed, 2));
}

/// The cone of an engine's jet, from its nozzle to its tip.
Colour Jet(double, double v)
{
    constexpr kv_colour rim_to_core[] = {0x0878A0, 0x60F0FF, 0xF0FFFF, 0xF0FFFF};
    return Gradient(rim_to_core, v);
}

/// Rings in the x-y plane, thinner toward the middle.
Mesh Barrier()
{
    const auto ring = [](double inner, double outer) { return Lathe({{inner, 0}, {outer, 0}}, 24); };
    return (ring(2.2, 2.5) + ring(1.55, 1.72) + ring(0.95, 1.04)) * Forward();
}

} // namespace

void SaveEffects(const Palette& palette)
{
    SaveModel("bullet.dat", Bullet());
    SaveModel("flame.dat", Flame());
    SaveModel("barrier.dat", Barrier());
    SavePixelmap("fire.pix", palette.Match(Paint(64, 64, Fire)));
    SavePixelmap("jet.pix", palette.Match(Paint(4, 32, Jet)));
}

} // namespace kv::data
