// Perspective-correct textures: their accuracy, their dither, and when they give way to affine ones.
#include "tests/render/raster/families.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kv::test {
namespace {

// Draws one triangle on a fresh canvas and returns a copy of its colour bytes. Rows are packed
// from the top, so pixel (x, y) is byte y * 320 + x.
std::vector<std::uint8_t> PictureOf(zb_triangle_fn routine, int map_size, const Vertices& corners)
{
    FamilyCanvas canvas({.map_size = map_size}, 320, 200);
    Draw(routine, corners);
    return canvas.colour.bytes;
}

/// The true texture coordinate at a point of the screen.
double TrueCoordinate(const Vertices& corners, kv_scalar kv_screen_vertex::*member, double x, double y)
{
    // Each corner is weighted by the area opposite it, divided by its `w`, and the weighted mean
    // is the coordinate. Winding and the scale of `w` cancel out in the quotient. At a corner the
    // other two areas are 0, which leaves that corner's own value.
    double numerator = 0;
    double denominator = 0;
    for (int k = 0; k < 3; ++k) {
        const kv_screen_vertex& a = corners[(k + 1) % 3];
        const kv_screen_vertex& b = corners[(k + 2) % 3];
        const double area = ((a.sx >> 16) - x) * ((b.sy >> 16) - y) - ((b.sx >> 16) - x) * ((a.sy >> 16) - y);
        numerator += area / corners[k].w * (corners[k].*member) / KV_ONE;
        denominator += area / corners[k].w;
    }
    return numerator / denominator;
}

TEST(Perspective, TexelsAreWithinOneOfTheTrueOnes)
{
    // The long edge is on the left in one and on the right in the other.
    for (const double side : {0, 120}) {
        const Vertices corners{Vertex({.x = side, .w = 6, .u = -70.3, .v = 20.6}),
                               Vertex({.x = 120 - side, .y = 50, .w = 2.5, .u = 300, .v = -40}),
                               Vertex({.x = 40, .y = 90, .w = 1, .u = 10, .v = 280})};
        for (const auto& [routine, size] :
             {std::pair{&ZbTriPerspTex64, 64}, {ZbTriPerspTex256, 256}, {ZbTriPerspTex1024, 1024}}) {
            for (const auto member : {&kv_screen_vertex::u, &kv_screen_vertex::v}) {
                Canvas canvas(KV_PMT_INDEX_8, 120, 90);
                Image map(KV_PMT_INDEX_8, size, size);
                // A texel tells its column or its row modulo 64. The 64 on top keeps it from being
                // 0, which stands for a pixel not drawn.
                map.Fill([&](int x, int y) { return 64 + (member == &kv_screen_vertex::u ? x : y) % 64; });
                canvas.UseMaps(&map.record);
                Draw(routine, corners);

                int exact = 0;
                int drawn = 0;
                for (int k = 0; k < 120 * 90; ++k) {
                    if (canvas.colour.bytes[k] == 0)
                        continue;
                    // A pixel is sampled at the middle of its column but at the top of its row,
                    // hence 0.5 for x alone.
                    const int texel = std::floor(TrueCoordinate(corners, member, k % 120 + 0.5, k / 120));
                    // The mask drops the added 64 and wraps the difference, so 63 means one too
                    // low: if the true texel is 5 and 64 + 4 is drawn, 68 - 5 = 63.
                    const int error = (canvas.colour.bytes[k] - texel) & 63;
                    ASSERT_TRUE(error <= 1 || error == 63) << size << " at " << k;
                    exact += error == 0;
                    ++drawn;
                }
                // These keep the loop from passing on an empty picture, and ask for more than nine
                // texels in ten to be exact.
                EXPECT_GT(drawn, 2000);
                EXPECT_GT(exact, drawn * 0.9);
            }
        }
    }
}

TEST(Perspective, GivesWayToAffineWhereWVariesLittleForTheSize)
{
    const auto triangle = [](double w) {
        return Vertices{Vertex({.i = 9}), Vertex({.x = 100, .w = w, .u = 250}), Vertex({.y = 100, .v = 250})};
    };
    // Where a size has no affine routine of its own, its partner is the one for any size. Both
    // draw with a map of the same size, so their pictures can be compared byte for byte.
    for (const auto& [routine, affine, size] : {std::tuple{&ZbTriPerspTex64, &ZbTriTexAnySize, 64},
                                                {ZbTriPerspTexLit64, ZbTriTexLitAnySize, 64},
                                                {ZbTriPerspTex256, ZbTriTex256, 256},
                                                {ZbTriPerspTexLit256, ZbTriTexLit256, 256},
                                                {ZbTriPerspTex1024, ZbTriTexAnySize, 1024},
                                                {ZbTriPerspTexLit1024, ZbTriTexLitAnySize, 1024}}) {
        // The switch lies between 1.04 and 1.05 for a triangle of this size: below it the pictures
        // are identical, above it they must differ.
        EXPECT_TRUE(PictureOf(routine, size, triangle(1.04)) == PictureOf(affine, size, triangle(1.04)));
        EXPECT_FALSE(PictureOf(routine, size, triangle(1.05)) == PictureOf(affine, size, triangle(1.05)));
    }
}

TEST(Perspective, GivesWayToAffineWhereItCannotBeSetUp)
{
    // After the overflow come a `w` of 0 and a negative one, for which no perspective can be
    // worked out.
    const Vertices cases[] = {
        // The denominator overflows, since u and v barely vary.
        {Vertex({.x = 160, .w = 10}), Vertex({.y = 199, .u = 0.01}),
         Vertex({.x = 319, .y = 199, .v = -0.01})},
        {Vertex({.w = 0}), Vertex({.x = 100, .u = 50}), Vertex({.y = 100, .v = 50})},
        {Vertex({}), Vertex({.x = 100, .w = -2, .u = 50}), Vertex({.y = 100, .v = 50})},
    };
    for (const Vertices& corners : cases) {
        EXPECT_TRUE(PictureOf(ZbTriPerspTex256, 256, corners) == PictureOf(ZbTriTex256, 256, corners));
        // The dithered routine gives up its dither as well and matches the plain affine one.
        EXPECT_TRUE(PictureOf(ZbTriPerspTexDither1024, 1024, corners) ==
                    PictureOf(ZbTriTexAnySize, 1024, corners));
    }
}

TEST(Perspective, ASliverThatReachesTheHorizonKeepsItsCoverage)
{
    const Vertices corners{Vertex({.x = 196, .w = 3, .u = 159, .v = 154}),
                           Vertex({.x = 230, .y = 38, .w = 9, .u = 4, .v = 8}),
                           Vertex({.x = 320, .y = 136, .w = 9, .u = 11, .v = 118})};
    const auto coverage = [&](zb_triangle_fn routine) {
        FamilyCanvas canvas({.map_size = 1024}, 320, 200);
        Draw(routine, corners);
        return canvas.Coverage();
    };
    // Flat triangles read no texture, so they show the coverage the shape should have. The
    // comparison works because the canvas's map has no texel of 0.
    EXPECT_EQ(coverage(ZbTriPerspTex1024), coverage(ZbTriFlat));
    EXPECT_EQ(coverage(ZbTriPerspTexDither1024), coverage(ZbTriFlat));
}

TEST(Perspective, APixelBeyondTheHorizonRepeatsTheTexelNearerTheLongEdge)
{
    // Rounded slopes take each row past an edge that is almost infinitely far away.
    const struct {
        // The values are x, y, z, w and u in order. In both cases the two corners with a `w` of
        // 200 span the edge that is far away.
        VertexValues corners[3];
        int y, x, previous_x;
    } cases[] = {
        {{{189, 16, 0, 200, 160}, {62, 149, 0, 200, 0}, {34, 154, 0, 1, 240}}, 113, 96, 95},
        {{{146, 166, 0, 200, 80}, {176, 182, 0, 1, 160}, {23, 59, 0, 200, 240}}, 143, 119, 120},
    };
    for (const auto& [corners, y, x, previous_x] : cases) {
        // In the first case the long edge is on the left, so the nearer neighbour of pixel 96 is
        // 95. In the second it is on the right, and the neighbour of 119 is 120.
        const std::vector<std::uint8_t> picture =
            PictureOf(ZsTriPerspTex256, 256, {Vertex(corners[0]), Vertex(corners[1]), Vertex(corners[2])});
        EXPECT_NE(picture[y * 320 + x], 0);
        EXPECT_EQ(picture[y * 320 + x], picture[y * 320 + previous_x]);
    }
}

TEST(Perspective, DitherAddsOneToSixteenSixteenthsFromEitherSide)
{
    // The offsets are 1 to 16, each once, and the pattern repeats every 4 pixels in both
    // directions.
    const int offsets[4][4] = {{13, 1, 4, 16}, {8, 12, 9, 5}, {10, 6, 7, 11}, {3, 15, 14, 2}};
    Canvas canvas(KV_PMT_INDEX_8, 8, 8);
    Image map(KV_PMT_INDEX_8, 1024, 1024);
    map.Fill([](int x, int y) { return x + y; });
    canvas.UseMaps(&map.record);
    for (int sixteenths = 0; sixteenths < 16; ++sixteenths) {
        // The extra half of a sixteenth keeps the value clear of a step, so that a small rounding
        // error cannot change the texel.
        const double value = 1 + (sixteenths + 0.5) / 16;
        const auto corner = [=](double x, double y) {
            return Vertex({.x = x, .y = y, .u = value, .v = value});
        };
        // Two triangles share a diagonal and fill the square between them. They draw without a
        // depth test, so each round covers the one before and needs no clearing.
        Draw(ZsTriPerspTexDither1024, {corner(0, 0), corner(8, 0), corner(0, 8)});
        Draw(ZsTriPerspTexDither1024, {corner(8, 0), corner(0, 8), corner(8, 8)});
        // Both coordinates take the same offset and the map holds x + y, so a pixel is twice the
        // texel. At 3 sixteenths, an offset of 13 makes 16 and reaches texel 2, a pixel of 4,
        // while 12 stays at texel 1, a pixel of 2.
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(canvas.colour.At(x, y), 2 * (1 + (sixteenths + offsets[y % 4][x % 4]) / 16));
        }
    }
}

} // namespace
} // namespace kv::test
