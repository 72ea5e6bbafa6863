// Deciding which corners of a mesh share a prepared vertex.
#pragma once

#include "core/runtime/scratch.h"

#include <kelvane/model.h>

namespace kv {

/// A prepared vertex to be.
struct SplitVertex {
    kv_material* material;
    std::uint16_t source; ///< The vertex that it is a copy of.
    kv_normal3 normal;
};

/// Both splits point the corners of `faces` at the vertices that they return, which lie in the scratch
/// block. The indices are of no use when there are more vertices than 16 bits hold.
class VertexSplitter {
public:
    void LayOut(ScratchArrays& scratch, std::size_t nvertices, std::size_t nfaces);

    /// Corners share a vertex when they agree in material, place on the mesh and on the map, and smoothed
    /// normal. Without `weld` they must also name the same vertex. The faces of each material lie together.
    std::span<const SplitVertex>
    PreparedVerticesSplitSmoothing(std::span<kv_face> faces, std::span<const kv_vertex> vertices, bool weld);

    /// A corner shares the latest copy of its vertex when that has its material. Sets no normals.
    std::span<const SplitVertex> PreparedVerticesSplitMaterial(std::span<kv_face> faces);

private:
    struct Corner {
        kv_vector3 position;
        kv_vector3 normal_sum;
        std::uint32_t index; ///< 3 * face + the corner of that face.
        std::uint16_t vertex;
        std::uint16_t smoothing;
        std::uint16_t material_rank;
    };

    /// The faces at one position that have the same smoothing groups.
    struct SmoothingSet {
        std::uint16_t smoothing;
        kv_vector3 normal_sum;
    };

    void ListCorners(std::span<const kv_face> faces, std::span<const kv_vertex> vertices);
    void SmoothingNormalsAccumulate(std::span<Corner> corners);
    void TabulateSubsets(std::span<const SmoothingSet> sets);

    std::span<SplitVertex> split_;
    std::span<Corner> corners_;
    std::span<SmoothingSet> sets_;
    std::span<kv_vector3> subset_sums_;    ///< By smoothing groups: the sum of the sets that lie within them.
    std::span<std::uint32_t> latest_copy_; ///< By source vertex.
};

} // namespace kv
