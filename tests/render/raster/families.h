// Every rasteriser beside its twin without depth, and a canvas that any of them can draw on.
#pragma once

#include "tests/render/raster/canvas.h"
#include "zbuffer/state.h"

#include <ostream>
#include <random>

namespace kv::test {

/// Lines and points take the form of triangles here, and ignore the vertices that they do not need.
struct Family {
    const char* name;
    zb_triangle_fn with_depth;
    zb_triangle_fn without_depth; ///< Null where there is no twin.
    std::uint8_t type = KV_PMT_INDEX_8;
    int map_size = 0; ///< 0 for any.
    std::uint8_t shade_type = KV_PMT_INDEX_8;

    friend std::ostream& operator<<(std::ostream& out, const Family& family) { return out << family.name; }
};

template <zb_line_fn Routine>
void AsLine(const kv_screen_vertex* a, const kv_screen_vertex* b, const kv_screen_vertex*)
{
    Routine(a, b);
}

template <zb_point_fn Routine>
void AsPoint(const kv_screen_vertex* a, const kv_screen_vertex*, const kv_screen_vertex*)
{
    Routine(a);
}

inline constexpr Family families[] = {
    {"Flat", ZbTriFlat, ZsTriFlat},
    {"Smooth", ZbTriSmooth, ZsTriSmooth},
    {"Tex256", ZbTriTex256, ZsTriTex256, KV_PMT_INDEX_8, 256},
    {"TexLit256", ZbTriTexLit256, ZsTriTexLit256, KV_PMT_INDEX_8, 256},
    {"TexDither256", ZbTriTexDither256, nullptr, KV_PMT_INDEX_8, 256},
    {"TexLitDither256", ZbTriTexLitDither256, nullptr, KV_PMT_INDEX_8, 256},
    {"TexShadeMap256", ZbTriTexShadeMap256, nullptr, KV_PMT_INDEX_8, 256},
    {"TexLitBlend256", ZbTriTexLitBlend256, nullptr, KV_PMT_INDEX_8, 256},
    {"TexRgbShade256", ZbTriTexRgbShade256, nullptr, KV_PMT_INDEX_8, 256, KV_PMT_RGBX_888},
    {"TexAnySize", ZbTriTexAnySize, ZsTriTexAnySize},
    {"TexLitAnySize", ZbTriTexLitAnySize, ZsTriTexLitAnySize},
    {"TexMapShadeAnySize", ZbTriTexMapShadeAnySize, nullptr},
    {"Decal", ZbTriDecal, ZsTriDecal},
    {"DecalLit", ZbTriDecalLit, ZsTriDecalLit},
    {"PerspTex64", ZbTriPerspTex64, ZsTriPerspTex64, KV_PMT_INDEX_8, 64},
    {"PerspTex256", ZbTriPerspTex256, ZsTriPerspTex256, KV_PMT_INDEX_8, 256},
    {"PerspTex1024", ZbTriPerspTex1024, ZsTriPerspTex1024, KV_PMT_INDEX_8, 1024},
    {"PerspTexLit64", ZbTriPerspTexLit64, ZsTriPerspTexLit64, KV_PMT_INDEX_8, 64},
    {"PerspTexLit256", ZbTriPerspTexLit256, ZsTriPerspTexLit256, KV_PMT_INDEX_8, 256},
    {"PerspTexLit1024", ZbTriPerspTexLit1024, ZsTriPerspTexLit1024, KV_PMT_INDEX_8, 1024},
    {"PerspTexDither1024", ZbTriPerspTexDither1024, ZsTriPerspTexDither1024, KV_PMT_INDEX_8, 1024},
    {"Rgb555Flat", ZbTriRgb555Flat, ZsTriRgb555Flat, KV_PMT_RGB_555},
    {"Rgb555Smooth", ZbTriRgb555Smooth, ZsTriRgb555, KV_PMT_RGB_555},
    {"Rgb555TexAnySize", ZbTriRgb555TexAnySize, ZsTriRgb555TexAnySize, KV_PMT_RGB_555},
    {"Rgb888Flat", ZbTriRgb888Flat, ZsTriRgb888Flat, KV_PMT_RGB_888},
    {"Rgb888Smooth", ZbTriRgb888Smooth, ZsTriRgb888, KV_PMT_RGB_888},
    {"Rgb888TexAnySize", ZbTriRgb888TexAnySize, ZsTriRgb888TexAnySize, KV_PMT_RGB_888},
    {"LineIndex", AsLine<ZbLineIndex>, AsLine<ZsLineIndex>},
    {"LineTex", AsLine<ZbLineTex>, AsLine<ZsLineTex>},
    {"LineTexLit", AsLine<ZbLineTexLit>, AsLine<ZsLineTexLit>},
    {"LineRgb555", AsLine<ZbLineRgb555>, AsLine<ZsLineRgb555>, KV_PMT_RGB_555},
    {"LineRgb555Tex", AsLine<ZbLineRgb555Tex>, AsLine<ZsLineRgb555Tex>, KV_PMT_RGB_555},
    {"LineRgb888", AsLine<ZbLineRgb888>, AsLine<ZsLineRgb888>, KV_PMT_RGB_888},
    {"LineRgb888Tex", AsLine<ZbLineRgb888Tex>, AsLine<ZsLineRgb888Tex>, KV_PMT_RGB_888},
    {"PointIndex", AsPoint<ZbPointIndex>, AsPoint<ZsPointIndex>},
    {"PointTex", AsPoint<ZbPointTex>, AsPoint<ZsPointTex>},
    {"PointTexLit", AsPoint<ZbPointTexLit>, AsPoint<ZsPointTexLit>},
    {"PointRgb555", AsPoint<ZbPointRgb555>, AsPoint<ZsPointRgb555>, KV_PMT_RGB_555},
    {"PointRgb555Tex", AsPoint<ZbPointRgb555Tex>, AsPoint<ZsPointRgb555Tex>, KV_PMT_RGB_555},
    {"PointRgb888", AsPoint<ZbPointRgb888>, AsPoint<ZsPointRgb888>, KV_PMT_RGB_888},
    {"PointRgb888Tex", AsPoint<ZbPointRgb888Tex>, AsPoint<ZsPointRgb888Tex>, KV_PMT_RGB_888},
};

/// A canvas with all the maps and tables that a family reads. The maps have odd sizes where they may, and
/// no texel is transparent.
class FamilyCanvas : public Canvas {
public:
    FamilyCanvas(const Family& family, int width, int height, RowOrder order = RowOrder::TopDown)
        : Canvas(family.type, width, height, order),
          map_(family.type, family.map_size ? family.map_size : 13, family.map_size ? family.map_size : 7,
               family.map_size ? RowOrder::TopDown : order),
          shade_map_(KV_PMT_INDEX_8, map_.record.width, map_.record.height,
                     family.map_size ? RowOrder::TopDown : order),
          shade_table_(family.shade_type, 256, 24, order), blend_table_(KV_PMT_INDEX_8, 256, 256)
    {
        map_.Fill([](int x, int y) { return (x * 0x030507 + y * 0x0B0D11 + x / 256 + y / 256) | 1; });
        shade_map_.Fill([](int x, int y) { return x ^ y; });
        shade_table_.Fill([](int texel, int level) { return (texel + 6 * level) * 0x010305; });
        blend_table_.Fill([](int above, int below) { return (above + 3 * below) / 4; });
        UseMaps(&map_.record, &shade_table_.record);
        SetFlatColours(200, 0xE08040);
        zb_state.target.shade_map_pixels = static_cast<const std::uint8_t*>(shade_map_.record.pixels);
        zb_state.target.shade_row_table = blend_table_.bytes.data();
        zb_state.target.blend_table_pixels = blend_table_.bytes.data();
    }

    /// Makes one texel in seven of an 8-bit map transparent.
    void PerforateMap()
    {
        for (std::size_t k = 0; k < map_.bytes.size(); k += 7)
            map_.bytes[k] = 0;
    }

private:
    Image map_;
    Image shade_map_;
    Image shade_table_;
    Image blend_table_;
};

/// Seeded vertices, the same with every standard library.
class RandomVertices {
public:
    explicit RandomVertices(std::uint32_t seed) : engine_(seed) {}

    /// From `low` up to, not including, `high`.
    std::int32_t Between(std::int64_t low, std::int64_t high)
    {
        return static_cast<std::int32_t>(low + static_cast<std::int64_t>(engine_()) % (high - low));
    }

    /// A triangle such as the model paths make, with corners on the window's borders too. One in three is a
    /// sliver, and one in three has two corners at exactly the same height.
    Vertices Inside(int left, int width, int height)
    {
        Vertices corners{};
        for (kv_screen_vertex& corner : corners) {
            corner.sx = Between(left * KV_ONE, (left + width + 1) * KV_ONE);
            corner.sy = Between(0, (height + 1) * KV_ONE);
            corner.sz = Between(0x2000'0000, 0x2100'0000);
            corner.w = Between(KV_ONE, KV_ONE + (1 << Between(8, 22)));
            for (kv_scalar* coordinate : {&corner.u, &corner.v})
                *coordinate = Between(-300 * KV_ONE, 300 * KV_ONE);
            for (kv_scalar* level : {&corner.i, &corner.r, &corner.g, &corner.b})
                *level = Between(0, 32 * KV_ONE);
        }
        const int kind = Between(0, 3);
        if (kind == 0) {
            corners[2].sx = (corners[0].sx + 2 * corners[1].sx) / 3;
            corners[2].sy = (corners[0].sy + 2 * corners[1].sy) / 3;
        } else if (kind == 1) {
            corners[2].sy = corners[1].sy;
        }
        return corners;
    }

    /// Replaces about a quarter of the values with extremes and arbitrary bits.
    Vertices Spoilt(Vertices corners)
    {
        for (kv_screen_vertex& c : corners) {
            for (kv_scalar* value : {&c.sx, &c.sy, &c.w, &c.u, &c.v, &c.i, &c.r, &c.g, &c.b}) {
                const kv_scalar wild[] = {INT32_MIN, INT32_MAX, 0, Between(INT32_MIN, INT32_MAX)};
                if (Between(0, 4) == 0)
                    *value = wild[Between(0, 4)];
            }
            c.sz = engine_();
        }
        return corners;
    }

private:
    std::mt19937 engine_;
};

} // namespace kv::test
