// Drawing one model actor into a sink, in its render style.
#pragma once

#include "render/bounds_model.h"
#include "render/model_paths.h"
#include "render/outcode.h"
#include "render/projection.h"
#include "render/sink.h"

#include <array>
#include <optional>

namespace kv {

/// A point is inside every plane or is left out.
template <PrimitiveSink Sink>
void DrawPoints(ModelWork& work)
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
void DrawEdges(ModelWork& work)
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
        DrawPoints<Sink>(work);
        break;
    case Primitives::Edges:
        DrawEdges<Sink>(work);
        break;
    case Primitives::Faces:
        DrawFaces(work);
        break;
    }
    return work.screen_bounds;
}

/// Draws a model actor in one render style (`KV_RSTYLE_*`).
using kv_render_style_fn = void (*)(const ModelActor& subject);

/// A renderer's handler of each render style, by `KV_RSTYLE_*`. A style beyond them draws nothing.
using RenderStyleTable = std::array<kv_render_style_fn, KV_RSTYLE_BOUNDING_FACES + 1>;

inline void ModelRenderNothing(const ModelActor& /*subject*/) {}

template <PrimitiveSink Sink, Primitives primitives>
void ModelRenderAs(const ModelActor& subject)
{
    Sink::EndModel(subject, primitives, RenderPrimitives<Sink>(subject, primitives));
}

/// Draws the box round the model in its place.
template <PrimitiveSink Sink, Primitives primitives>
void BoundsRenderAs(const ModelActor& subject)
{
    ModelActor box = subject;
    box.model = ZbBoundsModelSet(subject.model->bounds, Sink::bounds_identifier);
    ModelRenderAs<Sink, primitives>(box);
}

/// Hands a model actor to its model's render callback, or draws it in its style.
inline void RenderModelActor(const RenderStyleTable& styles, const ModelActor& subject)
{
    if (subject.model->flags & KV_MODF_RENDER_CALLBACK) {
        if (const kv_model_render_fn callback = subject.model->render_callback) {
            callback(subject.actor, subject.model, subject.material, subject.order_table, subject.style,
                     subject.on_screen, &scene_state.placement.model_to_view,
                     &scene_state.placement.model_to_screen);
        }
        return;
    }
    if (subject.style < styles.size())
        styles[subject.style](subject);
}

} // namespace kv
