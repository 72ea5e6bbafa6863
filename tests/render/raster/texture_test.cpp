// Affine textures: wrapping, transparency, dither, the kinds of shading, and decals.
#include "tests/render/raster/families.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kv::test {
namespace {

// A pixel shaded from texel t at level l comes out as 10 * l + t, so 32 can be read back as texel
// 2 at level 3. Texels below 10 keep the two parts apart.
class Texture : public testing::Test {
protected:
    Texture()
    {
        map.Fill([](int x, int) { return x; });
        shade.Fill([](int texel, int level) { return 10 * level + texel; });
        canvas.UseMaps(&map.record, &shade.record);
    }

    /// The first four pixels of row `y` of a triangle with the same values at each corner.
    Pixels Row(zb_triangle_fn routine, const VertexValues& values, int y = 0)
    {
        // Clearing first means that a pixel which the routine skips reads as 0, and nothing
        // carries over from an earlier call. A test that needs one draw on top of another must
        // therefore call Draw itself for the second.
        canvas.Clear();
        Draw(routine, Covering(8, values));
        return canvas.colour.Run(0, y, 4);
    }

    std::uint32_t Pixel(zb_triangle_fn routine, const VertexValues& values)
    {
        return Row(routine, values)[0];
    }

    Canvas canvas{KV_PMT_INDEX_8, 8, 8};
    Image map{KV_PMT_INDEX_8, 256, 256}; ///< Each texel holds its column.
    Image shade{KV_PMT_INDEX_8, 256, 8}; ///< Adds ten times the level.
};

TEST_F(Texture, ColumnsAndRowsWrapApartAtAnySizeFromEitherSide)
{
    for (const auto& [routine, width, height] :
         {std::tuple{&ZbTriTex256, 256, 256}, {ZbTriTexAnySize, 5, 3}, {ZbTriTexAnySize, 1, 1}}) {
        Image odd_map(KV_PMT_INDEX_8, width, height);
        // The values run from 1 to 255, never 0, because a texel of 0 would be left out as
        // transparent and would look like a wrapping error.
        odd_map.Fill([](int x, int y) { return 1 + (x + 16 * y) % 255; });
        canvas.UseMaps(&odd_map.record);
        canvas.Clear();
        const auto corner = [](double x, double y) {
            return Vertex({.x = x, .y = y, .u = x - 7, .v = 2 - y});
        };
        Draw(routine, {corner(0, 0), corner(8, 0), corner(0, 8)});
        Draw(routine, {corner(8, 0), corner(0, 8), corner(8, 8)});
        for (int y = 0; y < 8; ++y) {
            // In C++ the remainder of a negative number is not positive, so seven whole maps are
            // added before it is taken. With the 5 x 3 map, pixel (0, 7) reads column (-7 + 35) %
            // 5 = 3 and row (-5 + 21) % 3 = 1.
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(canvas.colour.At(x, y),
                          odd_map.At((x - 7 + 7 * width) % width, (2 - y + 7 * height) % height));
        }
    }
}

TEST_F(Texture, AMapOrTableThatIsAWindowIsReadFromItsOwnCorner)
{
    Image wide_shade(KV_PMT_INDEX_8, 300, 8);
    wide_shade.Fill([](int x, int y) { return x + 20 * y; });
    kv_pixelmap map_window = map.Window(40, 9, 3, 3);
    kv_pixelmap shade_window = wide_shade.Window(4, 2, 256, 4);
    canvas.UseMaps(&map_window, &shade_window);
    // Column 4 wraps to 1 in a window 3 wide, which is column 41 of the whole map and so texel 41.
    // Level 1 of the shade window is row 3 of its table, and its column 41 is column 45 there: 45
    // + 20 * 3 = 105.
    EXPECT_EQ(Pixel(ZbTriTexLitAnySize, {.u = 4, .i = 1}), 41 + 4 + 20 * 3);
}

TEST(Transparency, TexelZeroLeavesBothBuffersExceptInAFewRoutines)
{
    for (const Family& family : families) {
        const std::string_view name = family.name;
        if (name.find("Tex") == name.npos)
            continue;
        // These four draw texel zero like any other. A new textured routine that does so has to be
        // named here, or the colour check below fails for it.
        const bool opaque = name == "TexShadeMap256" || name == "TexLitBlend256" ||
                            name == "TexRgbShade256" || name == "PointRgb555Tex";
        FamilyCanvas canvas(family, 1, 1);
        // A family whose map_size is 0 still needs a map with at least one texel, or it would draw
        // nothing for the wrong reason.
        Image blank(family.type, std::max(family.map_size, 1), std::max(family.map_size, 1));
        canvas.UseMaps(&blank.record);
        canvas.colour.Fill(99);
        if (family.without_depth)
            Draw(family.without_depth, Covering(1, {}));
        // The colour must survive here for the opaque families too, so one of those passes only if
        // it has no routine without depth, or one that skips texel zero.
        EXPECT_EQ(canvas.colour.At(0, 0), 99) << family;
        Draw(family.with_depth, Covering(1, {}));
        EXPECT_EQ(canvas.colour.At(0, 0) != 99, opaque) << family;
        // Blending changes the colour but leaves the depth alone, so it is the one opaque family
        // whose depth must stay at the far value.
        EXPECT_EQ(canvas.depth.At(0, 0) != Canvas::far, opaque && name != "TexLitBlend256") << family;
    }
}

TEST_F(Texture, AShadedColourOfZeroIsDrawn)
{
    // Level 1 of texel 246 is 256, which an 8-bit table holds as 0. Transparency is decided by the
    // texel, not by the shaded result. The colour equals the cleared canvas, so only the depth of
    // 5 proves that the pixel was written.
    EXPECT_EQ(Pixel(ZbTriTexLit256, {.z = 5, .u = 246, .i = 1}), 0);
    EXPECT_EQ(canvas.depth.At(0, 0), 5);
}

TEST_F(Texture, TheShadeRowIsClampedToTheTable)
{
    for (const zb_triangle_fn routine : {ZbTriTexLit256, ZbTriTexLitAnySize, AsLine<ZbLineTexLit>}) {
        // The table has levels 0 to 7. An intensity of 3.9 drops its fraction and gives 3 * 10 + 2
        // = 32, -0.1 is held at level 0, and both 8 and 256 are held at level 7.
        EXPECT_EQ(Pixel(routine, {.u = 2, .i = 3.9}), 32);
        EXPECT_EQ(Pixel(routine, {.u = 2, .i = -0.1}), 2);
        EXPECT_EQ(Pixel(routine, {.u = 2, .i = 8}), 72);
        EXPECT_EQ(Pixel(routine, {.u = 2, .i = 256}), 72);
    }

    Image tall(KV_PMT_INDEX_8, 256, 256);
    tall.Fill([](int, int level) { return level; });
    canvas.UseMaps(&map.record, &tall.record);
    // The shade dither adds up to 15 sixteenths, so in row 0 the second pixel reaches 255.49 + 11
    // / 16, which is past 256. The clamp must come after the dither, or that pixel would read
    // beyond the last row.
    EXPECT_EQ(Row(ZbTriTexLitDither256, {.u = 2, .i = 255.49}), Pixels(4, 255));
}

TEST_F(Texture, WithoutAUsableShadeTableTexelsAreUnshaded)
{
    // Each table fails one condition: it is missing, a column too narrow, of the wrong type, or
    // without rows.
    Image narrow(KV_PMT_INDEX_8, 255, 8);
    Image deep(KV_PMT_RGB_555, 256, 8);
    kv_pixelmap empty = shade.Window(0, 0, 256, 0);
    for (kv_pixelmap* table : std::vector<kv_pixelmap*>{nullptr, &narrow.record, &deep.record, &empty}) {
        canvas.UseMaps(&map.record, table);
        EXPECT_EQ(UsableShadeTable(*zb_state.target.material), nullptr);
        for (const zb_triangle_fn routine : {ZbTriTexLit256, ZbTriDecalLit, ZbTriTexRgbShade256})
            EXPECT_EQ(Pixel(routine, {.u = 9, .i = 100, .r = 1, .g = 2, .b = 3}), 9);
    }
}

TEST_F(Texture, WithoutASuitableMapOrItsOtherTablesARoutineDrawsNothing)
{
    // The fixture supplies only a 256 x 256 map of 8 bits and a shade table. Texel 9 is not
    // transparent, so a 0 can only mean that nothing was drawn.
    for (const zb_triangle_fn routine : {ZbTriTexShadeMap256, ZbTriTexMapShadeAnySize, ZbTriTexLitBlend256,
                                         ZbTriPerspTex64, ZbTriPerspTexDither1024, ZbTriRgb888TexAnySize})
        EXPECT_EQ(Pixel(routine, {.u = 9}), 0);

    kv_pixelmap empty = map.Window(0, 0, 0, 256);
    kv_pixelmap without_pixels = map.record;
    without_pixels.pixels = nullptr;
    for (kv_pixelmap* unusable : std::vector<kv_pixelmap*>{nullptr, &empty, &without_pixels}) {
        canvas.UseMaps(unusable);
        EXPECT_EQ(UsableMap(*zb_state.target.material), nullptr);
        for (const zb_triangle_fn routine : {ZbTriTex256, ZbTriTexAnySize, AsLine<ZbLineTex>})
            EXPECT_EQ(Pixel(routine, {.u = 9}), 0);
    }
}

TEST_F(Texture, DitherAddsTheSixteenthsOfItsMatrices)
{
    const int texel_offsets[4][4] = {{13, 1, 4, 0}, {8, 12, 9, 5}, {10, 6, 7, 11}, {3, 15, 14, 2}};
    const int shade_offsets[4][4] = {{7, 11, 10, 6}, {14, 2, 3, 15}, {4, 0, 13, 1}, {9, 5, 8, 12}};
    map.Fill([](int x, int y) { return x + y; });
    for (int sixteenths = 0; sixteenths < 16; ++sixteenths) {
        // The whole part of 1 keeps the texel away from transparent zero, while the fraction steps
        // through each sixteenth.
        const double value = 1 + sixteenths / 16.0;
        for (int y = 0; y < 8; ++y) {
            const Pixels unlit = Row(ZbTriTexDither256, {.u = value, .v = value}, y);
            const Pixels lit = Row(ZbTriTexLitDither256, {.u = value, .v = value, .i = value}, y);
            for (int x = 0; x < 4; ++x) {
                // The map holds x + y and u equals v, so both coordinates take the same offset and
                // the texel is doubled. With 3 sixteenths at column 0 of row 0, (3 + 13) / 16
                // carries and the texel is 4. The shade offset there is 7, which does not carry,
                // so the lit pixel is 4 + 10 = 14.
                const int texel = 2 * (1 + (sixteenths + texel_offsets[y % 4][x]) / 16);
                ASSERT_EQ(unlit[x], texel);
                ASSERT_EQ(lit[x], texel + 10 * (1 + (sixteenths + shade_offsets[y % 4][x]) / 16));
            }
        }
    }
}

TEST_F(Texture, TheDitherColumnFollowsTheByteOffsetInThePixelmap)
{
    // Only an offset of 13 or more reaches the next texel: in dither row 0, that of column 0.
    Canvas odd_rows(KV_PMT_INDEX_8, 5, 4);
    odd_rows.UseMaps(&map.record);
    odd_rows.UseWindow(0, 1, 5, 3);
    Draw(ZbTriTexDither256, Covering(5, {.u = 1 + 3 / 16.0}));
    // The window starts 5 bytes into the pixelmap, so its columns fall on dither columns 1, 2, 3,
    // 0 and 1. Counting from the window's own edge would put the 2 first instead of fourth.
    EXPECT_EQ(odd_rows.colour.Run(0, 1, 5), (Pixels{1, 1, 1, 2, 1}));
}

TEST_F(Texture, ASecondMapChoosesTheShadeRow)
{
    Image second(KV_PMT_INDEX_8, 256, 256);
    second.Fill([](int x, int y) { return x == 4 && y == 6 ? 200 : 0; });
    std::array<std::uint8_t, 256> rows{};
    rows[200] = 5;
    zb_state.target.shade_map_pixels = second.bytes.data();
    zb_state.target.shade_row_table = rows.data();
    for (const zb_triangle_fn routine : {ZbTriTexShadeMap256, ZbTriTexMapShadeAnySize}) {
        // The second map gives 200 at (4, 6), the row table turns that into level 5, and texel 4
        // becomes 54. The intensity of 2 takes no part, or the next check would give 24 and not 4.
        EXPECT_EQ(Pixel(routine, {.u = 4, .v = 6, .i = 2}), 54);
        EXPECT_EQ(Pixel(routine, {.u = 4, .v = 7, .i = 2}), 4);
    }
}

TEST_F(Texture, BlendingTwiceBlendsWithTheFirstResult)
{
    Image blend(KV_PMT_INDEX_8, 256, 256);
    blend.Fill([](int above, int below) { return above + 2 * below; });
    zb_state.target.blend_table_pixels = blend.bytes.data();
    EXPECT_EQ(Pixel(ZbTriTexLitBlend256, {.u = 3, .i = 2}), 23);
    // Drawn directly, because Pixel would clear the 23 that this blend has to find underneath. The
    // new colour is 10 + 4 = 14, and the table gives 14 + 2 * 23 = 60.
    Draw(ZbTriTexLitBlend256, Covering(8, {.u = 4, .i = 1}));
    EXPECT_EQ(canvas.colour.At(0, 0), 14 + 2 * 23);
}

TEST_F(Texture, AColouredLightLooksUpRedThenGreenThenBlue)
{
    Image table(KV_PMT_RGBX_888, 256, 8);
    // Each channel applies a different sum, so a wrong order shows. Texel 10 becomes 10 + 1 = 11
    // through red, 11 * 3 = 33 through green and 33 - 5 = 28 through blue, each result being the
    // column of the next lookup.
    table.Fill(
        [](int x, int level) { return (x + level) << 16 | (x * level & 0xFF) << 8 | ((x - level) & 0xFF); });
    canvas.UseMaps(&map.record, &table.record);
    EXPECT_EQ(Pixel(ZbTriTexRgbShade256, {.u = 10, .r = 1, .g = 3, .b = 5}), (10 + 1) * 3 - 5);
}

TEST_F(Texture, ADecalShowsTheMaterialsRampThroughTexelZero)
{
    EXPECT_EQ(Pixel(ZbTriDecal, {.z = 7, .u = 0}), 16);
    EXPECT_EQ(canvas.depth.At(0, 0), 7);
    EXPECT_EQ(Pixel(ZbTriDecal, {.u = 5}), 5);
    // An intensity of 128 counts as half-way, both along the material's ramp of 32 colours from 16
    // and down the 8 rows of the shade table. This differs from ZbTriTexLit256, where the
    // intensity is itself the row.
    EXPECT_EQ(Pixel(ZbTriDecalLit, {.u = 0, .i = 128}), 16 + 32 / 2);
    EXPECT_EQ(Pixel(ZbTriDecalLit, {.u = 5, .i = 128}), 10 * 8 / 2 + 5);
}

TEST(Decal, NeverSpecklesWhenTwoCornersTie)
{
    Canvas canvas(KV_PMT_INDEX_8, 100, 100);
    Image solid(KV_PMT_INDEX_8, 1, 1);
    solid.Fill(200);
    canvas.UseMaps(&solid.record);
    RandomVertices random(/*seed=*/5);
    for (int round = 0; round < 200; ++round) {
        Vertices corners = random.Inside(0, 100, 100);
        // Two later corners level with each other above the first is the case in which the stable
        // and tree forms of SortCorners give different orders.
        corners[1].sy = corners[2].sy = 0;
        canvas.Clear();
        Draw(round % 2 == 0 ? ZbTriDecal : ZbTriDecalLit, corners);
        // The map's single texel is 200, so a pixel may only be that or the cleared 0. Any other
        // value means that a wrong texel or a ramp colour got through.
        ASSERT_TRUE(std::ranges::all_of(canvas.colour.bytes, [](int pixel) { return pixel % 200 == 0; }))
            << round;
    }
}

} // namespace
} // namespace kv::test
