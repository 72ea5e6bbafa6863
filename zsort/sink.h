// The sink that copies each primitive to the heap and sorts it into the actor's ordering table. What does not
// fit is left out, a fan as a whole.
#pragma once

#include "core/math/arithmetic.h"
#include "render/sink.h"

#include <array>

namespace kv {

class ZsSink {
public:
    static constexpr bool edge_on_shows_edges = true;
    static constexpr EdgeDivide edge_divide = Div;
    static constexpr const char* bounds_identifier = "zs_bounds";

    static void BeginModel(ModelWork& work);
    static void EndModel(const ModelActor&, Primitives, const ScreenBounds&) {}

    /// The render type is not looked at until the primitives are drawn.
    ZsSink(ModelWork& work, kv_material& material, const zb_render_type&) : work_(work), material_(material)
    {
    }

    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) const;
    void Polygon(std::span<const kv_screen_vertex> fan) const;
    void Line(std::uint16_t a, std::uint16_t b) const;
    void ClippedLine(const kv_screen_vertex& a, const kv_screen_vertex& b) const;
    void Point(const kv_screen_vertex& vertex) const;

private:
    /// Each shared vertex is copied once for the whole model.
    template <std::size_t N>
    void AddShared(const std::array<std::uint16_t, N>& indices) const;

    /// For vertices that are in the heap, which has room for the primitive.
    template <std::size_t N>
    void Insert(const std::array<kv_screen_vertex*, N>& vertices) const;

    ModelWork& work_;
    kv_material& material_;
};

} // namespace kv
