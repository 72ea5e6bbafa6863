/*
 * Opens, closes and colours screens through KvDosGfxBegin, KvDosGfxEnd and the palette calls, on
 * the simulated PC that DosTest boots. A setup string goes in, and the outcome is judged from
 * outside: the picture from ScreenNow, the mode from VgaModeGet and the diagnostics from
 * TakeReports. Screens nest, so a test that opens two has to count its calls of KvDosGfxEnd to
 * know which mode is showing.
 */
#include "dos/device_setup.h"
#include "dos/vga.h"
#include "pc/clock.h"
#include "tests/dos/dos_test.h"

namespace kv::test {
namespace {

using pc::test::ScreenNow;
using testing::ElementsAre;

class Display : public DosTest {
protected:
    /// What the screen makes of the first four indices, and of the last.
    static std::vector<std::uint32_t> ShownColours(kv_pixelmap* screen)
    {
        // Counts the pixels drawn and then bounds the slice of the picture. The start of row 0 is
        // overwritten.
        std::int16_t x = 0;
        for (const int index : {0, 1, 2, 3, 255})
            KvPixelmapPixelSet(screen, x++, 0, index);
        const pc::Picture picture = ScreenNow();
        return {picture.pixels.begin(), picture.pixels.begin() + x};
    }
};

TEST_F(Display, TheSetupStringIsParsedByItsOddRules)
{
    using Fields = std::array<std::int32_t, 6>;
    // The record starts with the fields 1 to 6, so one of these in its own place means that
    // nothing was stored there. Numbers take C prefixes: 0640 is octal, 416. The letter just
    // before the colon is the key, hence Width:800 changes the second field. The string with 70
    // colons has 81 characters, of which 79 count: 5 + 70 + 4 leaves W:12.
    const struct {
        std::string string;
        Fields fields; ///< W, H, B, C, M and L.
        std::vector<std::string> unknown_keys;
    } cases[] = {
        {"VESA", {1, 2, 3, 4, 5, 6}},
        {",,VESA,W:800,H:600", {800, 600, 3, 4, 5, 6}},
        {"VESA,:W:800:H:600:", {800, 600, 3, 4, 5, 6}},
        {"VESA,w:0x320,h:0640,b:15,c:7,m:0X101,l:0", {800, 416, 15, 7, 0x101, 0}},
        {"VESA,Width:800", {1, 800, 3, 4, 5, 6}},
        {"VESA,W:-5,H:x", {1, 2, 3, 4, 5, 6}},
        {"VESA,W:7,W:99999999999999999999", {INT32_MAX, 2, 3, 4, 5, 6}},
        {"VESA," + std::string(70, ':') + "W:1234", {12, 2, 3, 4, 5, 6}},
        {"VESA,X:5,x:5,H:9", {1, 9, 3, 4, 5, 6}, {"X' in setup string", "x' in setup string"}},
        {"VESA,W::800", {1, 2, 3, 4, 5, 6}, {""}}, // The key is a NUL, which ends the message.
        {"VESA,W:::800", {1, 2, 3, 4, 5, 6}, {":' in setup string"}},
        {"VESA,800", {1, 2, 3, 4, 5, 6}, {"A' in setup string"}},
    };
    for (auto [string, fields, reports] : cases) {
        SCOPED_TRACE(string);
        kv_device_setup r{
            .type = "something", .width = 1, .height = 2, .bits = 3, .c = 4, .mode = 5, .linear = 6};
        // Success means that nothing was reported, yet the fields are filled in either way: X:5
        // fails, and H:9 after it still counts.
        EXPECT_EQ(DeviceSetupParse(string, &r), reports.empty());
        EXPECT_STREQ(r.type, "VESA");
        EXPECT_EQ((Fields{r.width, r.height, r.bits, r.c, r.mode, r.linear}), fields);
        for (std::string& report : reports)
            report.insert(0, "Failure: Unknown argument '");
        EXPECT_EQ(TakeReports(), reports);
    }
}

TEST_F(Display, TheArgumentComesBeforeTheEnvironmentAndThatBeforeMcga)
{
    const auto opened = [](const char* setup) {
        const kv_pixelmap* screen = KvDosGfxBegin(setup);
        EXPECT_EQ(ScreenNow().width, screen->width);
        KvDosGfxEnd();
        EXPECT_EQ(VgaModeGet(), 3);
        return std::tuple(std::string(screen->identifier), screen->width, screen->height, screen->type);
    };
    EXPECT_EQ(opened(nullptr), std::tuple("MCGA", 320, 200, KV_PMT_INDEX_8));
    setenv("KELVANE_DOS_GFX", "vesa,W:800,H:600,B:16", 1);
    EXPECT_EQ(opened(nullptr), std::tuple("VESA", 800, 600, KV_PMT_RGB_565));
    // An argument replaces the variable as a whole, so 800, 600 and 16 give way to the defaults
    // 640, 480 and 8. In the next call the mode number decides size and depth, whatever W and B
    // ask for.
    EXPECT_EQ(opened("VESA"), std::tuple("VESA", 640, 480, KV_PMT_INDEX_8));
    EXPECT_EQ(opened("VESA,W:5,B:8,M:0x10F"), std::tuple("VESA", 320, 200, KV_PMT_RGB_888));
}

TEST_F(Display, ABadSetupGivesNullAndLeavesAnOpenDisplayAlone)
{
    // The mode 0x10123 is cut to its low 16 bits, 0x123, which is printed as 291. Keys left out
    // are reported with their defaults, as in 641,480.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Unknown display type "},
        {",EGA,W:1", "Unknown display type EGA"},
        {std::string(27, ',') + "VESAS", "Unknown display type VESAS"},
        {std::string(28, ',') + "VESA", "Unknown display type VES"},
        {"MCGA,X:1", "Unknown argument 'X' in setup string"},
        {"MCGA,W:640,H:480", "Unable to set 8 MCGA mode 640,480"},
        {"MCGA,B:24", "Unable to set 24 MCGA mode 320,200"},
        {"MCGA,B:12", "Don't know how to handle 12 bit pixelmaps"},
        {"VESA,W:641", "Unable to set 8 VESA mode 641,480"},
        {"VESA,M:0x10123", "Unable to query VESA mode 291"},
    };
    KvDosGfxBegin("VESA,W:800,H:600");
    // Counted while the first screen is open, so that its own blocks are not taken for a leak.
    const int live_blocks = heap.live_blocks;
    for (const auto& [setup, message] : cases) {
        EXPECT_EQ(KvDosGfxBegin(setup.c_str()), nullptr) << setup;
        EXPECT_THAT(TakeReports(), ElementsAre("Failure: " + message));
        EXPECT_EQ(ScreenNow().width, 800);
        EXPECT_EQ(heap.live_blocks, live_blocks);
    }
    KvDosGfxEnd();
    EXPECT_EQ(VgaModeGet(), 3);
}

TEST_F(Display, ASecondDeviceRestoresTheModeOfTheFirst)
{
    KvDosGfxBegin("VESA,W:800,H:600");
    KvDosGfxBegin("MCGA");
    KvDosGfxEnd();
    EXPECT_EQ(ScreenNow().width, 800);
}

TEST_F(Display, TheStandardHandlerClosesItBeforeReporting)
{
    const auto warn = [] {
        KvDosGfxBegin(nullptr);
        // Hooked once the display is open, so only the calls made on closing are printed; the BIOS
        // behind the hook is not run. AX=0003, the return to text mode, has to come before the
        // warning, or the text would be written to a graphics screen.
        pc::test::HookVideoBios(
            [](pc::Registers& r, const auto&) { std::fprintf(stderr, "AX=%04x\n", r.eax); });
        KvDiagHandlerSet(nullptr);
        KvWarning("late");
    };
    EXPECT_EXIT(warn(), testing::ExitedWithCode(10), "^AX=0003\nWarning: late\n$");
}

TEST_F(Display, ShowingAFrameWaitsForItsSlotAndOtherCopiesDoNot)
{
    for (const char* setup : {"MCGA", "VESA", "VESA,L:1"}) {
        pc::test::Boot();
        kv_pixelmap* screen = KvDosGfxBegin(setup);
        kv_pixelmap* back = KvPixelmapMatch(screen, KV_PMMATCH_OFFSCREEN);
        KvPixelmapCopy(screen, back);
        KvPixelmapFill(back, 63);
        // Seven frames bring the clock to 200, about 28.6 each. The copy and the fill before them
        // must add nothing to that.
        for (int frame = 0; frame < 7; ++frame)
            EXPECT_EQ(KvPixelmapDoubleBuffer(screen, back), back);
        EXPECT_EQ(pc::ProcessClock(), 200U) << setup;
        EXPECT_EQ(ScreenNow().pixels.back(), 0xFFFFFFU) << setup;
    }
}

TEST_F(Display, APaletteLoadsAsManyEntriesAsItHas)
{
    kv_pixelmap* screen = KvDosGfxBegin(nullptr);
    for (const std::uint8_t type : {KV_PMT_RGBX_888, KV_PMT_RGB_888}) {
        // The screen keeps six bits a channel, so 0x03 loses its low two bits and shows as 0. That
        // is what entry 3 must still show after a palette of only three rows.
        for (const int index : {256, 1, 2, 3, -1})
            KvDosGfxPaletteSetEntry(index, 0x030303);
        kv_pixelmap* palette = KvPixelmapCreate(type, 1, 3, nullptr, KV_PMCREATE_BOTTOM_UP);
        KvPixelmapFill(palette, 0xFF8040);
        KvPixelmapPixelSet(palette, 0, 1, 0x0000FF);
        KvDosGfxPaletteSet(palette);
        // 0x80 becomes 32 in six bits and shows as 32 * 65 >> 4, or 0x82. Row 1 loads entry 1 even
        // though the rows are stored bottom up.
        EXPECT_THAT(ShownColours(screen), ElementsAre(0xFF8241, 0x0000FF, 0xFF8241, 0, 0));
    }

    kv_pixelmap* tall = KvPixelmapCreate(KV_PMT_RGBA_8888, 1, 300, nullptr, 0);
    // Rows 255 to 299 are green. Entry 255 takes the first, and the 44 rows after it must not wrap
    // round to entries 0 to 43.
    KvPixelmapRectangleFill(tall, 0, 255, 1, 45, 0x00FF00);
    KvDosGfxPaletteSet(tall);
    EXPECT_THAT(ShownColours(screen), ElementsAre(0, 0, 0, 0, 0x00FF00));
}

TEST_F(Display, OnlyColoursAreLoadedAndOnlyForAnIndexedScreen)
{
    kv_pixelmap* screen = KvDosGfxBegin(nullptr);
    const std::vector<std::uint32_t> before = ShownColours(screen);
    KvDosGfxPaletteSet(nullptr);
    KvDosGfxPaletteSet(screen);
    KvDosGfxPaletteSet(KvPixelmapCreate(KV_PMT_RGBX_888, 0, 256, nullptr, 0));
    for (const std::uint8_t type : {KV_PMT_INDEX_8, KV_PMT_RGB_565, KV_PMT_DEPTH_32})
        KvDosGfxPaletteSet(KvPixelmapCreate(type, 1, 256, nullptr, 0));
    EXPECT_EQ(ShownColours(screen), before);

    KvDosGfxBegin("VESA,B:16");
    KvDosGfxEnd();
    KvDosGfxPaletteSet(KvPixelmapCreate(KV_PMT_RGBX_888, 1, 256, nullptr, 0));
    EXPECT_EQ(ShownColours(screen), before);
}

} // namespace
} // namespace kv::test
