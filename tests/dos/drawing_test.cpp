// Whatever is drawn on a screen must look as it does in a memory pixelmap.
#include "core/pixelmap/addressing.h"
#include "tests/dos/dos_test.h"

#include <random>

namespace kv::test {
namespace {

// One screen to test: the string for KvDosGfxBegin and the adapter of the PC that it opens on.
struct ScreenCase {
    std::string setup;
    pc::Adapter adapter;
};

// GoogleTest finds this through the type of its argument when it names a parameter, so it must
// stay in the namespace of ScreenCase.
void PrintTo(const ScreenCase& screen, std::ostream* out)
{
    *out << screen.setup << " with granules of " << screen.adapter.granularity_kb << " KB";
}

std::vector<ScreenCase> ScreenCases()
{
    std::vector<ScreenCase> cases = {{"MCGA"}};
    for (const std::string linear : {"", ",L:1"}) {
        for (const pc::VideoMode& mode : pc::Adapter::StandardModes())
            cases.push_back({"VESA,M:" + std::to_string(mode.number) + linear});
        // At 24 bits a line of 1920 bytes puts the first 64 KB boundary in row 34 at byte 256.
        // Pixel 85 has bytes 255 to 257, so it lies in two banks.
        cases.push_back({"VESA,B:24" + linear, {.memory_kb = 1024, .granularity_kb = 4}});
        cases.push_back({"VESA,B:16" + linear, {.memory_kb = 640, .window_kb = 32, .granularity_kb = 1}});
        cases.push_back({"VESA,B:8" + linear, {.memory_kb = 512, .window_kb = 48, .granularity_kb = 16}});
        // Lines of 1300 bytes are 12 longer than 322 pixels of 4 bytes, which shows up code that
        // steps by the width instead of row_bytes.
        cases.push_back({"VESA,M:288" + linear, {.granularity_kb = 8, .modes = {{288, 322, 240, 32, 1300}}}});
    }
    cases.push_back({"VESA,M:288", {.modes = {{288, 640, 480, 24, 2048}}}});
    return cases;
}

/// What the adapter makes of a pixel. An index shows as itself in red and green.
std::uint32_t Shown(std::uint8_t type, std::uint32_t pixel)
{
    // Widens five bits to eight by repeating the top ones: 31 gives 1023 >> 2, or 255, and 16
    // gives 132. The lambda for six bits works alike.
    const auto five = [pixel](int position) { return (pixel >> position & 31) * 33 >> 2; };
    const auto six = [pixel](int position) { return (pixel >> position & 63) * 65 >> 4; };
    switch (type) {
    case KV_PMT_INDEX_8:
        return six(6) << 16 | six(0) << 8;
    case KV_PMT_RGB_555:
        return five(10) << 16 | five(5) << 8 | five(0);
    case KV_PMT_RGB_565:
        return five(11) << 16 | six(5) << 8 | five(0);
    default:
        return pixel & 0xFFFFFF;
    }
}

class Drawing : public DosTest, public testing::WithParamInterface<ScreenCase> {
protected:
    // Boots again because the base class has booted a default adapter, and opens the screen before
    // memory is matched to it. The palette gives an index a colour of its own: 200 has 3 in its
    // top two bits and 8 in the low six, so it is set to 0x0C2000, which is also what Shown
    // returns for it.
    Drawing()
    {
        pc::test::Boot("", GetParam().adapter);
        screen = KvDosGfxBegin(GetParam().setup.c_str());
        memory = KvPixelmapMatch(screen, KV_PMMATCH_OFFSCREEN);
        for (int index = 0; index < 256; ++index)
            KvDosGfxPaletteSetEntry(index, (index >> 6) << 18 | (index & 63) << 10);
    }

    // Both ends are included. If most were least - 1, the remainder would be a division by zero.
    int Random(int least, int most) { return least + static_cast<int>(random() % (most - least + 1)); }

    kv_pixelmap* Noise(int width, int height, std::uint32_t flags = 0)
    {
        kv_pixelmap* noise = KvPixelmapCreate(screen->type, width, height, nullptr, flags);
        // A bottom-up pixelmap has a negative row_bytes.
        const int row_bytes = std::abs(noise->row_bytes);
        // Row y starts at byte y of one random run, so rows differ without new numbers for each.
        // The extra height bytes keep the last row inside the vector.
        std::vector<std::uint8_t> bytes(row_bytes + height);
        // Without std::ref a copy of the engine would run, and the next call would produce the
        // same noise.
        std::ranges::generate(bytes, std::ref(random));
        for (int y = 0; y < height; ++y)
            std::memcpy(PixelAddress(*noise, 0, y), &bytes[y], row_bytes);
        return noise;
    }

    /// Every other place is beside a pixel where video memory passes a multiple of 64 KB.
    std::pair<int, int> RandomPlace()
    {
        // Rounds down: 320 by 200 at one byte is 64,000 bytes, which gives 0 and leaves only the
        // plain branch.
        const int banks = screen->row_bytes * screen->height / 0x10000;
        if (banks == 0 || Random(0, 1) == 0)
            return {Random(-20, screen->width), Random(-20, screen->height)};
        const int offset = Random(1, banks) * 0x10000;
        return {offset % screen->row_bytes / BytesPerPixel(*screen) - Random(0, 2),
                offset / screen->row_bytes - Random(0, 1)};
    }

    /// Does one thing to both, and returns whether they answered alike.
    bool DrawAtRandom(const kv_pixelmap* source)
    {
        // Everything random is drawn before the lambda runs, so that screen and memory receive
        // identical calls.
        const std::pair<int, int> place = RandomPlace();
        const int x = place.first, y = place.second, width = Random(0, 90), height = Random(0, 8);
        const std::uint32_t colour = random();
        const int operation = Random(0, 8);
        const auto draw = [&](kv_pixelmap* target) {
            switch (operation) {
            case 0:
                return KvPixelmapRectangleFill(target, x, y, width, height, colour);
            case 1:
                return KvPixelmapDirtyRectangleFill(target, x - width + 1, y, width, height, colour);
            case 2:
                // The largest copy ends at column 3 + 90 = 93 and row 1 + 8 = 9, within the 101 by
                // 9 source that MatchesMemory passes.
                return KvPixelmapRectangleCopy(target, x - width / 2, y, source, 3, 1, width, height);
            case 3:
                return KvPixelmapPixelSet(target, x, y, colour);
            case 4:
                return KvPixelmapLine(target, x, y, x + 5 * (width - 45), y + 40 * (height - 4), colour);
            case 5:
                return KvPixelmapRectangle2(target, x, y, width, height, colour, ~colour);
            case 6:
                return KvPixelmapText(target, x - 9, y - 1, colour, nullptr, "#Banks 0123");
            case 7:
                return KvPixelmapCopyBits(target, x - 9, y, PixelAddress(*source, 0, 0), 13, height, width, 6,
                                          colour);
            default:
                kv_pixelmap* window =
                    KvPixelmapCreateWindow(target, std::max(x, 0), std::max(y, 0), width, height);
                width % 2 == 0 ? KvPixelmapFill(window, colour) : KvPixelmapCopy(window, source);
                return KvPixelmapFree(window);
            }
        };
        draw(screen);
        draw(memory);
        // One pixel is a cheap check that can name the failing step; differences elsewhere are
        // left to ExpectSamePicture.
        return KvPixelmapPixelGet(screen, x, y) == KvPixelmapPixelGet(memory, x, y);
    }

    // Holds memory against two things: the bytes that the library reads back from the screen, and
    // the colours that the adapter shows. The second is needed because a read and a write that
    // both pick the wrong bank would agree with each other.
    void ExpectSamePicture() const
    {
        const pc::Picture picture = pc::test::ScreenNow();
        const kv_pixelmap* read_back = KvPixelmapClone(screen);
        const int pixel_bytes = BytesPerPixel(*screen);
        for (int y = 0; y < screen->height; ++y) {
            const std::uint8_t* row = PixelAddress(*memory, 0, y);
            ASSERT_EQ(std::memcmp(row, PixelAddress(*read_back, 0, y), screen->width * pixel_bytes), 0)
                << "row " << y;
            for (int x = 0; x < screen->width; ++x) {
                std::uint32_t pixel = 0;
                for (int byte = 0; byte < pixel_bytes; ++byte)
                    pixel |= std::uint32_t{*row++} << 8 * byte;
                if (picture.pixels[y * picture.width + x] != Shown(screen->type, pixel))
                    FAIL() << "pixel " << x << ", " << y;
            }
        }
    }

    // The fixed seed makes a failing step come up again in the next run.
    std::mt19937 random{7};
    kv_pixelmap* screen;
    kv_pixelmap* memory;
};

TEST_P(Drawing, MatchesMemory)
{
    const kv_pixelmap* small = Noise(101, 9, KV_PMCREATE_BOTTOM_UP);
    // Both must start with the same contents, as the later checks compare whole results and not
    // the changes made by a step.
    for (kv_pixelmap* target : {screen, memory}) {
        KvPixelmapFill(target, 0x0A1B2C3D);
        KvPixelmapCopy(KvPixelmapCreateWindow(target, 30, 60, small->width, small->height), small);
    }
    for (int step = 0; step < 600; ++step)
        ASSERT_TRUE(DrawAtRandom(small)) << "step " << step;
    ExpectSamePicture();

    kv_pixelmap* frame = Noise(screen->width, screen->height);
    KvPixelmapDoubleBuffer(screen, frame);
    KvPixelmapCopy(memory, frame);
    ExpectSamePicture();

    // Whole copies trust neither the size of their source, nor its direction, nor its window.
    const int width = screen->width;
    const int height = screen->height;
    const kv_pixelmap* large = Noise(width + 30, height + 20, KV_PMCREATE_BOTTOM_UP);
    const kv_pixelmap* const sources[] = {
        KvPixelmapCreateWindow(large, 7, 5, width, height),
        KvPixelmapCreateWindow(large, 1, 1, width + 9, height / 2),
        Noise(width / 2, height + 9),
        small,
    };
    for (const kv_pixelmap* source : sources) {
        KvPixelmapCopy(screen, source);
        KvPixelmapCopy(memory, source);
        // Looked at after each copy, because a later source may cover what an earlier one got
        // wrong.
        ASSERT_EQ(KvPixelmapPixelGet(screen, width - 1, height - 1),
                  KvPixelmapPixelGet(memory, width - 1, height - 1));
    }
    ExpectSamePicture();
}

INSTANTIATE_TEST_SUITE_P(Screens, Drawing, testing::ValuesIn(ScreenCases()));

} // namespace
} // namespace kv::test
