/*
 * Cuts polygons and edges against planes in homogeneous coordinates, before the division by w.
 * Faces go through FaceClipper, which applies one plane at a time and passes the shrinking polygon
 * back and forth between two buffers; edges are shortened in place. Both measure a signed distance
 * that is positive outside, count a point on the plane as inside, and make new vertices with
 * Interpolate. The scene's own clip planes come from scene_state and follow the six planes of the
 * view volume.
 */
#include "render/clipping.h"

#include "core/math/vector.h"
#include "render/outcode.h"
#include "render/scene.h"

namespace kv {
namespace {

using Component = kv_scalar kv_screen_vertex::*;

/// In the order of the bits of a component mask.
constexpr Component vertex_components[] = {
    &kv_screen_vertex::x, &kv_screen_vertex::y, &kv_screen_vertex::z, &kv_screen_vertex::w,
    &kv_screen_vertex::u, &kv_screen_vertex::v, &kv_screen_vertex::i, &kv_screen_vertex::r,
    &kv_screen_vertex::g, &kv_screen_vertex::b,
};

/// In the order of the outcode bits.
constexpr kv_vector4 zb_view_planes[] = {
    {-KV_ONE, 0, 0, KV_ONE}, {KV_ONE, 0, 0, KV_ONE}, {0, -KV_ONE, 0, KV_ONE},
    {0, KV_ONE, 0, KV_ONE},  {0, 0, -KV_ONE, 0},     {0, 0, KV_ONE, KV_ONE},
};

/// Positive outside the plane.
kv_scalar DistanceOutside(const kv_vector4& plane, const kv_screen_vertex& vertex)
{
    // The plane's dot product is positive inside. For the first plane it is w - x, so x = 3 and w
    // = 2 give a distance of 1 outside.
    return Neg(Dot(plane, kv_vector4{vertex.x, vertex.y, vertex.z, vertex.w}));
}

/// The vertex a fraction `t` of the way from `inside` to `outside`.
kv_screen_vertex Interpolate(const kv_screen_vertex& inside, const kv_screen_vertex& outside, kv_scalar t,
                             std::uint32_t mask)
{
    // Whatever the mask leaves out, and fields that are no component at all, such as the outcode,
    // keep the inside vertex's values.
    kv_screen_vertex result = inside;
    for (const Component component : vertex_components) {
        // Bit 0 stands for x and bit 9 for b, so a mask of 0x4F interpolates x, y, z, w and i.
        // Face clipping needs the four position bits, since later cuts and the snapping read them.
        if (mask & 1)
            result.*component = Add(inside.*component, Mul(t, Sub(outside.*component, inside.*component)));
        mask >>= 1;
    }
    return result;
}

/// Cuts a polygon by one plane after another.
class FaceClipper {
public:
    FaceClipper(std::span<kv_screen_vertex> corners, std::uint32_t mask, ClipBuffers& buffers)
        : polygon_(corners), mask_(mask), buffers_(buffers)
    {
    }

    std::span<kv_screen_vertex> Polygon() const { return polygon_; }

    // The planes of the view volume put each new vertex exactly on themselves.

    void ZbClipHither()
    {
        // Depth runs from z = 0 at the hither plane to z = -w at the yon plane, so the yon plane
        // is cut by ZbClipNegative.
        Cut([](const kv_screen_vertex& v) { return v.z; }, [](kv_screen_vertex& v) { v.z = 0; });
    }

    void ZbClipPositive(Component c)
    {
        Cut([c](const kv_screen_vertex& v) { return Sub(v.*c, v.w); },
            [c](kv_screen_vertex& v) { v.*c = v.w; });
    }

    void ZbClipNegative(Component c)
    {
        Cut([c](const kv_screen_vertex& v) { return Neg(Add(v.*c, v.w)); },
            [c](kv_screen_vertex& v) { v.*c = Neg(v.w); });
    }

    void ZbClipPlane(const kv_vector4& plane)
    {
        // A plane in general position has no single component that could be set to land on it, so
        // the vertex stays as interpolated.
        Cut([&](const kv_screen_vertex& v) { return DistanceOutside(plane, v); }, [](kv_screen_vertex&) {});
    }

private:
    void Cut(auto distance_outside, auto snap)
    {
        if (polygon_.empty())
            return;
        // The first cut reads the caller's corners and writes buffer 0, the second reads 0 and
        // writes 1, and so on. A cut never writes the polygon that it is reading.
        ClipPolygon& result = buffers_[cuts_++ % 2];
        const auto add_crossing = [&](const kv_screen_vertex& inside, const kv_screen_vertex& outside) {
            const kv_scalar near = distance_outside(inside);
            // Here near is at most 0 and the other distance is above 0, so the divisor is negative
            // and not zero. Distances of -1 and 3 give -1 / -4, a quarter of the way.
            const kv_scalar t = KvFixedDivBiased(near, Sub(near, distance_outside(outside)));
            kv_screen_vertex crossing = Interpolate(inside, outside, t, mask_);
            snap(crossing);
            result.Add(crossing);
        };

        result.Clear();
        // Starting from the last corner makes the closing edge the first one tested. With A and B
        // inside and C outside, the result is the crossing on CA, then A, B and the crossing on
        // BC, so the winding is kept.
        const kv_screen_vertex* previous = &polygon_.back();
        bool was_inside = distance_outside(*previous) <= 0;
        for (const kv_screen_vertex& vertex : polygon_) {
            const bool is_inside = distance_outside(vertex) <= 0;
            if (is_inside && !was_inside)
                add_crossing(vertex, *previous);
            else if (was_inside && !is_inside)
                add_crossing(*previous, vertex);
            if (is_inside)
                result.Add(vertex);
            previous = &vertex;
            was_inside = is_inside;
        }
        // Fewer than three corners enclose no area, and an empty polygon makes the later cuts
        // return at once.
        if (result.Vertices().size() < 3)
            result.Clear();
        polygon_ = result.Vertices();
    }

    std::span<kv_screen_vertex> polygon_;
    std::uint32_t mask_;
    ClipBuffers& buffers_;
    std::size_t cuts_ = 0;
};

bool ZbEdgeClipPlane(std::array<kv_screen_vertex, 2>& ends, const kv_vector4& plane, EdgeDivide divide)
{
    const std::array distance{DistanceOutside(plane, ends[0]), DistanceOutside(plane, ends[1])};
    if (distance[0] > 0 && distance[1] > 0)
        return false;
    // Exactly one end is outside here, and only that end is replaced, so the edge keeps its
    // direction.
    if (distance[0] > 0 || distance[1] > 0) {
        const std::size_t outside = distance[0] > 0 ? 0 : 1;
        const std::size_t inside = 1 - outside;
        const kv_scalar t = divide(distance[inside], Sub(distance[inside], distance[outside]));
        ends[outside] = Interpolate(ends[inside], ends[outside], t, components::all);
    }
    return true;
}

} // namespace

std::span<kv_screen_vertex> ZbClipFaceVertices(std::span<kv_screen_vertex> corners, std::uint32_t planes,
                                               std::uint32_t mask, ClipBuffers& buffers)
{
    // With no bit set in planes, no cut is made and the result is the caller's own corners.
    FaceClipper clipper(corners, mask, buffers);
    if (planes & PLANE_HITHER)
        clipper.ZbClipHither();
    if (planes & PLANE_YON)
        clipper.ZbClipNegative(&kv_screen_vertex::z);
    if (planes & PLANE_RIGHT)
        clipper.ZbClipPositive(&kv_screen_vertex::x);
    if (planes & PLANE_LEFT)
        clipper.ZbClipNegative(&kv_screen_vertex::x);
    if (planes & PLANE_TOP)
        clipper.ZbClipPositive(&kv_screen_vertex::y);
    if (planes & PLANE_BOTTOM)
        clipper.ZbClipNegative(&kv_screen_vertex::y);
    for (std::size_t j = 0; j < scene_state.nscreen_clip_planes; ++j) {
        if (planes & ClipPlaneBit(j))
            clipper.ZbClipPlane(scene_state.screen_clip_planes[j]);
    }
    return clipper.Polygon();
}

bool ClipEdge(std::array<kv_screen_vertex, 2>& ends, std::uint32_t planes, EdgeDivide divide)
{
    // One shift runs through both families, so the scene's plane j is tested by bit 6 + j. The
    // shift must also happen for planes that are skipped.
    for (const auto family : {std::span<const kv_vector4>(zb_view_planes), scene_state.ClipPlanes()}) {
        for (const kv_vector4& plane : family) {
            if ((planes & 1) && !ZbEdgeClipPlane(ends, plane, divide))
                return false;
            planes >>= 1;
        }
    }
    return true;
}

} // namespace kv
