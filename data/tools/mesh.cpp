/*
 * Builds and reshapes lists of loose triangles. Functions that take a mesh by value change their
 * copy and return it, so calls nest and a mesh that is not moved in stays as it was. Transforms
 * move their points through `Warped`, while `Pair`, `Around` and `WithRadius` rely on the
 * transform operator.
 */
#include "data/tools/mesh.h"

#include <utility>

namespace kv::data {

Vec3 Triangle::Centre() const
{
    return (corners[0].point + corners[1].point + corners[2].point) * (1.0 / 3);
}

void Mesh::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d,
                   std::uint16_t smoothing)
{
    // The shared edge is the second of both, which is the one that turning a face over leaves in its place.
    constexpr std::uint8_t second_edge = 1 << 1;
    triangles.push_back({{b, c, a}, second_edge, smoothing});
    triangles.push_back({{d, a, c}, second_edge, smoothing});
}

// `other` must be a different mesh, as a vector cannot insert a range of its own elements.
Mesh& Mesh::operator+=(const Mesh& other)
{
    triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
    return *this;
}

Mesh operator+(Mesh a, const Mesh& b)
{
    a += b;
    return a;
}

Mesh operator*(Mesh mesh, const Transform& transform)
{
    // A negative determinant means a mirror image, which would turn the fronts inward. With x =
    // {-1, 0, 0} and the other axes unchanged it is -1, so the faces are turned over first.
    if (Dot(Cross(transform.x, transform.y), transform.z) < 0)
        mesh = InsideOut(std::move(mesh));
    return Warped(std::move(mesh), [&](Vec3 point) { return transform.Apply(point); });
}

// Corners are moved one by one, so `move` must give equal points equal results or seams open. It
// does not turn faces over if `move` mirrors.
Mesh Warped(Mesh mesh, const std::function<Vec3(Vec3)>& move)
{
    for (Triangle& triangle : mesh.triangles) {
        for (Corner& corner : triangle.corners)
            corner.point = move(corner.point);
    }
    return mesh;
}

Mesh InsideOut(Mesh mesh)
{
    for (Triangle& triangle : mesh.triangles)
        std::swap(triangle.corners[1], triangle.corners[2]);
    return mesh;
}

Mesh WithRadius(const Mesh& mesh, double radius)
{
    // Some point must lie away from the origin, since the scale divides by this.
    double farthest = 0;
    for (const Triangle& triangle : mesh.triangles) {
        for (const Corner& corner : triangle.corners)
            farthest = std::max(farthest, Length(corner.point));
    }
    return mesh * Scale(radius / farthest);
}

Mesh WithMapRepeated(Mesh mesh, double across)
{
    for (Triangle& triangle : mesh.triangles) {
        for (Corner& corner : triangle.corners)
            corner.u *= across;
    }
    return mesh;
}

Mesh MadeOf(const std::string& material, Mesh mesh)
{
    // Replaces materials given earlier, so parts that differ must be named before they are joined.
    for (Triangle& triangle : mesh.triangles)
        triangle.material = material;
    return mesh;
}

Mesh Pair(const Mesh& mesh)
{
    return mesh + mesh * Scale(-1, 1, 1);
}

Mesh Around(int count, const Mesh& mesh)
{
    Mesh copies;
    for (int k = 0; k < count; ++k)
        copies += mesh * RotateY(360.0 * k / count);
    return copies;
}

} // namespace kv::data
