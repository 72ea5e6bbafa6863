// The player's ship and the alien's.
#include "data/game/game.h"
#include "data/tools/files.h"
#include "data/tools/shapes.h"

namespace kv::data {
namespace {

/// A section through a wing that stands upright. Its edges lie at z = `leading` and `trailing`.
struct Rib {
    double height;
    double leading;
    double trailing;
    double thickness;
};

Mesh Wing(const Rib& outer, const Rib& inner)
{
    const auto ring = [](const Rib& rib) {
        const double ridge = Mix(rib.leading, rib.trailing, 0.7);
        return Ring{{0, rib.height, rib.trailing},
                    {rib.thickness / 2, rib.height, ridge},
                    {0, rib.height, rib.leading},
                    {-rib.thickness / 2, rib.height, ridge}};
    };
    return Loft({ring(outer), ring(inner)});
}

/// A profile of {radius, z} points, from the front back, turned about the z axis.
Mesh Barrel(std::vector<Vec3> profile, int sides)
{
    for (Vec3& point : profile)
        point.y = -point.y;
    return Lathe(profile, sides) * Forward();
}

Mesh Fuselage()
{
    const Mesh nose = Barrel({{0, 0}, {0.062, 0.17}}, 8);
    const Mesh hull = Barrel({{0.062, 0.17}, {0.125, 0.45}, {0.18, 0.85}, {0.17, 1.15}, {0.10, 1.32}}, 8);
    const Mesh stern = Barrel({{0.10, 1.32}, {0, 1.34}}, 8);
    const Mesh canopy = Sphere(12) * Forward() * Scale(0.085, 0.10, 0.25) * Translate(0, 0.09, 0.64);
    return (MadeOf("red metal", nose) + MadeOf("white plstc", hull) + MadeOf("grey plstc", stern)) *
               Scale(1, 0.75, 1) +
           MadeOf("chrome blue sky", canopy);
}

Mesh Engine()
{
    const Mesh intake = Barrel({{0, 0.76}, {0.075, 0.72}}, 12);
    const Mesh lip = Barrel({{0.075, 0.72}, {0.105, 0.80}}, 12);
    const Mesh casing = Barrel({{0.105, 0.80}, {0.12, 1.05}, {0.11, 1.26}}, 12);
    const Mesh nozzle = Barrel({{0.11, 1.26}, {0.09, 1.28}, {0.105, 1.38}, {0.085, 1.38}}, 12);
    const Mesh jet = Barrel({{0.085, 1.38}, {0.05, 1.42}, {0, 1.46}}, 12);
    return MadeOf("grey plstc", intake + nozzle) + MadeOf("red metal", lip) + MadeOf("gray marble", casing) +
           MadeOf("exhaust", jet);
}

/// The right wing, with a gun at its tip. The light on the gun is of the bullets' colour.
Mesh RightWing()
{
    const Rib root{0.10, 0.42, 1.26, 0.11};
    const Rib stripe_start{0.52, 0.90, 1.29, 0.06};
    const Rib stripe_end{0.64, 0.98, 1.31, 0.05};
    const Rib tip{0.78, 1.07, 1.33, 0.03};
    const Mesh wing = MadeOf("white plstc", Wing(stripe_start, root) + Wing(tip, stripe_end)) +
                      MadeOf("red metal", Wing(stripe_end, stripe_start));

    const Mesh gun = Barrel({{0, 0.66}, {0.014, 0.68}, {0.014, 0.95}, {0.036, 1.0}, {0.036, 1.33}}, 6);
    const Mesh light = Barrel({{0.036, 1.33}, {0, 1.39}}, 6);
    return (wing + (MadeOf("gray marble", gun) + light) * Translate(0, tip.height, 0)) * RotateZ(-103);
}

Mesh RightFin()
{
    const Rib root{0.08, 0.88, 1.28, 0.05};
    const Rib band{0.31, 1.14, 1.36, 0.035};
    const Rib tip{0.43, 1.28, 1.40, 0};
    return (MadeOf("white plstc", Wing(band, root)) + MadeOf("red metal", Wing(tip, band))) * RotateZ(-20);
}

/// The nose is at the origin, where the player's camera is, and the ship trails along +z.
Mesh Ship()
{
    return Fuselage() + Pair(RightWing() + (Engine() + RightFin()) * Translate(0.22, 0, 0));
}

/// A saucer. Its lights take the material of its actor, and so burn.
Mesh Alien()
{
    const Mesh dome = CurvedLathe({{0, 0.58}, {0.22, 0.52}, {0.38, 0.37}, {0.44, 0.18}}, 16, 4);
    const Mesh deck = Lathe({{0.44, 0.20}, {0.72, 0.15}, {1.04, 0.03}}, 16);
    const Mesh rim = Lathe({{1.04, 0.03}, {1.06, -0.02}, {1.0, -0.07}}, 16);
    const Mesh keel = Lathe({{1.0, -0.07}, {0.62, -0.2}}, 16);
    const Mesh halo = Lathe({{0.62, -0.2}, {0.56, -0.27}, {0.36, -0.26}}, 16);
    const Mesh drive = Lathe({{0.36, -0.26}, {0.25, -0.38}, {0, -0.42}}, 16);
    const Mesh lights = Around(8, Sphere(8) * Scale(0.13, 0.22, 0.13) * Translate(0, 0, 0.82));
    const Mesh hull = MadeOf("green plstc", dome) + MadeOf("white plstc", deck + keel);
    return (hull + MadeOf("zigzag pattern", rim + halo) + drive + lights) * RotateX(18);
}

} // namespace

void SaveShips()
{
    SaveModel("astro.dat", Ship());
    SaveModel("sp-ship.dat", Alien());
}

} // namespace kv::data
