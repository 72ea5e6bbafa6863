#include "data/common/teapot.h"

#include "data/tools/shapes.h"

namespace kv::data {
namespace {

// A mirror shows a streak where its map wraps, one face wide, so the faces are narrow.
constexpr int sides = 64;

Mesh Body()
{
    const std::vector<Vec3> belly = {{0.50, 0.66}, {0.74, 0.53},  {0.93, 0.27}, {1.00, -0.05},
                                     {0.94, -0.37}, {0.76, -0.62}, {0.52, -0.76}};
    const std::vector<Vec3> collar = {{0.46, 0.73}, {0.56, 0.74}, {0.57, 0.69}, {0.50, 0.65}};
    const std::vector<Vec3> foot = {{0.52, -0.75}, {0.60, -0.84}, {0.60, -0.88}, {0, -0.88}};
    return CurvedLathe(belly, sides, 18) + Lathe(collar, sides / 2, Joints::Smooth) + Lathe(foot, sides / 2);
}

Mesh Lid()
{
    const std::vector<Vec3> dome = {{0.05, 1.02}, {0.09, 0.95}, {0.26, 0.90}, {0.41, 0.82}, {0.49, 0.72}};
    return CurvedLathe(dome, sides / 2, 6) + Sphere(14) * Scale(0.135) * Translate(0, 1.12, 0);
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
    const Vec3 neck{-1.50, 0.47, 0.095};
    const Vec3 lip{-1.70, 0.64, 0.085};
    const Mesh outside = Limb({{-0.70, -0.32, 0.30}, {-1.10, -0.24, 0.22}, {-1.35, 0.08, 0.14}, neck, lip});

    // The bore, so that there is something to see when looking into it.
    const Mesh bore = Lathe({{0, -0.1}, {lip.z, 0}}, 12) * RotateZ(50) * Translate(lip.x, lip.y, 0);
    return outside + bore;
}

Mesh Handle()
{
    return Limb({{0.72, 0.34, 0.10},
                 {1.10, 0.54, 0.085},
                 {1.44, 0.43, 0.085},
                 {1.52, 0.08, 0.085},
                 {1.28, -0.27, 0.075},
                 {0.78, -0.48, 0.09}});
}

} // namespace

Mesh Teapot()
{
    return Body() + Lid() + Spout() + Handle();
}

} // namespace kv::data
