// The sink that draws each primitive in its turn, with a depth test.
#pragma once

#include "render/sink.h"
#include "render/triangle_queue.h"
#include "zbuffer/state.h"

#include <kelvane/fixed.h>

namespace kv {

// Triangles wait in a queue, while polygons, lines and points go straight to the render type's
// routines. One sink serves one material: the constructor binds it and the destructor draws what
// is still queued, so a sink must be gone before the next one rebinds the shared target.
class ZbSink {
public:
    static constexpr bool edge_on_shows_edges = false;
    static constexpr EdgeDivide edge_divide = KvFixedDivBiased;
    static constexpr const char* bounds_identifier = "zb_bounds";

    static void BeginModel(ModelWork&) {}

    /// Tells the bounds callback, if there is one, what the model covered.
    static void EndModel(const ModelActor& subject, Primitives primitives, ScreenBounds bounds);

    ZbSink(ModelWork& work, const kv_material& material, const zb_render_type& render_type)
        : vertices_(work.screen_vertices.data()), render_type_(render_type)
    {
        BindMaterial(zb_state.target, material);
    }

    // A copy would hold the same queued triangles and draw them a second time.
    ZbSink(const ZbSink&) = delete;
    ZbSink& operator=(const ZbSink&) = delete;
    ~ZbSink() { queue_.Flush(); }

    static void SetFlatColour(std::uint32_t colour) { zb_state.target.SetFlatColour(colour); }

    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c)
    {
        // The flat colour is stored with the triangle, because `SetFlatColour` may change the
        // target's before the queue is drawn.
        queue_.Add(render_type_,
                   {{vertices_ + a, vertices_ + b, vertices_ + c}, zb_state.target.flat_colour});
    }

    void Polygon(std::span<const kv_screen_vertex> fan)
    {
        // Earlier triangles must be drawn before this polygon, which bypasses the queue. A fan of
        // five vertices gives triangles 0-1-2, 0-2-3 and 0-3-4, and fewer than three give none.
        queue_.Flush();
        for (std::size_t k = 2; k < fan.size(); ++k)
            render_type_.triangle(&fan[0], &fan[k - 1], &fan[k]);
    }

    void Line(std::uint16_t a, std::uint16_t b) const { render_type_.line(vertices_ + a, vertices_ + b); }
    void ClippedLine(const kv_screen_vertex& a, const kv_screen_vertex& b) const
    {
        render_type_.line(&a, &b);
    }
    void Point(const kv_screen_vertex& vertex) const { render_type_.point(&vertex); }

private:
    // Borrowed from the `ModelWork`, whose vertex storage must stay in place while the sink lives.
    const kv_screen_vertex* vertices_;
    const zb_render_type& render_type_;
    TriangleQueue queue_;
};

} // namespace kv
