// The working arrays of the model that is being drawn. Each pass leaves a list of what survived it, so
// that the next runs over just that without a test.
#pragma once

#include "core/runtime/scratch.h"
#include "render/lighting/shader.h"
#include "render/raster/screen_vertex.h"
#include "render/scene.h"

#include <algorithm>
#include <limits>
#include <span>

namespace kv {

/// What a render style draws.
enum class Primitives { Points, Edges, Faces };

/// `ModelWork::vertex_marks`, of which the sides go on to `kv_screen_vertex::sides`.
enum : std::uint8_t {
    ZB_SIDE_FRONT = 1, ///< A face that shows its front uses the vertex.
    ZB_SIDE_BACK = 2,  ///< A two-sided face that shows its back uses the vertex.
    ZB_SIDE_BOTH = ZB_SIDE_FRONT | ZB_SIDE_BACK,
    ZB_VERTEX_DRAWN = 4, ///< One of those faces is not wholly outside the view.
};

/// A face that is to be drawn.
struct zb_face_work {
    std::uint16_t face;        ///< Its index in its group.
    std::uint16_t clip_planes; ///< The outcode bits of the planes that it crosses.
    bool reversed;             ///< It is two-sided and shows its back.
};

/// An edge, as the last face to show it has it.
struct zb_edge_work {
    kv_material* material; ///< Null if no face shows it.
    std::uint16_t start;
    std::uint16_t end;
};

/// The box round the projected vertices, in 16.16 screen coordinates. It starts inside out.
struct ScreenBounds {
    kv_scalar x_min = std::numeric_limits<kv_scalar>::max();
    kv_scalar y_min = x_min;
    kv_scalar x_max = -x_min;
    kv_scalar y_max = -x_min;

    void Grow(kv_scalar sx, kv_scalar sy)
    {
        x_min = std::min(x_min, sx);
        y_min = std::min(y_min, sy);
        x_max = std::max(x_max, sx);
        y_max = std::max(y_max, sy);
    }
};

struct ModelWork {
    const ModelActor& subject;
    const kv_model& model;
    ModelSpace space;
    ScreenBounds screen_bounds;

    // By prepared vertex.
    std::span<std::uint8_t> vertex_marks;
    std::span<kv_screen_vertex> screen_vertices;
    std::span<kv_screen_vertex*> kept_copies; ///< For a sink that keeps vertices: where each is kept.

    /// For each face group, the faces to draw. They lie in `face_work`.
    std::span<std::span<zb_face_work>> visible_faces;
    std::span<zb_face_work> face_work;

    /// For each vertex group, the indices of the vertices in use. They lie in `vertex_work`.
    std::span<std::span<std::uint16_t>> used_vertices;
    std::span<std::uint16_t> vertex_work;

    /// By edge, when edges are drawn.
    std::span<zb_edge_work> edge_work;

    void LayOut(ScratchArrays& arrays, Primitives primitives);

    /// Finds the eye and the lights in the model's space. False if the model is flattened and has none.
    bool EnterModelSpace();

    /// Lists the marked vertices in `used_vertices`: those with any bit of `mask`.
    void ListVertices(std::uint8_t mask);

    kv_material& MaterialOf(const auto& group) const
    {
        return *(group.material ? group.material : subject.material);
    }

    VertexRun Vertices(std::size_t group) const
    {
        return {used_vertices[group], model.prepared_vertices, screen_vertices.data()};
    }
};

} // namespace kv
