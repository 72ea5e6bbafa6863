/*
 * Keeps one static cube of eight vertices and twelve triangles and fits it to a box by rewriting
 * only corner positions, plane distances, bounds and name. Normals, edge numbers and hidden edges
 * hold for a box of any size, so they stay constant. Each call changes and returns the same model,
 * so a caller must be done with one box before setting the next.
 */
#include "render/bounds_model.h"

#include "core/math/arithmetic.h"

#include <iterator>

namespace kv {
namespace {

// With 15 fraction bits, 16-bit values reach -1 exactly but stop one step short of 1.
constexpr kv_fraction plus = 32767;
constexpr kv_fraction minus = -32768;
// Bit k of a face's flags hides the edge from its vertex k to the next one, so 4, which is bit 2,
// hides the edge from the last vertex back to the first.
constexpr std::uint8_t hide_first_edge = 1;
constexpr std::uint8_t hide_last_edge = 4;
// Twelve edges of the box and a diagonal across each of its six sides.
constexpr std::uint16_t edge_count = 18;
// 0x1BB67 / 65536 is about 1.73205, the distance from the centre to a corner of a cube that
// reaches 1 along each axis.
constexpr kv_scalar root_three = 0x1BB67;

// Bits 2, 1 and 0 of a vertex's index put it at the high end of x, y and z.
kv_vertex cube_vertices[] = {
    {.normal = {-21823, -10911, -21823}}, {.normal = {-10911, -21823, 21823}},
    {.normal = {-13369, 26738, -13369}},  {.normal = {-26738, 13369, 13369}},
    {.normal = {13369, -26738, -13369}},  {.normal = {26738, -13369, 13369}},
    {.normal = {21823, 10911, -21823}},   {.normal = {10911, 21823, 21823}},
};

// Two faces to a side: first the three high sides, then the three low ones.
kv_face cube_faces[] = {
    {{5, 6, 7}, {5, 13, 14}, nullptr, 1, hide_first_edge, {plus, 0, 0}},
    {{5, 4, 6}, {3, 4, 5}, nullptr, 1, hide_last_edge, {plus, 0, 0}},
    {{7, 6, 2}, {13, 6, 17}, nullptr, 1, hide_last_edge, {0, plus, 0}},
    {{7, 2, 3}, {17, 0, 16}, nullptr, 1, hide_first_edge, {0, plus, 0}},
    {{1, 5, 7}, {11, 14, 15}, nullptr, 1, hide_last_edge, {0, 0, plus}},
    {{1, 7, 3}, {15, 16, 12}, nullptr, 1, hide_first_edge, {0, 0, plus}},
    {{3, 0, 1}, {2, 8, 12}, nullptr, 1, hide_first_edge, {minus, 0, 0}},
    {{3, 2, 0}, {0, 1, 2}, nullptr, 1, hide_last_edge, {minus, 0, 0}},
    {{1, 0, 4}, {8, 9, 10}, nullptr, 1, hide_last_edge, {0, minus, 0}},
    {{1, 4, 5}, {10, 3, 11}, nullptr, 1, hide_first_edge, {0, minus, 0}},
    {{0, 6, 4}, {7, 4, 9}, nullptr, 1, hide_first_edge, {0, 0, minus}},
    {{0, 2, 6}, {1, 6, 7}, nullptr, 1, hide_last_edge, {0, 0, minus}},
};

constexpr std::uint16_t vertex_count = std::size(cube_vertices);
constexpr std::uint16_t face_count = std::size(cube_faces);

kv_face_group cube_face_group{nullptr, cube_faces, face_count};
kv_vertex_group cube_vertex_group{nullptr, cube_vertices, vertex_count};

kv_model cube{.vertices = cube_vertices,
              .faces = cube_faces,
              .nvertices = vertex_count,
              .nfaces = face_count,
              .radius = root_three,
              .nprepared_vertices = vertex_count,
              .nprepared_faces = face_count,
              .prepared_faces = cube_faces,
              .prepared_vertices = cube_vertices,
              .nface_groups = 1,
              .nvertex_groups = 1,
              .face_groups = &cube_face_group,
              .vertex_groups = &cube_vertex_group,
              .nedges = edge_count};

} // namespace

kv_model* ZbBoundsModelSet(const kv_bounds3& box, const char* identifier)
{
    // Vertex 6 is binary 110, so it takes the maximum of x and y and the minimum of z.
    for (std::size_t v = 0; v < vertex_count; ++v)
        for (std::size_t axis = 0; axis < 3; ++axis)
            cube_vertices[v].p[axis] = (v & (4U >> axis)) ? box.max[axis] : box.min[axis];
    for (std::size_t f = 0; f < face_count; ++f) {
        // Faces 4 and 5 give 2, the z axis; faces 6 and 7 give 3 % 3 = 0, which is x again for the
        // low sides.
        const std::size_t axis = f / 2 % 3;
        // A low side's normal points down its axis, which turns the sign: a minimum of -2 gives a
        // distance of 2.
        cube_faces[f].distance = f < face_count / 2 ? box.max[axis] : Neg(box.min[axis]);
    }
    cube.identifier = identifier;
    cube.bounds = box;
    return &cube;
}

} // namespace kv
