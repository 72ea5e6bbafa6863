/*
 * Generates meshes from profiles, paths and subdivided solids. Lathes, tubes and spheres all
 * become rings of points, from the top down, which `Loft` joins with quads. The geodesic sphere
 * and the cube are put together from triangles and turned sides instead. Every face is wound
 * anticlockwise from outside, so new shapes must keep the order of corners and rings.
 */
#include "data/tools/shapes.h"

namespace kv::data {
namespace {

// One fifth of the solid, four faces, is copied five times to make 20. The lower ring is a tenth
// of a turn out of step with the upper one.
Mesh Icosahedron()
{
    const double latitude = 26.565051177078; // Of the two rings of five corners, in degrees.
    const auto corner = [&](double turns, double side) {
        return Corner{OnSphere(turns, 0.5 - side * latitude / 180)};
    };
    const Corner top{{0, 1, 0}};
    const Corner bottom{{0, -1, 0}};
    return Around(5, {{{{top, corner(0, 1), corner(0.2, 1)}},
                       {{corner(0, 1), corner(0.1, -1), corner(0.2, 1)}},
                       {{corner(0.2, 1), corner(0.1, -1), corner(0.3, -1)}},
                       {{bottom, corner(0.3, -1), corner(0.1, -1)}}}});
}

} // namespace

Mesh Loft(const std::vector<Ring>& rings, Joints joints)
{
    const int bands = static_cast<int>(rings.size()) - 1;
    const int sides = static_cast<int>(rings.front().size());
    const auto corner = [&](int band, int side) {
        // The last side returns to the first points but has u = 1, not 0, so the map does not run
        // backward across the seam.
        return Corner{rings[band][side % sides], 1.0 * side / sides, 1.0 * band / bands};
    };

    Mesh mesh;
    for (int band = 0; band < bands; ++band) {
        // Sharp bands alternate between 2 and 4, so neighbours have no smoothing bit in common,
        // while the sides within one band still share theirs.
        const std::uint16_t smoothing = joints == Joints::Sharp ? 2 << band % 2 : 1;
        for (int side = 0; side < sides; ++side) {
            mesh.AddQuad(corner(band, side), corner(band + 1, side), corner(band + 1, side + 1),
                         corner(band, side + 1), smoothing);
        }
    }
    return mesh;
}

// A radius of 0 makes a ring of equal points, which closes the surface at a pole.
Mesh Lathe(const std::vector<Vec3>& profile, int sides, Joints joints)
{
    std::vector<Ring> rings;
    for (const Vec3& point : profile) {
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side)
            ring.push_back(RotateY(360.0 * side / sides).Apply({0, point.y, point.x}));
    }
    return Loft(rings, joints);
}

Mesh CurvedLathe(const std::vector<Vec3>& profile, int sides, int bands)
{
    std::vector<Vec3> curve;
    // One more point than there are bands, so both ends of the profile are included.
    for (int band = 0; band <= bands; ++band)
        curve.push_back(Spline(profile, 1.0 * band / bands));
    return Lathe(curve, sides, Joints::Smooth);
}

Mesh Tube(const std::function<TubeSection(double t)>& path, int sides, int bands)
{
    constexpr double step = 1.0 / 1024;

    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const double t = 1.0 * band / bands;
        const auto [centre, radius] = path(t);
        // Points back toward the start of the path, because rings go from the top down and t = 0
        // is the top. Sampling on both sides of t is what asks for values beyond the ends.
        const Vec3 up = Unit(path(t - step).centre - path(t + step).centre);
        // A path along z would make this product zero, and it could not be brought to unit length.
        const Vec3 right = Unit(Cross(up, {0, 0, 1}));
        const Transform frame{right, up, Cross(right, up), centre};

        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side)
            ring.push_back(frame.Apply(OnSphere(1.0 * side / sides, 0.5) * radius));
    }
    return Loft(rings);
}

Mesh Sphere(int sides)
{
    // Makes bands as tall as the sides are wide: 16 sides give 8 bands, both of 22.5 degrees.
    // `sides` must be at least 2.
    const int bands = sides / 2;
    std::vector<Vec3> profile;
    for (int band = 0; band <= bands; ++band)
        profile.push_back({Sin(180.0 * band / bands), Cos(180.0 * band / bands)});
    return Lathe(profile, sides, Joints::Smooth);
}

// Each level quarters the faces of the one before, so 2 splits give 320. `splits` must not be
// negative, or the recursion would not reach its end.
Mesh Geodesic(int splits)
{
    if (splits == 0)
        return Icosahedron();

    // The sum needs no halving, since `Unit` brings it out to the sphere. It is the same in either
    // order, so faces that share an edge get identical midpoints.
    const auto between = [](const Corner& a, const Corner& b) { return Corner{Unit(a.point + b.point)}; };
    Mesh mesh;
    for (const Triangle& triangle : Geodesic(splits - 1).triangles) {
        const auto& [a, b, c] = triangle.corners;
        const Corner ab = between(a, b);
        const Corner bc = between(b, c);
        const Corner ca = between(c, a);
        mesh += {{{{a, ab, ca}}, {{b, bc, ab}}, {{c, ca, bc}}, {{ab, bc, ca}}}};
    }
    return mesh;
}

Mesh Cube()
{
    const Transform turns[] = {RotateY(0),   RotateY(90), RotateY(180),
                               RotateY(270), RotateX(90), RotateX(270)};
    Mesh cube;
    // Each side gets a bit of its own, from 1 to 32, which keeps the edges of the cube sharp.
    std::uint16_t smoothing = 1;
    for (const Transform& turn : turns) {
        Mesh side;
        side.AddQuad({{-1, 1, 1}, 0, 0}, {{-1, -1, 1}, 0, 1}, {{1, -1, 1}, 1, 1}, {{1, 1, 1}, 1, 0},
                     smoothing);
        cube += side * turn;
        smoothing <<= 1;
    }
    return cube;
}

Transform Forward()
{
    // A rotation does not mirror, so applying it turns no face over.
    return RotateX(-90);
}

} // namespace kv::data
