// The sink: where the pipeline ends, and all that a renderer adds to it.
#pragma once

#include "render/clipping.h"
#include "render/model_work.h"

namespace kv {

/// A sink is made for each run of primitives of one material. Vertices that it is given by index are the
/// model's shared screen vertices; those given by value belong to one primitive and last for the call.
template <typename Sink>
concept PrimitiveSink = requires(Sink sink, ModelWork& work, kv_material& material,
                                 const zb_render_type& render_type, std::uint16_t index,
                                 const kv_screen_vertex& vertex, std::span<const kv_screen_vertex> fan)
{
    // Two rules that the renderers do not share, and what they call the bounding styles' box.
    bool{Sink::edge_on_shows_edges};
    EdgeDivide{Sink::edge_divide};
    Sink::bounds_identifier;

    // Before a model's first primitive, and once the scratch block is free again after its last.
    Sink::BeginModel(work);
    Sink::EndModel(work.subject, Primitives::Faces, work.screen_bounds);

    Sink(work, material, render_type);
    sink.Triangle(index, index, index);
    sink.Polygon(fan);
    sink.Line(index, index);
    sink.ClippedLine(vertex, vertex);
    sink.Point(vertex);
};

} // namespace kv
