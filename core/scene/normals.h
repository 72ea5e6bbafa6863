// The planes of faces and the normals of vertices.
#pragma once

#include <kelvane/model.h>

#include <span>

namespace kv {

/// Sets the normal and distance of a face, for its vertices moved by minus `origin`.
void FacePlaneCompute(kv_face& face, std::span<const kv_vertex> vertices, const kv_vector3& origin);

/// The raw components of a normal, ready to be summed with others.
constexpr kv_vector3 NormalTerm(const kv_normal3& normal)
{
    return {normal[0], normal[1], normal[2]};
}

/// The direction of a sum of `NormalTerm`s, or +x when they cancel.
kv_normal3 NormalFromSum(const kv_vector3& sum);

/// Gives each vertex the mean normal of the faces that use it. `sums` is room for one vector a vertex.
void VertexNormalsAverage(std::span<kv_vertex> vertices, std::span<const kv_face> faces,
                          std::span<kv_vector3> sums);

} // namespace kv
