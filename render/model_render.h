// Drawing one model actor into a sink, in its render style.
#pragma once

#include "render/bounds_model.h"
#include "render/model_paths.h"
#include "render/outcode.h"
#include "render/projection.h"
#include "render/sink.h"

#include <optional>

namespace kv {

/// A point is inside every plane or is left out.
template <PrimitiveSink Sink>
void ZbModelRenderPoints(ModelWork& work)
{
    ReadyPoints(work);
    for (std::size_t g = 0; g < work.used_vertices.size(); ++g) {
        kv_material& material = work.MaterialOf(work.model.vertex_groups[g]);
        Sink sink(work, material, RenderTypeOf(*scene_state.render_type_set, material));
        for (const std::uint16_t index : work.used_vertices[g]) {
            if (work.screen_vertices[index].outcode == inside_all_planes)
                sink.Point(work.screen_vertices[index]);
        }
    }
}

template <PrimitiveSink Sink>
void RenderEdge(Sink& sink, ModelWork& work, const zb_edge_work& edge)
{
    const kv_screen_vertex& start = work.screen_vertices[edge.start];
    const kv_screen_vertex& end = work.screen_vertices[edge.end];
    const std::uint32_t outcodes = start.outcode | end.outcode;
    if (outcodes == inside_all_planes)
        return sink.Line(edge.start, edge.end);
    if (AllOutsideOnePlane(outcodes))
        return;
    std::array ends{start, end};
    if (ClipEdge(ends, PlanesCrossed(outcodes), Sink::edge_divide) &&
        ProjectClipped(ends, work.screen_bounds))
        sink.ClippedLine(ends[0], ends[1]);
}

/// An edge is drawn once, however many faces show it.
template <PrimitiveSink Sink>
void ZbModelRenderEdges(ModelWork& work)
{
    ReadyEdges(work, Sink::edge_on_shows_edges);
    const kv_material* material = nullptr;
    std::optional<Sink> sink;
    for (const zb_edge_work& edge : work.edge_work) {
        if (!edge.material)
            continue;
        if (edge.material != material || !sink) {
            material = edge.material;
            sink.emplace(work, *edge.material, RenderTypeOf(*scene_state.render_type_set, *edge.material));
        }
        RenderEdge(*sink, work, edge);
    }
}

/// Holds the scratch block while it runs. Returns the area that the model covers.
template <PrimitiveSink Sink>
ScreenBounds RenderPrimitives(const ModelActor& subject, Primitives primitives)
{
    ModelWork work{.subject = subject, .model = *subject.model};
    const ScratchLease lease([&](ScratchArrays& arrays) { work.LayOut(arrays, primitives); });
    if (!lease || !work.EnterModelSpace())
        return {};
    Sink::BeginModel(work);
    switch (primitives) {
    case Primitives::Points:
        ZbModelRenderPoints<Sink>(work);
        break;
    case Primitives::Edges:
        ZbModelRenderEdges<Sink>(work);
        break;
    case Primitives::Faces:
        ZbModelRender(work);
        break;
    }
    return work.screen_bounds;
}

/// Empty for a style that draws nothing, or that is unknown.
constexpr std::optional<Primitives> PrimitivesOf(std::uint8_t style)
{
    switch (style) {
    case KV_RSTYLE_POINTS:
    case KV_RSTYLE_BOUNDING_POINTS:
        return Primitives::Points;
    case KV_RSTYLE_EDGES:
    case KV_RSTYLE_BOUNDING_EDGES:
        return Primitives::Edges;
    case KV_RSTYLE_DEFAULT:
    case KV_RSTYLE_FACES:
    case KV_RSTYLE_BOUNDING_FACES:
        return Primitives::Faces;
    default:
        return std::nullopt;
    }
}

template <PrimitiveSink Sink>
void RenderModelActor(ModelActor subject)
{
    if (subject.model->flags & KV_MODF_RENDER_CALLBACK) {
        if (const kv_model_render_fn callback = subject.model->render_callback) {
            callback(subject.actor, subject.model, subject.material, subject.order_table, subject.style,
                     subject.on_screen, &scene_state.placement.model_to_view,
                     &scene_state.placement.model_to_screen);
        }
        return;
    }
    const std::optional<Primitives> primitives = PrimitivesOf(subject.style);
    if (!primitives)
        return;
    if (subject.style >= KV_RSTYLE_BOUNDING_POINTS)
        subject.model = ZbBoundsModelSet(subject.model->bounds, Sink::bounds_identifier);
    Sink::EndModel(subject, *primitives, RenderPrimitives<Sink>(subject, *primitives));
}

} // namespace kv
