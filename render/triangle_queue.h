// Collects triangles for a render type that is faster at drawing a list of them.
#pragma once

#include "render/render_type.h"

#include <array>

namespace kv {

/// Flush it before anything else is drawn, and before the target is bound to another material.
class TriangleQueue {
public:
    /// Draws a triangle, now or when the queue is flushed. Its corners must last until then.
    void Add(const zb_render_type& render_type, const ListedTriangle& triangle)
    {
        draw_ = render_type.triangle_list;
        if (!draw_)
            return render_type.triangle(triangle.corners[0], triangle.corners[1], triangle.corners[2]);
        triangles_[count_++] = triangle;
        if (count_ == triangles_.size())
            Flush();
    }

    void Flush()
    {
        if (count_ != 0)
            draw_({triangles_.data(), count_});
        count_ = 0;
    }

private:
    zb_triangle_list_fn draw_ = nullptr;
    std::size_t count_ = 0;
    std::array<ListedTriangle, 128> triangles_;
};

} // namespace kv
