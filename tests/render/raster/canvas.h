// What the rasteriser tests draw with: images in memory of exactly their size, and both renderers' targets.
#pragma once

#include "render/raster/screen_vertex.h"
#include "zbuffer/raster/routines.h"
#include "zsort/raster/routines.h"

#include <kelvane/material.h>
#include <kelvane/pixelmap.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kv::test {

using Pixels = std::vector<std::uint32_t>;
using Vertices = std::array<kv_screen_vertex, 3>;

enum class RowOrder { TopDown, BottomUp };

/// A pixelmap with packed rows and no slack, so that the address sanitizer sees any step outside it.
class Image {
public:
    Image(std::uint8_t type, int width, int height, RowOrder order = RowOrder::TopDown);
    Image(const Image&) = delete;

    void Fill(std::uint32_t value);
    void Fill(const std::function<std::uint32_t(int x, int y)>& value);
    std::uint32_t At(int x, int y) const;

    /// `count` pixels from (x, y) rightwards.
    Pixels Run(int x, int y, int count) const;

    kv_pixelmap Window(int x, int y, int width, int height) const;

    kv_pixelmap record{};
    std::vector<std::uint8_t> bytes;
};

/// A cleared colour buffer and depth buffer, bound to both renderers for as long as it lives.
class Canvas {
public:
    static constexpr std::uint32_t far = 0xFFFF;

    Canvas(std::uint8_t type, int width, int height, RowOrder order = RowOrder::TopDown);
    ~Canvas();

    void Clear();
    void UseWindow(int x, int y, int width, int height);

    /// Binds a material with these maps, and with the ramp 16 to 48.
    void UseMaps(kv_pixelmap* colour_map, kv_pixelmap* index_shade = nullptr);

    /// A string a row: '#' where the colour is not 0, and '.' elsewhere.
    std::vector<std::string> Coverage() const;

    Image colour;
    Image depth;

private:
    kv_material material_{};
};

void SetFlatColours(std::uint8_t index, kv_colour colour);

/// A vertex in pixels, texels and whole levels. `z` is in units of the depth buffer.
struct VertexValues {
    double x = 0, y = 0, z = 0, w = 1, u = 0, v = 0, i = 0, r = 0, g = 0, b = 0;
};

kv_screen_vertex Vertex(const VertexValues& values);

/// A triangle that covers the square of `size` pixels at the origin, with the same values at each corner.
Vertices Covering(int size, VertexValues values);

inline void Draw(zb_triangle_fn routine, const Vertices& corners)
{
    routine(&corners[0], &corners[1], &corners[2]);
}

inline void Draw(zb_line_fn routine, const kv_screen_vertex& a, const kv_screen_vertex& b)
{
    routine(&a, &b);
}

inline void Draw(zb_point_fn routine, const kv_screen_vertex& vertex)
{
    routine(&vertex);
}

} // namespace kv::test
