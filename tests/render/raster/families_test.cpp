// What holds for every rasteriser.
#include "render/raster/blocks.h"
#include "tests/render/raster/families.h"
#include "tests/support/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace kv::test {
namespace {

class EveryFamily : public testing::TestWithParam<Family> {};

// The tests take their names from the `<<` of `Family`, so the names in the table must be unique
// and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryFamily, testing::ValuesIn(families), testing::PrintToStringParamName());

/// KELVANE_RANDOM_ROUNDS asks for a longer run.
int RandomRounds()
{
    // Text that is not a number counts as 0 rounds, and then the check that enough was drawn
    // inside the window fails.
    const char* const rounds = std::getenv("KELVANE_RANDOM_ROUNDS");
    return rounds ? std::atoi(rounds) : 1000;
}

TEST_P(EveryFamily, DrawsNothingOutsideTheWindowWhateverTheVertices)
{
    RandomVertices random(/*seed=*/1);
    for (const RowOrder order : {RowOrder::TopDown, RowOrder::BottomUp}) {
        FamilyCanvas canvas(GetParam(), 50, 40, order);
        canvas.UseWindow(5, 3, 41, 30);
        for (int round = 0; round < RandomRounds(); ++round) {
            // Across, vertices count from the buffer's own left edge, so the window's 5 is passed
            // on; down, they count from the window's top, so its 3 is not.
            const Vertices sound = random.Inside(5, 41, 30);
            // Four rounds go through the combinations: 0 is sound and 1 spoilt with depth, 2 is
            // sound and 3 spoilt without. A family with no twin draws with depth in all four.
            const Vertices corners = round % 2 == 0 ? sound : random.Spoilt(sound);
            const bool with_depth = round % 4 < 2 || !GetParam().without_depth;
            Draw(with_depth ? GetParam().with_depth : GetParam().without_depth, corners);
        }

        int inside = 0;
        int outside = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 50; ++x) {
                // Either buffer gives a stray pixel away, so a write of colour 0 still shows if it
                // changed the depth.
                const bool drawn = canvas.colour.At(x, y) != 0 || canvas.depth.At(x, y) != Canvas::far;
                (x >= 5 && x < 46 && y >= 3 && y < 33 ? inside : outside) += drawn;
            }
        }
        // The window has 41 * 30 = 1230 pixels. Without this check, a routine that draws nothing
        // would pass.
        EXPECT_GT(inside, 200);
        EXPECT_EQ(outside, 0);
    }
}

TEST_P(EveryFamily, DrawsTheSameInAWindowOfBottomUpBuffersAndMaps)
{
    // Draws 20 seeded triangles in a window of 37 by 30 and returns its rows, colour then depth.
    // The seed is the same in both calls, so the pictures may differ only through the row order
    // and the window's place.
    const auto picture = [](RowOrder order, int left, int top) {
        FamilyCanvas canvas(GetParam(), 48, 40, order);
        canvas.UseWindow(left, top, 37, 30);
        RandomVertices random(/*seed=*/2);
        for (int round = 0; round < 20; ++round) {
            Vertices corners = random.Inside(0, 37, 30);
            // Just `sx` moves with the window, as `sy` already counts from its top.
            for (kv_screen_vertex& corner : corners)
                corner.sx += left * KV_ONE;
            Draw(GetParam().with_depth, corners);
        }
        std::vector<Pixels> rows;
        for (int y = top; y < top + 30; ++y)
            rows.insert(rows.end(), {canvas.colour.Run(left, y, 37), canvas.depth.Run(left, y, 37)});
        return rows;
    };
    // A window 8 bytes in has the same dither columns.
    EXPECT_EQ(picture(RowOrder::TopDown, 0, 0), picture(RowOrder::BottomUp, 8, 5));
}

TEST(Twins, WithoutDepthDrawWhatTheirTwinsDrawOverAFarBuffer)
{
    for (const Family& family : families) {
        if (!family.without_depth)
            continue;
        FamilyCanvas canvas(family, 40, 30);
        RandomVertices random(/*seed=*/3);
        for (int round = 0; round < 60; ++round) {
            const Vertices corners = random.Inside(0, 40, 30);
            // Clearing in each round compares one triangle at a time, so that a later one cannot
            // hide a difference.
            canvas.Clear();
            Draw(family.with_depth, corners);
            const std::vector<std::uint8_t> expected = canvas.colour.bytes;
            canvas.Clear();
            // The random depths begin at 0x2000, so over a buffer of 0 a routine that still
            // compared depths would draw nothing and fail.
            canvas.depth.bytes.assign(canvas.depth.bytes.size(), 0);
            Draw(family.without_depth, corners);
            ASSERT_EQ(canvas.colour.bytes, expected) << family << ", round " << round;
        }
    }
}

TEST_P(EveryFamily, DrawsOverAnEqualDepthOnlyIfItIsATexturedTriangle)
{
    const std::string_view name = GetParam().name;
    const bool is_triangle = !name.starts_with("Line") && !name.starts_with("Point");
    const bool is_textured = name.find("Tex") != name.npos || name.starts_with("Decal");
    FamilyCanvas canvas(GetParam(), 4, 4);

    // The depth 100.9 is compared as 100. Over 99 it is hidden and over 101 it is drawn; over 100
    // the outcome depends on the kind of routine.
    for (const std::uint32_t stored : {99, 100, 101}) {
        canvas.Clear();
        canvas.depth.Fill(stored);
        Draw(GetParam().with_depth, Covering(4, {.z = 100.9, .u = 1, .i = 9, .r = 9, .g = 9, .b = 9}));
        const bool drawn = stored > 100 || (stored == 100 && is_triangle && is_textured);
        EXPECT_EQ(canvas.colour.At(0, 0) != 0, drawn) << stored;
        // `TexLitBlend256` draws its colour but leaves the stored depth as it was, so over 101 it
        // still reads 101.
        EXPECT_EQ(canvas.depth.At(0, 0), drawn && name != "TexLitBlend256" ? 100 : stored);
    }
}

TEST(Triangles, RoundADepthJustBelowTheHitherPlaneUpToIt)
{
    // Pixel (1, 3) samples (1.5, 3), which lies on the edge between the two corners at the hither plane.
    // The truncated gradients would take its depth 1 raw unit below 0.
    const VertexValues levels{.u = 1, .i = 9, .r = 9, .g = 9, .b = 9};
    // The first two corners, (0, 0) and (2, 4), keep a depth of 0, and the third, at (0, 5), is at
    // 0x8000.
    VertexValues corners[] = {levels, levels, levels};
    corners[1].x = 2;
    corners[1].y = 4;
    corners[2].y = 5;
    corners[2].z = 0x8000;
    for (const Family& family : families) {
        const std::string_view name = family.name;
        if (name.starts_with("Line") || name.starts_with("Point"))
            continue;
        for (const bool in_blocks : {true, false}) {
            FamilyCanvas canvas(family, block_pixels, 6);
            // `&=` can turn blocks off, but cannot turn them on for a target that does not allow
            // them.
            zb_state.target.in_blocks &= in_blocks;
            // A depth that slipped below 0 would wrap to 0xFFFF, lose against 0x8000 and leave the
            // pixel undrawn.
            canvas.depth.Fill(0x8000);
            Draw(family.with_depth, {Vertex(corners[0]), Vertex(corners[1]), Vertex(corners[2])});
            EXPECT_NE(canvas.colour.At(1, 3), 0U) << family << (in_blocks ? ", in blocks" : "");
            EXPECT_EQ(canvas.depth.At(1, 3), name == "TexLitBlend256" ? 0x8000 : 0)
                << family << (in_blocks ? ", in blocks" : "");
        }
    }
}

/// A floor that recedes, pierced by a second triangle, and below them a scatter of arbitrary ones.
void DrawSampler(zb_triangle_fn routine, int size)
{
    // These coordinates are fixed and suit a size of 96. Both triangles end at row 60, above the
    // scatter, which starts at 64.
    const Vertices floor{Vertex({.x = 2, .y = 60, .z = 100, .u = -4, .v = -4, .i = 23, .r = 250, .b = 9}),
                         Vertex({.x = 94, .y = 50, .z = 100, .u = 40, .v = -4, .i = 2, .g = 250, .b = 9}),
                         Vertex({.x = 40, .y = 2, .z = 900, .w = 5, .u = 9, .v = 60, .i = 12, .b = 250})};
    const Vertices spike{Vertex({.x = 80, .y = 5, .z = 50, .i = 20, .r = 200, .g = 200}),
                         Vertex({.x = 90, .y = 25, .z = 50, .v = 5, .i = 20, .r = 200, .g = 200}),
                         Vertex({.x = 10, .y = 40, .z = 700, .w = 2, .u = 12, .i = 1, .r = 90, .b = 90})};
    Draw(routine, floor);
    Draw(routine, spike);

    RandomVertices random(/*seed=*/4);
    for (int round = 0; round < 40; ++round) {
        // For a size of 96, the triangles take turns at the left edges 0, 24, 48 and 72. `Inside`
        // may go one pixel beyond the size it is given, hence 23 by 31: with `sy` moved down by
        // 64, they stay within their quarter and above row 96.
        Vertices corners = random.Inside(round % 4 * size / 4, size / 4 - 1, size / 3 - 1);
        for (kv_screen_vertex& corner : corners)
            corner.sy += size * 2 / 3 * KV_ONE;
        Draw(routine, corners);
    }
}

TEST(Sampler, EveryFamilyKeepsItsPixels)
{
    constexpr int size = 96;
    constexpr int columns = 7;
    const struct {
        const char* name;
        std::uint8_t type;
        std::uint64_t hash;
    } sheets[] = {{"families_8", KV_PMT_INDEX_8, 0x09D003C02ACF7C4E},
                  {"families_15", KV_PMT_RGB_555, 0x2512D074CA22EFEB},
                  {"families_24", KV_PMT_RGB_888, 0x0DCD377DAA1C5A73}};
    for (const auto& [name, type, hash] : sheets) {
        const int cells = std::ranges::count(families, type, &Family::type);
        // The number of rows is rounded up: 27 families of 8-bit colour need (27 + 6) / 7 = 4
        // rows, and the cell left over stays 0.
        Image sheet(type, columns * size, (cells + columns - 1) / columns * size);
        int cell = 0;
        for (const Family& family : families) {
            if (family.type != type)
                continue;
            FamilyCanvas canvas(family, size, size);
            DrawSampler(family.with_depth, size);
            // Cells follow the order of `families`, so adding or moving an entry changes the sheet
            // and with it the hash. Cell 9 goes to column 2 of row 1, at (192, 96).
            KvPixelmapRectangleCopy(&sheet.record, cell % columns * size, cell / columns * size,
                                    &canvas.colour.record, 0, 0, size, size);
            ++cell;
        }
        EXPECT_TRUE(HasHash(sheet.record, hash, name));
    }
}

} // namespace
} // namespace kv::test
