// The last step of the face path: a group's faces go to a sink, whole or clipped.
#pragma once

#include "core/math/arithmetic.h"
#include "render/model_paths.h"
#include "render/projection.h"
#include "render/sink.h"

namespace kv {

/// How a face's one colour reaches the triangle routine.
enum class FaceColour {
    Unused,  ///< The routine takes everything from the vertices.
    ToSink,  ///< The routine is a flat one, and the sink has a `SetFlatColour` for it.
    ToIndex, ///< As the `i` of all three corners.
    ToRgb,   ///< As their `r`, `g` and `b`.
};

template <FaceColour Colour>
void PaintCorner(kv_screen_vertex& corner, std::uint32_t colour)
{
    if constexpr (Colour == FaceColour::ToIndex) {
        corner.i = IntToScalar(Wrap(colour));
    } else if constexpr (Colour == FaceColour::ToRgb) {
        corner.r = IntToScalar(Wrap(colour >> 16 & 0xFF));
        corner.g = IntToScalar(Wrap(colour >> 8 & 0xFF));
        corner.b = IntToScalar(Wrap(colour & 0xFF));
    }
}

/// For a face that cannot use the shared vertices as they are: it paints them, shades them again for its
/// back if it is to `relight`, or must be clipped.
template <FaceColour Colour>
void RenderFaceFromCopies(PrimitiveSink auto& sink, const FaceGroup& group, const Shader& shader,
                          const zb_face_work& record, std::uint32_t colour, bool relight)
{
    std::array<kv_screen_vertex, 3> corners;
    for (std::size_t k = 0; k < 3; ++k) {
        const std::uint16_t index = group.faces[record.face].vertices[k];
        corners[k] = group.work.screen_vertices[index];
        PaintCorner<Colour>(corners[k], colour);
        if (relight && corners[k].sides == ZB_SIDE_BOTH) {
            const kv_vertex& vertex = group.work.model.prepared_vertices[index];
            shader.ShadeVertex(vertex, Reversed(vertex.normal), corners[k]);
        }
    }
    if (record.clip_planes == 0)
        return sink.Polygon(corners);

    ClipBuffers buffers;
    const std::span<kv_screen_vertex> polygon =
        ZbClipFaceVertices(corners, record.clip_planes, group.render_type.clip_comp_mask, buffers);
    if (!polygon.empty() && ProjectClipped(polygon, group.work.screen_bounds))
        sink.Polygon(polygon);
}

template <PrimitiveSink Sink, FaceColour Colour>
void RenderFaceGroup(const FaceGroup& group)
{
    constexpr bool paints_corners = Colour == FaceColour::ToIndex || Colour == FaceColour::ToRgb;
    Sink sink(group.work, group.material, group.render_type);
    const Shader shader = ZbMaterialLightingSelect(group.material, group.work.space);
    const bool shades_vertices = ShadesVertices(group.material);
    const kv_face* faces = group.faces;

    for (const zb_face_work& record : group.visible) {
        const kv_face& face = faces[record.face];
        std::uint32_t colour = 0;
        if constexpr (Colour != FaceColour::Unused) {
            const kv_vertex& first_vertex = group.work.model.prepared_vertices[face.vertices[0]];
            colour = shader.face_shade(shader, first_vertex, face, record.reversed);
        }
        if constexpr (Colour == FaceColour::ToSink)
            sink.SetFlatColour(colour);

        const bool relight = record.reversed && shades_vertices;
        if (paints_corners || relight || record.clip_planes != 0)
            RenderFaceFromCopies<Colour>(sink, group, shader, record, colour, relight);
        else
            sink.Triangle(face.vertices[0], face.vertices[1], face.vertices[2]);
    }
}

} // namespace kv
