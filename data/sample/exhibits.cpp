#include "data/sample/exhibits.h"

#include "data/common/teapot.h"
#include "data/tools/lettering.h"
#include "data/tools/shapes.h"

#include <kelvane/actor.h>

namespace kv::data {
namespace {

/// A trefoil, the same after a third of a turn about z.
Mesh Knot()
{
    const auto path = [](double t) {
        const double reach = 0.56 + 0.25 * Cos(1080 * t);
        return TubeSection{{reach * Sin(720 * t), reach * Cos(720 * t), 0.27 * Sin(1080 * t)}, 0.15};
    };
    return Tube(path, 12, 96);
}

/// A cut stone, the same after an eighth of a turn about y.
Mesh Gem()
{
    constexpr int sides = 8;
    const auto ring = [](double radius, double height, double twist) {
        Ring points;
        for (int side = 0; side < sides; ++side)
            points.push_back(RotateY(360 * (side - twist) / sides).Apply({0, height, radius}));
        return points;
    };
    return Loft({ring(0, 0.42, 0), ring(0.36, 0.42, 0.5), ring(0.58, 0.27, 1), ring(0.68, 0.1, 1.5),
                 ring(0.4, -0.28, 2), ring(0, -0.66, 2.5)});
}

/// Its faces are sea, land or ice, as the map is under most of each.
Mesh Globe(const Picture& earth)
{
    Mesh globe = Sphere(48);
    for (Triangle& triangle : globe.triangles) {
        const auto& [a, b, c] = triangle.corners;
        const double v = (a.v + b.v + c.v) / 3;
        const Colour colour = *earth.At((a.u + b.u + c.u) / 3, v);
        triangle.material = std::abs(v - 0.5) > 0.39 ? "ice" : colour.z >= colour.y ? "sea" : "land";
    }
    return globe;
}

Transform TeapotPose(double phase)
{
    return Scale(0.86) * RotateZ(4 + 7 * Sin(phase)) * RotateY(8 + 16 * Cos(phase)) *
           Translate(0.05, 1.5 + 0.06 * Sin(phase), 0.5);
}

Transform GlobePlace()
{
    return RotateZ(-16) * RotateX(12) * Translate(-2.15, 3.15, -0.6);
}

Transform GlobePose(double phase)
{
    return Scale(0.68) * RotateY(phase) * GlobePlace();
}

Transform CagePose(double phase)
{
    return Scale(0.98) * RotateY(-phase / 5) * GlobePlace();
}

Transform KnotPose(double phase)
{
    return RotateZ(phase / 3) * RotateY(-18 + 20 * Sin(phase)) * Translate(2.15, 3.15, -0.6);
}

Transform GemPose(double phase)
{
    return Scale(0.85) * RotateY(phase / 4) * RotateX(12) * Translate(-1.95, 0.75 - 0.07 * Sin(phase), 1.9);
}

Transform BlockPose(double phase)
{
    return Scale(0.38) * RotateY(25 - phase / 4) * RotateX(14) * Translate(1.95, 0.7 + 0.07 * Cos(phase), 1.9);
}

} // namespace

std::vector<Exhibit> Exhibits(const Picture& earth)
{
    return {
        {"teapot", Teapot(), "chrome", KV_RSTYLE_FACES, TeapotPose},
        {"globe", Globe(earth), "sea", KV_RSTYLE_FACES, GlobePose},
        {"cage", Geodesic(0), "wire", KV_RSTYLE_EDGES, CagePose},
        {"knot", Knot(), "lacquer", KV_RSTYLE_FACES, KnotPose},
        {"gem", Gem(), "emerald", KV_RSTYLE_FACES, GemPose},
        {"block", Cube(), "lettered", KV_RSTYLE_FACES, BlockPose},
    };
}

Picture DecalPicture()
{
    return Paint(64, 64, [](double u, double v) -> Texel {
        constexpr double letter_height = 0.48;
        const double x = (u - 0.5) / letter_height + letter_pitch / 2;
        const double y = (v - 0.5) / letter_height + 0.5;
        const double from_middle = std::max(std::abs(u - 0.5), std::abs(v - 0.5));
        if (DistanceToText("K", x, y) < 0.12)
            return white;
        if (from_middle > 0.39 && from_middle < 0.45)
            return Rgb(0xE4C078);
        return std::nullopt;
    });
}

} // namespace kv::data
