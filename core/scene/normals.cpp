/*
 * Finds face planes from vertex positions, and vertex normals by averaging face normals.
 * FacePlaneCompute must have run on the faces before VertexNormalsAverage reads their normals.
 * That sums them per vertex, and NormalFromSum brings each sum back to unit length.
 */
#include "core/scene/normals.h"

#include "core/math/vector.h"

#include <array>
#include <cmath>

namespace kv {
namespace {

constexpr kv_fraction almost_one = 0x7FFF;

/// In floating point, because the cross product of two short or long edges does not fit a scalar.
kv_normal3 FaceNormal(const kv_vector3& p, const kv_vector3& q, const kv_vector3& r)
{
    const auto edge = [&](const kv_vector3& to) {
        const auto [x, y, z] = Sub(to, p).v;
        return std::array{static_cast<float>(x) / KV_ONE, static_cast<float>(y) / KV_ONE,
                          static_cast<float>(z) / KV_ONE};
    };
    const std::array a = edge(q);
    const std::array b = edge(r);

    const float x = a[1] * b[2] - a[2] * b[1];
    const float y = a[2] * b[0] - a[0] * b[2];
    const float z = a[0] * b[1] - a[1] * b[0];
    const float length = std::sqrt(x * x + y * y + z * z);
    // A face whose corners coincide or lie in a line has no direction, so it gets +z instead of a
    // division by zero.
    if (length == 0)
        return {0, 0, almost_one};

    const auto fraction = [scale = 1 / length](float c) {
        return Truncate<kv_fraction>(c * scale * 32768.0F);
    };
    return {fraction(x), fraction(y), fraction(z)};
}

} // namespace

void FacePlaneCompute(kv_face& face, std::span<const kv_vertex> vertices, const kv_vector3& origin)
{
    const kv_vector3& p = vertices[face.vertices[0]].p;
    face.normal = FaceNormal(p, vertices[face.vertices[1]].p, vertices[face.vertices[2]].p);
    face.distance = Dot(face.normal, Sub(p, origin));
}

kv_normal3 NormalFromSum(const kv_vector3& sum)
{
    const kv_scalar length = Length(sum);
    if (length <= 2)
        return {almost_one, 0, 0};

    // Two equal normals may sum to (65534, 0, 0): the factor is then 32767 / 65534, one half, and
    // x comes back as 32767.
    const auto [x, y, z] = Scale(sum, Div(almost_one, length)).v;
    return {static_cast<kv_fraction>(x), static_cast<kv_fraction>(y), static_cast<kv_fraction>(z)};
}

void VertexNormalsAverage(std::span<kv_vertex> vertices, std::span<const kv_face> faces,
                          std::span<kv_vector3> sums)
{
    std::ranges::fill(sums.first(vertices.size()), kv_vector3{});
    for (const kv_face& face : faces) {
        // Each face adds a unit normal whatever its area. A vertex that no face uses keeps a zero
        // sum and ends up as +x.
        for (const std::uint16_t vertex : face.vertices)
            sums[vertex] = Add(sums[vertex], NormalTerm(face.normal));
    }
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].normal = NormalFromSum(sums[i]);
}

} // namespace kv
