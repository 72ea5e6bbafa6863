/*
 * Builds the shapes on show and pairs each with a function from phase to pose. A product of
 * transforms applies from left to right, so a shape is scaled and spun about its own middle before
 * it is moved. A shape that makes only part of a turn by 360 degrees must look the same after that
 * part, or the animation would jump as it starts again.
 */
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
    // Goes twice round z while its reach and height swing three times. At t = 1/12 and 7/12 the
    // angle and the reach of 0.56 agree, but z is 0.27 and -0.27, so one strand passes over the
    // other.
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
    // Each ring is turned half a side further than the last, which sets its corners between those
    // above. The rings of no radius close the flat top and the point.
    return Loft({ring(0, 0.42, 0), ring(0.42, 0.42, 0.5), ring(0.7, 0.16, 1), ring(0.4, -0.26, 1.5),
                 ring(0, -0.68, 2)});
}

/// A cube in a gilt frame.
Mesh Block()
{
    const Mesh bar = Lathe({{0.09, 1}, {0.09, -1}}, 8) * Translate(1, 0, 1);
    const Mesh stud = Sphere(8) * Scale(0.17) * Translate(1, 1, 1);
    // Four lots of three bars and two studs make the cube's 12 edges and 8 corners.
    const Mesh frame =
        Around(4, bar + bar * RotateZ(90) + bar * RotateZ(-90) + stud + stud * Scale(1, -1, 1));
    return Cube() + MadeOf("gilt", frame);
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
    return Scale(0.98) * RotateZ(4 + 7 * Sin(phase)) * RotateY(8 + 16 * Cos(phase)) *
           Translate(0.05, 1.68 + 0.06 * Sin(phase), 0.5);
}

Transform GlobePlace()
{
    // The globe and its cage share this, so they keep one centre. The tilt follows their spin, so
    // the axis stays still.
    return RotateZ(-16) * RotateX(12) * Translate(-1.95, 3.65, -0.6);
}

Transform GlobePose(double phase)
{
    return Scale(0.66) * RotateY(phase) * GlobePlace();
}

Transform CagePose(double phase)
{
    return Scale(0.95) * RotateY(-phase / 5) * GlobePlace();
}

Transform KnotPose(double phase)
{
    // By 360 the knot has turned 120 degrees about z, which brings it back onto itself.
    return RotateZ(phase / 3) * RotateY(-18 + 20 * Sin(phase)) * Translate(1.95, 3.65, -0.6);
}

Transform GemPose(double phase)
{
    return Scale(0.78) * RotateY(phase / 4) * RotateZ(-18) * RotateX(-6) *
           Translate(-2.05, 0.78 - 0.06 * Sin(phase), 1.6);
}

Transform BlockPose(double phase)
{
    return Scale(0.36) * RotateY(25 - phase / 4) * RotateX(14) *
           Translate(2.0, 0.66 + 0.06 * Cos(phase), 1.6);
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
        {"block", Block(), "lettered", KV_RSTYLE_FACES, BlockPose},
    };
}

Picture DecalPicture()
{
    return Paint(64, 64, [](double u, double v) -> Texel {
        constexpr double letter_height = 0.5;
        // The picture's middle falls on the middle of the letter's cell, and the letter's height,
        // y from 0 to 1, covers v from 0.25 to 0.75.
        const double x = (u - 0.5) / letter_height + letter_pitch / 2;
        const double y = (v - 0.5) / letter_height + 0.5;
        if (DistanceToText("K", x, y) < 0.12)
            return white;
        return std::nullopt;
    });
}

} // namespace kv::data
