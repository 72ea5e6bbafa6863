#include "data/common/teapot.h"

#include "data/tools/shapes.h"

namespace kv::data {
namespace {

// A mirror shows a streak where its map wraps, one face wide, so the faces are narrow.
constexpr int sides = 64;

Mesh Body()
{
    // Its waist is a part of a ball, so that round things are round in it.
    const std::vector<Vec3> belly = {{0.50, 0.76},   {0.735, 0.645}, {0.90, 0.43},    {0.99, 0.145},
                                     {0.99, -0.145}, {0.90, -0.43},  {0.735, -0.645}, {0.52, -0.76}};
    const std::vector<Vec3> collar = {{0.46, 0.83}, {0.56, 0.84}, {0.57, 0.79}, {0.50, 0.75}};
    const std::vector<Vec3> foot = {{0.52, -0.75}, {0.62, -0.86}, {0.62, -0.91}, {0, -0.91}};
    return CurvedLathe(belly, sides, 21) + Lathe(collar, sides / 2, Joints::Smooth) + Lathe(foot, sides / 2);
}

Mesh Lid()
{
    const std::vector<Vec3> dome = {{0.05, 1.10}, {0.09, 1.03}, {0.26, 0.99}, {0.41, 0.92}, {0.49, 0.82}};
    return CurvedLathe(dome, sides / 2, 6) + Sphere(14) * Scale(0.135) * Translate(0, 1.19, 0);
}

/// A tube through {x, y, radius} points.
Mesh Limb(const std::vector<Vec3>& points)
{
    const auto path = [&](double t) {
        const Vec3 point = Spline(points, t);
        return TubeSection{{point.x, point.y, 0}, point.z};
    };
    return Tube(path, 12, 20);
}

Mesh Spout()
{
    const Vec3 neck{-1.42, 0.52, 0.10};
    const Vec3 lip{-1.60, 0.71, 0.09};
    const Mesh outside = Limb({{-0.72, -0.30, 0.30}, {-1.10, -0.20, 0.22}, {-1.31, 0.13, 0.145}, neck, lip});

    // The bore, so that there is something to see when looking into it.
    const Mesh bore = Lathe({{0, -0.1}, {lip.z, 0}}, 12) * RotateZ(43) * Translate(lip.x, lip.y, 0);
    return outside + bore;
}

Mesh Handle()
{
    return Limb({{0.72, 0.34, 0.10},
                 {1.08, 0.54, 0.09},
                 {1.39, 0.44, 0.09},
                 {1.47, 0.10, 0.09},
                 {1.28, -0.24, 0.08},
                 {0.78, -0.48, 0.09}});
}

} // namespace

Mesh Teapot()
{
    return Body() + Lid() + Spout() + Handle();
}

} // namespace kv::data
