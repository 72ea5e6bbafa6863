/*
 * Copies screen vertices and primitives into the scene's heap and gives each primitive a depth
 * key, so that drawing can wait until the scene ends. BeginModel has to run before a model's
 * primitives, because it clears the copies that AddShared looks up. The drawing methods check for
 * room before keeping anything, then leave Insert to build the primitive and hand it to the order
 * table or the callback.
 */
#include "zsort/sink.h"

#include "zsort/order_table.h"

#include <numeric>

namespace kv {
namespace {

// Any unlisted mode gives the mean. Three depths of 0x30000 sum to 0x90000, and times 0x5555,
// shifted down by 16, that gives 0x2FFFD, three below the true mean. The sum is 64 bits wide so
// that neither it nor the product overflows.
template <std::size_t N>
kv_scalar SortKey(const std::array<kv_scalar, N>& depths)
{
    switch (zs_state.sort_mode) {
    case KV_SORT_NEAREST:
        return *std::min_element(depths.begin(), depths.end());
    case KV_SORT_FARTHEST:
        return *std::max_element(depths.begin(), depths.end());
    default:
        // A third is truncated to 0x5555, so a triangle's mean falls just short.
        return Wrap(std::accumulate(depths.begin(), depths.end(), std::int64_t{0}) * (KV_ONE / Wrap(N)) >>
                    16);
    }
}

constexpr std::uint16_t PrimitiveType(std::size_t vertices)
{
    return vertices == 1 ? KV_PRIM_POINT : vertices == 2 ? KV_PRIM_LINE : KV_PRIM_TRIANGLE;
}

} // namespace

void ZsSink::BeginModel(ModelWork& work)
{
    // Indices are per model, so a copy left from the last model would stand in for the wrong
    // vertex.
    std::fill(work.kept_copies.begin(), work.kept_copies.end(), nullptr);
    ZsOrderTableDepthRange(*work.subject.order_table, work.model.bounds,
                           scene_state.placement.model_to_screen);
}

template <std::size_t N>
void ZsSink::Insert(const std::array<kv_screen_vertex*, N>& vertices) const
{
    kv_primitive& primitive =
        *zs_state.heap.Keep(kv_primitive{.type = PrimitiveType(N), .material = &material_});
    std::array<kv_scalar, N> depths;
    for (std::size_t k = 0; k < N; ++k) {
        primitive.v[k] = vertices[k];
        depths[k] = Wrap(vertices[k]->sz);
    }
    primitive.key = SortKey(depths);

    const ModelActor& subject = work_.subject;
    // A callback replaces the insertion, so it must insert the primitive itself if it is to be
    // drawn. The depths are a local array, valid only during the call.
    if (zs_state.primitive_callback)
        zs_state.primitive_callback(&primitive, subject.actor, subject.model, &material_, subject.order_table,
                                    depths.data());
    else
        PushPrimitive(*subject.order_table, primitive);
}

template <std::size_t N>
void ZsSink::AddShared(const std::array<std::uint16_t, N>& indices) const
{
    const auto not_kept = [&](std::uint16_t index) { return !work_.kept_copies[index]; };
    // Counts only corners without a copy: with two of three already kept, it asks for one vertex
    // and one primitive. A repeated index is counted twice, which can only overestimate.
    if (!zs_state.heap.HasRoom(std::count_if(indices.begin(), indices.end(), not_kept), 1))
        return;
    std::array<kv_screen_vertex*, N> vertices;
    for (std::size_t k = 0; k < N; ++k) {
        kv_screen_vertex*& copy = work_.kept_copies[indices[k]];
        if (!copy)
            copy = zs_state.heap.Keep(work_.screen_vertices[indices[k]]);
        vertices[k] = copy;
    }
    Insert(vertices);
}

void ZsSink::Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) const
{
    AddShared<3>({a, b, c});
}

// Needs at least three corners. Five ask for five vertices and three primitives: 0 1 2, 0 2 3 and
// 0 3 4, each with its own key.
void ZsSink::Polygon(std::span<const kv_screen_vertex> fan) const
{
    if (!zs_state.heap.HasRoom(fan.size(), fan.size() - 2))
        return;
    // The later corners are reached by offset from this pointer, so all are kept in one run before
    // Insert adds any primitive.
    kv_screen_vertex* copies = zs_state.heap.Keep(fan[0]);
    for (const kv_screen_vertex& vertex : fan.subspan(1))
        zs_state.heap.Keep(vertex);
    for (std::size_t k = 2; k < fan.size(); ++k)
        Insert<3>({copies, copies + k - 1, copies + k});
}

void ZsSink::Line(std::uint16_t a, std::uint16_t b) const
{
    AddShared<2>({a, b});
}

// The ends are copied afresh, since they come without an index under which a copy could be shared.
void ZsSink::ClippedLine(const kv_screen_vertex& a, const kv_screen_vertex& b) const
{
    if (zs_state.heap.HasRoom(2, 1))
        Insert<2>({zs_state.heap.Keep(a), zs_state.heap.Keep(b)});
}

void ZsSink::Point(const kv_screen_vertex& vertex) const
{
    if (zs_state.heap.HasRoom(1, 1))
        Insert<1>({zs_state.heap.Keep(vertex)});
}

} // namespace kv
