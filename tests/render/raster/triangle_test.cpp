// Which pixels a triangle covers, and the values that it gives them.
#include "render/raster/guarded_divide.h"
#include "render/raster/triangle_setup.h"
#include "tests/render/raster/families.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kv::test {
namespace {

using Rows = std::vector<std::string>;

TEST(Triangle, CoversHalfOpenRowsAndColumnsInAnyVertexOrder)
{
    // Fractions of the corners are dropped, so the second case covers the same pixels as the
    // first. The sixth lies within one row, and the last becomes (0, 0), (2, 2), (4, 4), a line
    // without area, so neither covers anything.
    const struct {
        VertexValues corners[3];
        Rows coverage;
    } cases[] = {
        {{{0, 0}, {4, 0}, {0, 4}}, {"####..", "###...", "##....", "#.....", "......"}},
        {{{0.9, 0.9}, {4.9, 0.2}, {0.5, 4.9}}, {"####..", "###...", "##....", "#.....", "......"}},
        {{{2, 0}, {0, 4}, {4, 4}}, {"......", "..#...", ".##...", ".###..", "......"}},
        {{{2, 0}, {6, 4}, {0, 4}}, {"......", "..#...", ".###..", ".####.", "......"}},
        {{{-2, -2}, {12, -2}, {-2, 12}}, {"######", "######", "######", "######", "######"}},
        {{{0, 1.2}, {5, 1.7}, {2, 1.9}}, Rows(5, "......")},
        {{{0, 0.9}, {2.9, 2}, {4, 4}}, Rows(5, "......")},
    };
    for (const auto& [values, coverage] : cases) {
        for (const auto& [type, routine] :
             {std::pair{KV_PMT_INDEX_8, &ZbTriFlat}, {KV_PMT_RGB_888, ZbTriRgb888Flat}}) {
            // The order starts sorted, so next_permutation passes through all six before it
            // reports that none is left.
            int order[] = {0, 1, 2};
            do {
                Canvas canvas(type, 6, 5);
                SetFlatColours(1, 1);
                Draw(routine, {Vertex(values[order[0]]), Vertex(values[order[1]]), Vertex(values[order[2]])});
                EXPECT_EQ(canvas.Coverage(), coverage);
            } while (std::ranges::next_permutation(order).found);
        }
    }
}

TEST(Triangle, AFanCoversEachPixelOfItsRectangleOnce)
{
    for (const Family& family : families) {
        const std::string_view name = family.name;
        if (name != "Flat" && name != "Rgb555Flat" && name != "TexAnySize" && name != "PerspTex64")
            continue;
        FamilyCanvas canvas(family, 40, 30);
        RandomVertices random(/*seed=*/7);
        for (int round = 0; round < 50; ++round) {
            const kv_screen_vertex centre = random.Inside(0, 40, 30)[0];
            // The corners differ in u, v and w, so that the texture and perspective slopes are not
            // zero and the interpolation has real work to do.
            const kv_screen_vertex rim[] = {
                Vertex({.x = 0, .y = 0, .u = 9}), Vertex({.x = 40, .y = 0, .w = 2}),
                Vertex({.x = 40, .y = 30, .v = 9}), Vertex({.x = 0, .y = 30, .w = 3})};
            std::vector<int> writes(40 * 30);
            for (int side = 0; side < 4; ++side) {
                // Cleared for each side, so that a pixel drawn by two neighbouring triangles
                // counts twice instead of hiding the overlap.
                canvas.Clear();
                Draw(family.with_depth, {centre, rim[side], rim[(side + 1) % 4]});
                // Looks at the first byte of each pixel, whatever its size: with 2400 bytes for
                // 1200 pixels, pixel k is tested at byte 2 * k.
                for (std::size_t k = 0; k < writes.size(); ++k)
                    writes[k] += canvas.colour.bytes[k * canvas.colour.bytes.size() / writes.size()] != 0;
            }
            // A count of 0 would be a gap along a shared edge and a count of 2 an overlap.
            ASSERT_EQ(std::ranges::count(writes, 1), 40 * 30) << family << ", round " << round;
        }
    }
}

TEST(Triangle, SmoothValuesAreSampledAtTheMiddleOfEachPixel)
{
    // Everything changes along x alone. The intensity rises by 64 a pixel and is 32 at the first
    // middle; the fifth would be 288, which wraps to 32 in 8 bits. Depth rises by 16 from 16, so
    // the first middle is at 24.
    const Vertices corners{Vertex({.z = 16}), Vertex({.x = 8, .z = 144, .i = 512, .r = 255, .b = 128}),
                           Vertex({.y = 8, .z = 16})};
    const struct {
        std::uint8_t type;
        zb_triangle_fn routine;
        Pixels row;
    } cases[] = {
        {KV_PMT_INDEX_8, ZbTriSmooth, {32, 96, 160, 224, 32, 96, 160, 224}},
        {KV_PMT_RGB_555, ZbTriRgb555Smooth, {0x0401, 0x1403, 0x2405, 0x3407, 0x4409, 0x540B, 0x640D, 0x740F}},
        {KV_PMT_RGB_888,
         ZbTriRgb888Smooth,
         {0x0F0008, 0x2F0018, 0x4F0028, 0x6F0038, 0x8F0048, 0xAF0058, 0xCF0068, 0xEF0078}},
    };
    for (const auto& [type, routine, row] : cases) {
        Canvas canvas(type, 9, 9);
        Draw(routine, corners);
        EXPECT_EQ(canvas.colour.Run(0, 0, 8), row);
        // Row 7 has a single pixel. It equals the first of row 0, which shows that nothing drifts
        // down the left edge.
        EXPECT_EQ(canvas.colour.Run(0, 7, 2), (Pixels{row[0], 0}));
        EXPECT_EQ(canvas.depth.Run(0, 0, 9), (Pixels{24, 40, 56, 72, 88, 104, 120, 136, Canvas::far}));
    }
}

TEST(Triangle, FlatColoursArePackedWithRedHighest)
{
    // The indexed routine takes the first flat colour and the others the second. For 15 bits each
    // channel loses its low three bits: 0xFF, 0x87 and 0x0F become 31, 16 and 1.
    for (const auto& [type, routine, pixel] : {std::tuple{KV_PMT_INDEX_8, &ZbTriFlat, 77},
                                               {KV_PMT_RGB_555, ZbTriRgb555Flat, 31 << 10 | 16 << 5 | 1},
                                               {KV_PMT_RGB_888, ZbTriRgb888Flat, 0xFF870F}}) {
        Canvas canvas(type, 1, 1);
        SetFlatColours(77, 0xFF870F);
        Draw(routine, Covering(1, {}));
        EXPECT_EQ(canvas.colour.At(0, 0), pixel);
    }
}

TEST(Triangle, TheTwoSortsDifferOnlyWhenTheLastTwoCornersTieAboveTheFirst)
{
    // The three base-3 digits of the number are the heights of the corners, which covers each
    // mixture of order and ties. 15, for example, gives heights 1, 2 and 0.
    for (int heights = 0; heights < 27; ++heights) {
        const Vertices v{Vertex({.y = 1.0 * (heights / 9)}), Vertex({.y = 1.0 * (heights / 3 % 3)}),
                         Vertex({.y = 1.0 * (heights % 3)})};
        // Pointers are compared, not heights, so the test sees which of two tied corners came
        // first.
        std::array expected{&v[0], &v[1], &v[2]};
        std::ranges::stable_sort(expected, {}, &kv_screen_vertex::sy);
        const Corners stable = SortCorners<YSort::Stable>(v[0], v[1], v[2]);
        EXPECT_EQ((std::array{stable.top, stable.middle, stable.bottom}), expected) << heights;

        // With heights 1, 0, 0 the stable order is the second corner, the third, then the first.
        // The tree gives the third before the second, and other ties come out alike.
        if (v[1].sy == v[2].sy && v[1].sy < v[0].sy)
            std::swap(expected[0], expected[1]);
        const Corners tree = SortCorners<YSort::Tree>(v[0], v[1], v[2]);
        EXPECT_EQ((std::array{tree.top, tree.middle, tree.bottom}), expected) << heights;
    }
}

TEST(Triangle, OnlyUntexturedTrueColourDividesForItsSlopes)
{
    // Half-way down, the edge from (0, 0) to (3, 6) is at exactly 1.5. By a reciprocal it falls just short.
    for (const Family& family : families) {
        const std::string_view name = family.name;
        if (name.starts_with("Line") || name.starts_with("Point"))
            continue;
        FamilyCanvas canvas(family, 3, 6);
        // u, i and r are above zero at each corner, so that a covered pixel is neither transparent
        // nor black and shows up in the coverage.
        const auto corner = [](double x, double y, double w) {
            return Vertex({.x = x, .y = y, .w = w, .u = 1 + x, .i = 9, .r = 9});
        };
        Draw(family.with_depth, {corner(0, 0, 1), corner(3, 6, 2), corner(0, 6, 2)});
        // An edge ends at the nearest whole column, with halves going up. Exactly 1.5 therefore
        // covers two columns, while a value just below it covers one.
        const bool divides = name.starts_with("Rgb") && !name.ends_with("AnySize");
        EXPECT_EQ(canvas.Coverage()[3], divides ? "##." : "#..") << family;
    }
}

TEST(Triangle, HalfAStepIsRoundedByTheRuleOfItsFamily)
{
    // u changes by `step` raw units a pixel from 0 at the top corner, and the middle corner lies at `side`.
    const auto start = []<TriangleRules Rules>(int step, int side) {
        Vertices v{Vertex({}), Vertex({.x = 1.0 * side}), Vertex({.y = 1})};
        v[1].u = step * side;
        // The start is the value at the middle of the first pixel, half a step from the edge, so
        // an odd step leaves a half to round.
        return Triangle<Rules>({&v[0], &v[1], &v[2]}).PlaneOf(&kv_screen_vertex::u).start;
    };
    // Half of 5 is 2.5. The indexed rule rounds halves up, giving 3 and -2. The any-size rule goes
    // towards zero, giving 2 and -2. The perspective rule goes towards zero when the middle corner
    // is on the right and away from zero when it is on the left.
    const struct {
        int step, side, indexed, any_size, perspective;
    } cases[] = {{5, 1, 3, 2, 2}, {-5, 1, -2, -2, -2}, {5, -1, 3, 2, 3}, {-5, -1, -2, -2, -3}};
    for (const auto& [step, side, indexed, any_size, perspective] : cases) {
        // The rules are a template parameter that appears in no argument, so they cannot be
        // deduced and the call operator has to be named.
        EXPECT_EQ(start.operator()<indexed_rules>(step, side), indexed);
        EXPECT_EQ(start.operator()<true_colour_rules>(step, side), indexed);
        EXPECT_EQ(start.operator()<any_size_rules>(step, side), any_size);
        EXPECT_EQ(start.operator()<perspective_rules>(step, side), perspective);
    }
}

TEST(Triangle, DepthRunsTheRightWayFromHitherToYon)
{
    Canvas canvas(KV_PMT_INDEX_8, 4, 4);
    Draw(ZbTriFlat, {Vertex({}), Vertex({.x = 4, .z = 0x8000}), Vertex({.y = 4})});
    // Depth gains 0x2000 a pixel and is read at the middles, hence 0x1000 first.
    EXPECT_EQ(canvas.depth.Run(0, 0, 4), (Pixels{0x1000, 0x3000, 0x5000, 0x7000}));
}

TEST(Triangle, AGradientTooSteepToHoldIsZero)
{
    Canvas canvas(KV_PMT_INDEX_8, 300, 300);
    // Twice the area of this sliver is 300 - 299 = 1, so the intensity would change by 255 * 300 =
    // 76500 a pixel, more than a signed 16.16 number can hold. With the gradient taken as zero,
    // the first corner's 1 is kept throughout.
    Draw(ZsTriSmooth,
         {Vertex({.i = 1}), Vertex({.x = 1, .y = 1, .i = 256}), Vertex({.x = 299, .y = 300, .i = 1})});
    EXPECT_EQ(std::ranges::max(canvas.colour.bytes), 1);
}

TEST(Triangle, MaySpanTheTallestWindow)
{
    Canvas canvas(KV_PMT_INDEX_8, 8, 2048);
    SetFlatColours(1, 1);
    Draw(ZbTriFlat, {Vertex({}), Vertex({.x = 8, .y = 2048}), Vertex({.y = 2048})});
    const Rows rows = canvas.Coverage();
    // The edge moves 8 / 2048 = 1 / 256 of a column a row. At row 127 it is still below one half
    // and covers nothing, at row 128 it is exactly one half and covers one pixel, and by the last
    // row it rounds to 8.
    EXPECT_EQ((Rows{rows[127], rows[128], rows[2047]}), (Rows{"........", "#.......", "########"}));
}

TEST(Triangle, ARowWhoseEdgesCrossIsEmptyInEveryFamily)
{
    // In the last row the long edge is at about 319.530 and the short one at about 319.546. They
    // are so close that a small error in a slope can put them in the wrong order, and such a row
    // must come out empty, not as a span of negative length.
    const Vertices sliver{Vertex({.x = 235, .y = 19}), Vertex({.x = 241, .y = 26, .w = 2, .u = 9}),
                          Vertex({.x = 320, .y = 200, .w = 3, .v = 9})};
    const auto coverage = [&](zb_triangle_fn routine) {
        FamilyCanvas canvas({.map_size = 64}, 330, 200);
        Draw(routine, sliver);
        return canvas.Coverage();
    };
    EXPECT_EQ(coverage(ZbTriFlat)[199], std::string(330, '.'));
    EXPECT_EQ(coverage(ZbTriTexAnySize), coverage(ZbTriFlat));
    EXPECT_EQ(coverage(ZbTriPerspTex64), coverage(ZbTriFlat));
}

TEST(GuardedDivide, TruncatesWrapsAndGivesZeroWhereNothingFits)
{
    EXPECT_EQ(SafeMac2Div(3, 4, 1, 1, 2), 6);
    EXPECT_EQ(SafeMac2Div(-3, 4, -1, 1, 2), -6);
    EXPECT_EQ(SafeMac2Div(-3, 4, -1, 1, -2), 6);
    EXPECT_EQ(SafeMac2Div(3, 4, 1, 1, 0), 0);
    // The sum is 2^40. Divided by 256 it gives 2^32, which is too large and becomes 0. Divided by
    // 257 it stays below 2^32, so the next line expects the low 32 bits read as a signed number.
    EXPECT_EQ(SafeMac2Div(1 << 20, 1 << 20, 0, 0, 256), 0);
    EXPECT_EQ(SafeMac2Div(1 << 20, 1 << 20, 0, 0, 257), (1LL << 40) / 257 - (1LL << 32));
    EXPECT_EQ(SafeMac2Div(1 << 30, 1, 1 << 30, 1, 1), INT32_MIN);
    // The two products add up to 2^63, one more than a signed 64-bit sum can hold, and the answer
    // must still be a plain 0.
    EXPECT_EQ(SafeMac2Div(INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, -1), 0);
    EXPECT_EQ(SafeMac3Div(1, 2, 3, 4, 5, 6, 4), 11);
}

} // namespace
} // namespace kv::test
