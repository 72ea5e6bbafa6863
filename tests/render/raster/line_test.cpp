// Lines and points.
#include "tests/render/raster/canvas.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using Rows = std::vector<std::string>;

// Along the longer axis there is one pixel a step, and the shorter axis moves at the first chance:
// from (0, 0) to (3, 1), pixel k is ceil(k / 3) down, which gives rows 0, 1, 1, 1. Ends that fall
// in the same pixel still draw it, and ends one pixel outside move onto the border.
TEST(Line, IncludesBothEndsAndStepsSidewaysFirstFromEitherEnd)
{
    const struct {
        double x0, y0, x1, y1;
        Rows coverage;
    } cases[] = {
        {0, 0, 3, 1, {"#...", ".###", "....", "...."}},     {0, 1, 3, 0, {".###", "#...", "....", "...."}},
        {3, 0, 2, 3, {"...#", "..#.", "..#.", "..#."}},     {0, 0, 2, 2, {"#...", ".#..", "..#.", "...."}},
        {2, 1, 2.9, 1.9, {"....", "..#.", "....", "...."}}, {-0.5, 4, 4, 4, {"....", "....", "....", "####"}},
    };
    for (const auto& [x0, y0, x1, y1, coverage] : cases) {
        const kv_screen_vertex ends[] = {Vertex({.x = x0, .y = y0, .i = 1}),
                                         Vertex({.x = x1, .y = y1, .i = 1})};
        // The order of the ends must not matter, so each line is drawn both ways, on a fresh
        // canvas each time.
        for (const int first : {0, 1}) {
            Canvas canvas(KV_PMT_INDEX_8, 4, 4);
            Draw(ZbLineIndex, ends[first], ends[1 - first]);
            EXPECT_EQ(canvas.Coverage(), coverage);
        }
    }
}

TEST(Line, InterpolatesFromItsLeftEndAndFromHitherToYon)
{
    Canvas canvas(KV_PMT_INDEX_8, 4, 1);
    Draw(ZbLineIndex, Vertex({.x = 3, .z = 0x8000, .i = 20}), Vertex({.i = 10}));
    // The step is cut to a whole raw unit, so errors add up towards the right end: 10 / 3 a pixel
    // gives 10, 13.33, 16.67 and just under 20, which is stored as 19. The depth likewise ends at
    // 0x7FFF and not 0x8000.
    EXPECT_EQ(canvas.colour.Run(0, 0, 4), (Pixels{10, 13, 16, 19}));
    EXPECT_EQ(canvas.depth.Run(0, 0, 4), (Pixels{0, 0x2AAA, 0x5555, 0x7FFF}));
}

TEST(Line, TextureCoordinatesWrapInBothDirections)
{
    Canvas canvas(KV_PMT_RGB_888, 3, 1);
    Image map(KV_PMT_RGB_888, 4, 3);
    // The high bit tells texel (0, 0) from a pixel that was never drawn.
    map.Fill([](int x, int y) { return 0x10000 | y << 8 | x; });
    canvas.UseMaps(&map.record);
    Draw(ZbLineRgb888Tex, Vertex({.u = -1, .v = 10}), Vertex({.x = 2, .u = 1, .v = 2}));
    // u runs -1, 0, 1 and wraps at 4 to 3, 0, 1; v runs 10, 6, 2 and wraps at 3 to 1, 0, 2.
    EXPECT_EQ(canvas.colour.Run(0, 0, 3), (Pixels{0x10103, 0x10000, 0x10201}));
}

TEST(Line, EndsAndPointsAreClampedToTheWindowsOwnColumns)
{
    Canvas canvas(KV_PMT_INDEX_8, 8, 2);
    canvas.UseWindow(4, 0, 3, 2);
    // The window holds columns 4 to 6. The left end falls in column 3 and the right one in 7, each
    // one outside, and they move to 4 and 6.
    Draw(ZbLineIndex, Vertex({.x = 3.9, .i = 1}), Vertex({.x = 7, .i = 1}));
    // Row 2 is one below the window, so the point moves up to row 1.
    Draw(ZbPointIndex, Vertex({.x = 5, .y = 2, .i = 1}));
    // In a window with no columns there is no border to move onto, and the point at (0, 0) must
    // vanish.
    canvas.UseWindow(0, 0, 0, 2);
    Draw(ZbPointIndex, Vertex({.i = 1}));
    EXPECT_EQ(canvas.Coverage(), (Rows{"....###.", ".....#.."}));
}

// An end one pixel outside the window, where clipping leaves it, moves onto the border. Whatever of the
// line still lies outside is not drawn, and does not bend what is.
TEST(Line, IsScissoredToTheWindowAndNotBentIntoIt)
{
    // An end moves by one pixel and no further. Were (20, 10) pulled right into the window, to (9,
    // 9), the first line would become a plain diagonal.
    const struct {
        double x0, y0, x1, y1;
        Rows coverage;
    } cases[] = {
        // From (0, 0) to (19, 9): pixel k is ceil(9k / 19) down.
        {0.5,
         0.5,
         20.5,
         10.5,
         {"#.........", ".##.......", "...##.....", ".....##...", ".......##.", ".........#", "..........",
          "..........", "..........", ".........."}},
        // From (-9, 0) to (9, 9): pixel k is ceil(k / 2) down, and column 0 is pixel 9.
        {-9.5,
         0.5,
         9.5,
         9.5,
         {"..........", "..........", "..........", "..........", "..........", "##........", "..##......",
          "....##....", "......##..", "........##"}},
    };
    for (const auto& [x0, y0, x1, y1, coverage] : cases) {
        const kv_screen_vertex ends[] = {Vertex({.x = x0, .y = y0, .i = 1}),
                                         Vertex({.x = x1, .y = y1, .i = 1})};
        for (const zb_line_fn routine : {ZbLineIndex, ZsLineIndex}) {
            Canvas canvas(KV_PMT_INDEX_8, 10, 10);
            Draw(routine, ends[0], ends[1]);
            EXPECT_EQ(canvas.Coverage(), coverage) << x0 << " " << y0;
        }
    }
}

TEST(Line, StepsItsValuesOverThePixelsOutsideTheWindow)
{
    for (const zb_line_fn routine : {ZbLineIndex, ZsLineIndex}) {
        Canvas canvas(KV_PMT_INDEX_8, 4, 1);
        Draw(routine, Vertex({.x = -3, .i = 10}), Vertex({.x = 4, .i = 60}));
        // The ends move from -3 to -2 and from 4 to 3 but keep their values, so 50 is spread over
        // 5 steps of 10. Column 0 is the third pixel and starts at 30.
        EXPECT_EQ(canvas.colour.Run(0, 0, 4), (Pixels{30, 40, 50, 60}));
    }
}

TEST(Point, OutsideTheWindowDrawsNothing)
{
    // Coordinates round down, so -0.5 is one pixel outside and moves onto the border, as does 3.
    // Both -1.5 and 4 are two pixels outside and draw nothing.
    const struct {
        double x, y;
        Rows coverage;
    } cases[] = {
        {-1.5, 1, {"...", "...", "..."}}, {4, 1, {"...", "...", "..."}},    {1, -1.5, {"...", "...", "..."}},
        {1, 4, {"...", "...", "..."}},    {-0.5, 1, {"...", "#..", "..."}}, {3, 3, {"...", "...", "..#"}},
    };
    for (const auto& [x, y, coverage] : cases) {
        for (const zb_point_fn routine : {ZbPointIndex, ZsPointIndex}) {
            Canvas canvas(KV_PMT_INDEX_8, 3, 3);
            Draw(routine, Vertex({.x = x, .y = y, .i = 1}));
            EXPECT_EQ(canvas.Coverage(), coverage) << x << " " << y;
        }
    }
}

TEST(Point, HasRedHighestAsALineHasInBothRenderers)
{
    const kv_screen_vertex vertex = Vertex({.r = 255, .g = 135, .b = 15});
    // In 15 bits a channel loses its low 3 bits: 255, 135 and 15 become 31, 16 and 1. In 24 bits
    // they stay 0xFF, 0x87 and 0x0F.
    for (const auto& [type, line, point, pixel] :
         {std::tuple{KV_PMT_RGB_555, &ZbLineRgb555, &ZbPointRgb555, 31 << 10 | 16 << 5 | 1},
          {KV_PMT_RGB_555, ZsLineRgb555, ZsPointRgb555, 31 << 10 | 16 << 5 | 1},
          {KV_PMT_RGB_888, ZbLineRgb888, ZbPointRgb888, 0xFF870F}}) {
        Canvas canvas(type, 1, 1);
        // Both ends are the same vertex, so this also draws a line of no length, which must still
        // give its one pixel.
        Draw(line, vertex, vertex);
        EXPECT_EQ(canvas.colour.At(0, 0), pixel);
        canvas.Clear();
        Draw(point, vertex);
        EXPECT_EQ(canvas.colour.At(0, 0), pixel);
    }
}

TEST(Point, ModeChoosesBetweenItsColourAndItsTexel)
{
    // A u of -0.5 rounds down to -1 and wraps to texel 63; cut towards 0 it would read texel 0.
    // The blue of 8 is 1 in 15 bits and 8 in 24.
    const kv_screen_vertex vertex = Vertex({.u = -0.5, .b = 8});
    for (const auto& [type, routine, colour] : {std::tuple{KV_PMT_RGB_555, &ZbPointRgb555Mode, 1},
                                                {KV_PMT_RGB_555, ZsPointRgb555Mode, 1},
                                                {KV_PMT_RGB_888, ZbPointRgb888Mode, 8},
                                                {KV_PMT_RGB_888, ZsPointRgb888Mode, 8}}) {
        Image map(type, 64, 1);
        map.Fill([](int x, int) { return x; });
        for (const int mode : {0, 1}) {
            Canvas canvas(type, 1, 1);
            canvas.UseMaps(&map.record);
            routine(mode, &vertex);
            EXPECT_EQ(canvas.colour.At(0, 0), mode == 0 ? colour : 63);
        }
    }
}

} // namespace
} // namespace kv::test
