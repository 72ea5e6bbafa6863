#include "core/scene/vertex_split.h"

#include "core/math/vector.h"
#include "core/scene/normals.h"
#include "core/scene/runs.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kv {
namespace {

constexpr std::uint16_t all_groups = 0xFFFF;

/// Up to this many smoothing sets at one position, comparing each with each is faster than a table.
constexpr std::size_t few_sets = 1024;

/// Sorts by `key`, and by index where keys are equal, so that no order is left to the sort.
template <typename Corner>
void SortCorners(std::span<Corner> corners, auto key)
{
    std::ranges::sort(corners, {}, [&](const Corner& corner) {
        return std::pair{key(corner), corner.index};
    });
}

/// Brings the corners at one place together, and among them those of the same smoothing groups.
template <typename Corner>
auto VertexOrderByPosition(const Corner& corner)
{
    return std::pair{std::to_array(corner.position.v), corner.smoothing};
}

/// Corners with the same key share a vertex. `place` tells apart corners that lie apart.
template <typename Corner>
std::array<std::int32_t, 9> SplitKey(const Corner& corner, const kv_vector3& place, const kv_vector2& map)
{
    const auto [x, y, z] = place.v;
    const auto [u, v] = map.v;
    const auto [nx, ny, nz] = corner.normal_sum.v;
    return {corner.material_rank, x, y, z, u, v, nx, ny, nz};
}

/// Corners that agree in material, place on the mesh and on the map, and smoothed normal come together.
template <typename Corner>
std::array<std::int32_t, 9> VertexOrderForSplit(const Corner& corner, std::span<const kv_vertex> vertices)
{
    return SplitKey(corner, corner.position, vertices[corner.vertex].map);
}

/// The same, for corners that must also name the same vertex.
template <typename Corner>
std::array<std::int32_t, 9> VertexOrderForSplitNoWeld(const Corner& corner,
                                                      std::span<const kv_vertex> vertices)
{
    return SplitKey(corner, {corner.vertex}, vertices[corner.vertex].map);
}

} // namespace

void VertexSplitter::LayOut(ScratchArrays& scratch, std::size_t nvertices, std::size_t nfaces)
{
    scratch.Take(split_, 3 * nfaces);
    scratch.Take(corners_, 3 * nfaces);
    scratch.Take(sets_, nfaces);
    scratch.Take(subset_sums_, nfaces > few_sets ? all_groups + 1 : 0);
    scratch.Take(latest_copy_, nvertices);
}

std::span<const SplitVertex>
VertexSplitter::PreparedVerticesSplitSmoothing(std::span<kv_face> faces, std::span<const kv_vertex> vertices,
                                               bool weld)
{
    ListCorners(faces, vertices);

    // Smooth the corners at each position, across seams of the map and changes of material
    SortCorners(corners_, VertexOrderByPosition<Corner>);
    ForEachRun(
        corners_, [](const Corner& c) { return c.position; },
        [&](std::span<Corner> run) { SmoothingNormalsAccumulate(run); });

    // Make one vertex of the corners that nothing tells apart
    const auto identity = [&](const Corner& c) {
        return weld ? VertexOrderForSplit(c, vertices) : VertexOrderForSplitNoWeld(c, vertices);
    };
    SortCorners(corners_, identity);

    std::size_t count = 0;
    ForEachRun(corners_, identity, [&](std::span<Corner> run) {
        for (const Corner& corner : run)
            faces[corner.index / 3].vertices[corner.index % 3] = static_cast<std::uint16_t>(count);
        const Corner& last = run.back();
        split_[count++] = {faces[last.index / 3].material, last.vertex, NormalFromSum(last.normal_sum)};
    });
    return split_.first(count);
}

std::span<const SplitVertex> VertexSplitter::PreparedVerticesSplitMaterial(std::span<kv_face> faces)
{
    constexpr std::uint32_t none = UINT32_MAX;
    std::ranges::fill(latest_copy_, none);

    std::uint32_t count = 0;
    for (kv_face& face : faces) {
        for (std::uint16_t& vertex : face.vertices) {
            std::uint32_t& copy = latest_copy_[vertex];
            if (copy == none || split_[copy].material != face.material) {
                copy = count++;
                split_[copy] = {face.material, vertex};
            }
            vertex = static_cast<std::uint16_t>(copy);
        }
    }
    return split_.first(count);
}

/// Each corner's sum starts as the normal of its own face.
void VertexSplitter::ListCorners(std::span<const kv_face> faces, std::span<const kv_vertex> vertices)
{
    std::uint32_t index = 0;
    std::uint16_t rank = 0;
    const kv_material* material = faces.front().material;
    for (const kv_face& face : faces) {
        rank += std::exchange(material, face.material) != face.material;
        for (const std::uint16_t vertex : face.vertices) {
            corners_[index] = {
                vertices[vertex].p, NormalTerm(face.normal), index, vertex, face.smoothing, rank};
            ++index;
        }
    }
}

/// Gives each of the corners at one position the sum of the normals of all those that share a smoothing
/// group with it. They come sorted by their groups.
void VertexSplitter::SmoothingNormalsAccumulate(std::span<Corner> corners)
{
    const auto smoothing_of = [](const Corner& corner) { return corner.smoothing; };

    std::size_t nsets = 0;
    ForEachRun(corners, smoothing_of, [&](std::span<Corner> run) {
        kv_vector3 sum{};
        for (const Corner& corner : run)
            sum = Add(sum, corner.normal_sum);
        sets_[nsets++] = {run.front().smoothing, sum};
    });
    const std::span<const SmoothingSet> sets = sets_.first(nsets);
    if (nsets > few_sets)
        TabulateSubsets(sets);

    const auto sum_sharing = [&](std::uint16_t smoothing) {
        // The sets that share no group with it are those that lie within its complement.
        if (nsets > few_sets)
            return Sub(subset_sums_[all_groups], subset_sums_[all_groups ^ smoothing]);
        kv_vector3 sum{};
        for (const SmoothingSet& set : sets)
            sum = set.smoothing & smoothing ? Add(sum, set.normal_sum) : sum;
        return sum;
    };
    ForEachRun(corners, smoothing_of, [&](std::span<Corner> run) {
        const kv_vector3 sum = sum_sharing(run.front().smoothing);
        for (Corner& corner : run)
            corner.normal_sum = sum;
    });
}

void VertexSplitter::TabulateSubsets(std::span<const SmoothingSet> sets)
{
    std::ranges::fill(subset_sums_, kv_vector3{});
    for (const SmoothingSet& set : sets)
        subset_sums_[set.smoothing] = set.normal_sum;

    for (std::size_t group = 1; group <= all_groups; group *= 2) {
        for (std::size_t groups = group; groups <= all_groups; groups = (groups + 1) | group)
            subset_sums_[groups] = Add(subset_sums_[groups], subset_sums_[groups ^ group]);
    }
}

} // namespace kv
