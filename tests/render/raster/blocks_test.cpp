// Drawing in blocks, and by the list, must give exactly what drawing pixel by pixel gives.
#include "render/raster/blocks.h"
#include "tests/render/raster/families.h"
#include "zsort/state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace kv::test {
namespace {

using DrawList = std::function<void(std::span<const ListedTriangle>)>;

/// A window that reaches the right end of its buffers, and so the end of their memory.
struct Layout {
    // Columns before the window. The canvas is made left + width wide, so nothing follows the
    // window in a row.
    int left;
    int width;
    int height;
    RowOrder order;
    // Random triangles to draw, on top of the fixed first one.
    int triangles;

    friend std::ostream& operator<<(std::ostream& out, const Layout& layout)
    {
        return out << layout.width << " wide at " << layout.left;
    }
};

// The widths lie on both sides of the block size: one pixel short of a block, exactly one, and
// several with a rest. Starting at 3 or 8000 moves the window off the first column.
constexpr Layout layouts[] = {
    {0, block_pixels - 1, 20, RowOrder::TopDown, 100},
    {0, block_pixels, 40, RowOrder::BottomUp, 500},
    {3, 53, 40, RowOrder::TopDown, 1000},
    {3, 131, 40, RowOrder::BottomUp, 1000},
    {8000, max_window_size, 4, RowOrder::TopDown, 50},
};

/// Values that lie on the very border of a whole level, so that the last bit of a rounding shows.
void PutOnBorder(kv_screen_vertex& corner, RandomVertices& random)
{
    // A few units above or below the border, so an error of one unit in the interpolation changes
    // the stored value.
    corner.sz = 0x2000'0000 + random.Between(-20, 20);
    for (kv_scalar* level : {&corner.i, &corner.r, &corner.g, &corner.b})
        *level = 8 * KV_ONE + random.Between(-20, 20);
}

/// A triangle of any size, which may cross the window's borders or have wild values.
Vertices RandomTriangle(const Layout& layout, RandomVertices& random)
{
    // One triangle in four may be wider than the window. The others stay close to the size of a
    // block, where the handling of the ends matters most.
    const int size = random.Between(1, random.Between(0, 4) == 0 ? layout.width + 8 : block_pixels + 3);
    // With at most four window heights, height / 4 is no more than the window's height, so the
    // range for the top below is never empty.
    const int height = std::min(size, 4 * layout.height);
    const int top = random.Between(-3, layout.height - height / 4);
    Vertices corners = random.Inside(layout.left + random.Between(-5, layout.width - size / 2), size, height);
    std::swap(corners[0], corners[random.Between(0, 3)]); // So that any two corners may tie.

    // Of 16 kinds, one has extreme depths, one has arbitrary levels, four lie on borders and one
    // is spoilt at the end. The other nine stay ordinary.
    const int kind = random.Between(0, 16);
    for (kv_screen_vertex& corner : corners) {
        // The corners were placed without regard to the top, so they are moved down here, or up by
        // as much as 3 rows.
        corner.sy += top * KV_ONE;
        if (kind == 0)
            corner.sz = random.Between(0, 2) * 0x8000'0000U;
        else if (kind == 1)
            corner.i = corner.r = random.Between(INT32_MIN, INT32_MAX);
        else if (kind < 6)
            PutOnBorder(corner, random);
    }
    return kind == 15 ? random.Spoilt(corners) : corners;
}

std::vector<Vertices> RandomTriangles(const Layout& layout)
{
    // The first fills a whole row, in perspective.
    const double left = layout.left;
    std::vector<Vertices> triangles{{Vertex({.x = left}),
                                     Vertex({.x = left + layout.width, .w = 3, .u = 900}),
                                     Vertex({.x = left, .y = 3, .w = 2, .v = 50})}};
    // Built from the width alone. The comparisons rely on this giving the same triangles in both
    // runs for a layout.
    RandomVertices random(layout.width);
    for (int k = 0; k < layout.triangles; ++k)
        triangles.push_back(RandomTriangle(layout, random));
    return triangles;
}

/// The colours and depths after each list of 1 to 20 triangles, so that none is hidden by those that follow.
std::vector<std::uint8_t> History(const Family& family, const Layout& layout, bool in_blocks,
                                  const DrawList& draw)
{
    FamilyCanvas canvas(family, layout.left + layout.width, layout.height, layout.order);
    canvas.PerforateMap();
    canvas.UseWindow(layout.left, 0, layout.width, layout.height);
    // The &= can turn blocks off but never on, so a target that does not support them stays as it
    // is. Both states are changed, since the routine may belong to either renderer.
    zb_state.target.in_blocks &= in_blocks;
    zs_state.target.in_blocks &= in_blocks;

    // The list holds pointers to these corners, so the vector must outlive every call to draw and
    // may not grow meanwhile.
    const std::vector<Vertices> triangles = RandomTriangles(layout);
    std::vector<ListedTriangle> list;
    std::vector<std::uint8_t> history;
    std::size_t length = 1;
    for (const Vertices& corners : triangles) {
        // The first corner's depth doubles as the flat colour, which gives varied colours without
        // drawing more random numbers.
        list.push_back({{&corners[0], &corners[1], &corners[2]}, corners[0].sz});
        if (list.size() < length)
            continue;
        draw(list);
        list.clear();
        // Lists grow from 1 to 20 triangles and then start again at 1.
        length = length % 20 + 1;
        for (const Image* image : {&canvas.colour, &canvas.depth})
            history.insert(history.end(), image->bytes.begin(), image->bytes.end());
        // Sets every depth to the largest value, while the colours stay and build up from list to
        // list.
        std::memset(canvas.depth.bytes.data(), 0xFF, canvas.depth.bytes.size());
    }
    return history;
}

DrawList OneByOne(zb_triangle_fn routine)
{
    // Keeps the routine by value, as the returned function outlives this call. A single routine
    // takes just three corners, so the flat colour has to be set before each one.
    return [routine](std::span<const ListedTriangle> list) {
        for (const auto& [corners, colour] : list) {
            SetFlatColours(colour, colour);
            routine(corners[0], corners[1], corners[2]);
        }
    };
}

TEST(Blocks, HaveThePixelsOfThePlainSpan)
{
    // Without blocks both histories would come from the same code and the comparison would show
    // nothing.
    if (!ProcessorDrawsBlocks())
        GTEST_SKIP() << "this processor draws pixel by pixel";

    for (const Family& family : families) {
        const std::string_view name = family.name;
        if (!name.ends_with("Flat") && !name.ends_with("Smooth") && !name.starts_with("Persp"))
            continue;
        for (const DrawList& draw : {OneByOne(family.with_depth), OneByOne(family.without_depth)}) {
            // Compares inside EXPECT_TRUE, because EXPECT_EQ would print the bytes of both
            // histories on a failure.
            for (const Layout& layout : layouts)
                EXPECT_TRUE(History(family, layout, true, draw) == History(family, layout, false, draw))
                    << family << ", " << layout;
        }
    }
}

// The list runs with blocks where they are available, and the single triangles without, so one
// comparison covers the batching and the blocks together.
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
        // Only the type is needed, for the canvas. The routines come from the table.
        const Family family{.type = entry.type};
        for (const Layout& layout : layouts)
            EXPECT_TRUE(History(family, layout, true, entry.list) ==
                        History(family, layout, false, OneByOne(entry.triangle)))
                << "case " << &entry - cases << ", " << layout;
    }
}

} // namespace
} // namespace kv::test
