// Collects triangles for a render type that is faster at drawing a list of them.
#pragma once

#include "render/render_type.h"

#include <array>
#include <cstddef>

namespace kv {

/// Flush it before anything else is drawn, and before the material or its render type changes.
class TriangleQueue {
public:
    /// Draws a triangle, now or when the queue is flushed. Its corners must last until then.
    void Add(const zb_render_type& render_type, const ListedTriangle& triangle)
    {
        draw_ = render_type.triangle_list;
        if (!draw_)
            return render_type.triangle(triangle.corners[0], triangle.corners[1], triangle.corners[2]);
        triangles_[count_++] = triangle;
        if (count_ == capacity)
            Flush();
    }

    void Flush()
    {
        if (count_ != 0)
            draw_({triangles_.data(), count_});
        count_ = 0;
    }

private:
    static constexpr std::size_t capacity = 128;

    zb_triangle_list_fn draw_ = nullptr;
    std::size_t count_ = 0;
    std::array<ListedTriangle, capacity> triangles_;
};

} // namespace kv
