// Cutting faces and edges to the view volume and the scene's clip planes, in clip space. A cut always runs
// from the inside end to the outside one, so faces that share an edge get the same new vertex.
#pragma once

#include "render/raster/screen_vertex.h"

#include <array>
#include <span>

namespace kv {

/// A convex polygon. Twelve planes give a triangle at most 15 corners, and rounding a few more.
class ClipPolygon {
public:
    void Clear() { count_ = 0; }

    /// Only coordinates that have wrapped can fill the polygon, and then it loses the rest.
    void Add(const kv_screen_vertex& vertex)
    {
        if (count_ < vertices_.size())
            vertices_[count_++] = vertex;
    }

    std::span<kv_screen_vertex> Vertices() { return {vertices_.data(), count_}; }

private:
    std::array<kv_screen_vertex, 24> vertices_;
    std::size_t count_ = 0;
};

/// Where a face is clipped: each plane reads one polygon and writes the other.
using ClipBuffers = std::array<ClipPolygon, 2>;

/// Clips a face to the outcode bits `planes`, interpolating the components in `mask`. Returns what is left,
/// which lies in `buffers`: a polygon or nothing.
std::span<kv_screen_vertex> ZbClipFaceVertices(std::span<kv_screen_vertex> corners, std::uint32_t planes,
                                               std::uint32_t mask, ClipBuffers& buffers);

/// Gives the fraction of an edge that lies inside a plane.
using EdgeDivide = kv_scalar (*)(kv_scalar dividend, kv_scalar divisor);

/// Clips an edge in place to the outcode bits `planes`. False if nothing is left.
bool ClipEdge(std::array<kv_screen_vertex, 2>& ends, std::uint32_t planes, EdgeDivide divide);

} // namespace kv
