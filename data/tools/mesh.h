// A mesh under construction: loose triangles, which are welded when they are saved.
#pragma once

#include "data/tools/geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kv::data {

struct Corner {
    Vec3 point;
    double u = 0;
    double v = 0;
};

/// Anticlockwise from the front.
struct Triangle {
    std::array<Corner, 3> corners;
    std::uint8_t hidden_edges = 0; ///< As `kv_face::flags`.
    std::uint16_t smoothing = 1;   ///< As `kv_face::smoothing`.
    std::string material;          ///< Empty for the actor's.

    Vec3 Centre() const;
};

struct Mesh {
    std::vector<Triangle> triangles;

    /// Two triangles, whose shared edge the edge style leaves out.
    void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d,
                 std::uint16_t smoothing = 1);

    Mesh& operator+=(const Mesh& other);
};

Mesh operator+(Mesh a, const Mesh& b);

/// A transform that mirrors leaves the fronts of the faces outside.
Mesh operator*(Mesh mesh, const Transform& transform);

/// With each point moved by `move`.
Mesh Warped(Mesh mesh, const std::function<Vec3(Vec3)>& move);

/// With the fronts of the faces on the other side.
Mesh InsideOut(Mesh mesh);

/// Scaled so that the farthest point lies `radius` from the origin.
Mesh WithRadius(const Mesh& mesh, double radius);

/// With the map repeated `across` times along u.
Mesh WithMapRepeated(Mesh mesh, double across);

/// With every face in the material of that name.
Mesh MadeOf(const std::string& material, Mesh mesh);

/// The mesh and its mirror image in x.
Mesh Pair(const Mesh& mesh);

/// `count` copies, evenly turned about the y axis.
Mesh Around(int count, const Mesh& mesh);

} // namespace kv::data
