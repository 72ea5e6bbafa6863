// Drawing in blocks, and by the list, must give exactly what drawing pixel by pixel gives.
#include "render/raster/blocks.h"
#include "tests/render/raster/families.h"
#include "zsort/state.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

/// Narrower than a block, exactly one, and no whole number of them.
constexpr int window_widths[] = {15, 16, 53, 131};
constexpr int window_left = 3;
constexpr int height = 40;

/// Triangles of every size, some across the window's borders and some with wild values.
std::vector<Vertices> RandomTriangles(int width)
{
    RandomVertices random(width);
    std::vector<Vertices> triangles;
    for (int i = 0; i < 1003; ++i) {
        const int size = random.Between(1, i % 4 == 0 ? width + 8 : 19);
        Vertices& corners =
            triangles.emplace_back(random.Inside(random.Between(-2, width + 4 - size / 2), size, size));
        const int top = random.Between(-3, height - size / 4);
        for (kv_screen_vertex& corner : corners) {
            corner.sy += top * KV_ONE;
            if (i % 16 == 1)
                corner.sz = random.Between(0, 2) * 0x8000'0000U;
            if (i % 16 == 2)
                corner.i = corner.r = random.Between(INT32_MIN, INT32_MAX);
        }
        if (i % 16 == 3)
            corners = random.Spoilt(corners);
    }
    return triangles;
}

/// The colours and depths after each few triangles, so that none is hidden by those that follow. The window
/// reaches the end of the buffers' memory.
std::vector<std::uint8_t> History(const Family& family, int width, bool in_blocks,
                                  const std::function<void(std::span<const ListedTriangle>)>& draw)
{
    FamilyCanvas canvas(family, window_left + width, height);
    canvas.UseWindow(window_left, 0, width, height);
    zb_state.target.in_blocks &= in_blocks;
    zs_state.target.in_blocks &= in_blocks;

    const std::vector<Vertices> triangles = RandomTriangles(width);
    std::vector<ListedTriangle> list;
    std::vector<std::uint8_t> history;
    for (const Vertices& corners : triangles) {
        list.push_back({{&corners[0], &corners[1], &corners[2]}, corners[0].sz});
        if (list.size() < 17)
            continue;
        draw(list);
        list.clear();
        for (const Image* image : {&canvas.colour, &canvas.depth})
            history.insert(history.end(), image->bytes.begin(), image->bytes.end());
        std::ranges::fill(canvas.depth.bytes, 0xFF);
    }
    return history;
}

std::vector<std::uint8_t> History(const Family& family, int width, bool in_blocks, zb_triangle_fn routine)
{
    return History(family, width, in_blocks, [&](std::span<const ListedTriangle> list) {
        for (const auto& [corners, colour] : list) {
            SetFlatColours(colour, colour);
            routine(corners[0], corners[1], corners[2]);
        }
    });
}

TEST(Blocks, HaveThePixelsOfThePlainSpan)
{
    if (!ProcessorDrawsBlocks())
        GTEST_SKIP() << "this processor draws pixel by pixel";

    for (const Family& family : families) {
        const std::string_view name = family.name;
        if (!name.ends_with("Flat") && !name.ends_with("Smooth") && !name.starts_with("Persp"))
            continue;
        for (const zb_triangle_fn routine : {family.with_depth, family.without_depth}) {
            for (const int width : window_widths)
                EXPECT_TRUE(History(family, width, true, routine) == History(family, width, false, routine))
                    << family << ", " << width << " wide";
        }
    }
}

TEST(Blocks, AListHasThePixelsOfItsTriangles)
{
    const struct {
        std::uint8_t type;
        zb_triangle_fn triangle;
        zb_triangle_list_fn list;
    } cases[] = {
        {KV_PMT_INDEX_8, ZbTriFlat, ZbListFlat},
        {KV_PMT_INDEX_8, ZbTriSmooth, ZbListSmooth},
        {KV_PMT_RGB_555, ZbTriRgb555Flat, ZbListRgb555Flat},
        {KV_PMT_RGB_555, ZbTriRgb555Smooth, ZbListRgb555Smooth},
        {KV_PMT_RGB_888, ZbTriRgb888Flat, ZbListRgb888Flat},
        {KV_PMT_RGB_888, ZbTriRgb888Smooth, ZbListRgb888Smooth},
        {KV_PMT_INDEX_8, ZsTriSmooth, ZsListSmooth},
        {KV_PMT_RGB_555, ZsTriRgb555, ZsListRgb555},
        {KV_PMT_RGB_888, ZsTriRgb888, ZsListRgb888},
    };
    for (const auto& entry : cases) {
        const Family family{.type = entry.type};
        for (const int width : window_widths)
            EXPECT_TRUE(History(family, width, true, entry.list) ==
                        History(family, width, false, entry.triangle))
                << "case " << &entry - cases << ", " << width << " wide";
    }
}

} // namespace
} // namespace kv::test
