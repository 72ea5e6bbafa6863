// The projected vertex that the model paths fill and the rasterisers read.
#pragma once

#include <kelvane/types.h>

#include <cstdint>
#include <span>

/// Sixteen 32-bit words. Bit k of a component mask stands for the k-th member from `x` on.
struct kv_screen_vertex {
    kv_scalar sx;          ///< Column, the window's left position included. Pixel centres lie at .5.
    kv_scalar sy;          ///< Row, down from the top of the window.
    std::uint32_t sz;      ///< Depth. A depth buffer holds the high half: 0 at hither, 0x8000 at yon.
    std::uint32_t outcode; ///< The planes that the vertex lies outside (low half) and inside (high half).
    std::uint32_t sides;   ///< Which sides of a two-sided material's faces use the vertex.
    kv_scalar x, y, z, w;  ///< Clip space.
    kv_scalar u, v;        ///< In texels of the colour map.
    kv_scalar i;           ///< A palette index, or a row of the shade table.
    kv_scalar r, g, b;     ///< 0 to 255.
    kv_scalar spare;
};

static_assert(sizeof(kv_screen_vertex) == 64);

/// The forms of the rasterisers, in both renderers. Vertices may come in any order.
using zb_triangle_fn = void (*)(const kv_screen_vertex*, const kv_screen_vertex*, const kv_screen_vertex*);
using zb_line_fn = void (*)(const kv_screen_vertex*, const kv_screen_vertex*);
using zb_point_fn = void (*)(const kv_screen_vertex*);

namespace kv {

struct ListedTriangle {
    const kv_screen_vertex* corners[3];
    std::uint32_t flat_colour; ///< For a flat routine: the palette index or the `kv_colour`.
};

} // namespace kv

/// Draws, in order, what a triangle routine draws for each.
using zb_triangle_list_fn = void (*)(std::span<const kv::ListedTriangle>);
