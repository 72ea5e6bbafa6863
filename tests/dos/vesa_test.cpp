/*
 * Tests VESA screens on made-up adapters, both through KvDosGfxBegin and through the Vbe calls. A
 * test boots an adapter, may then hook, patch or refuse a BIOS function, and opens a screen; the
 * line length, the window moves, the reports and the free memory tell what happened. Boot comes
 * before any tampering, because it starts a fresh PC.
 */
#include "dos/vbe_calls.h"
#include "dos/vga.h"
#include "tests/dos/dos_test.h"

namespace kv::test {
namespace {

using namespace pc::test;
using testing::ElementsAre;

class Vesa : public DosTest {
protected:
    /// Records each position that the window is moved to.
    void WatchWindow()
    {
        HookVideoBios([this](pc::Registers& registers, const auto& bios) {
            // The position is in DX. The call still goes on to the BIOS, so the window really
            // moves and drawing stays correct.
            if (registers.eax == 0x4F05)
                banks.push_back(registers.edx);
            bios();
        });
    }

    // The modes are numbered from 0x200 and are 10 lines high, so a search for 640 by 480 finds
    // none of them.
    static pc::Adapter AdapterWithModes(std::uint16_t count)
    {
        pc::Adapter adapter{.modes = {}};
        for (std::uint16_t i = 0; i < count; ++i)
            adapter.modes.push_back({pc::Word(0x200 + i), pc::Word(100 + i), 10, 8, 512});
        return adapter;
    }

    std::vector<std::uint32_t> banks;
};

TEST_F(Vesa, LinesAreWidenedOnlyWhenThatIsAskedForAndPossible)
{
    // Raises the requested line length by 8 before the BIOS sees it. A request for 1024 is thus
    // granted as 1032, and the screen has to use the length it was given.
    const auto grant_more = [] {
        HookVideoBios([](pc::Registers& registers, const auto& bios) {
            registers.ecx += registers.eax == 0x4F06 ? 8 : 0;
            bios();
        });
    };
    // Lines of 1024 bytes need 480 KB for 480 rows, which fits in 512 KB but not in 256. With 512
    // rows they would fill the 512 KB exactly, and the length stays at 640. Lines of 640 go 102.4
    // times into 64 KB, so one of them breaks across a bank; lines of 1024 go 64 times.
    const struct {
        const char* setup;
        pc::Adapter adapter;
        int row_bytes;
        bool breaks;
        void (*tamper)() = [] {};
    } cases[] = {
        {"VESA", {.memory_kb = 512}, 640, true},
        {"VESA,L:1", {.memory_kb = 512}, 1024, false},
        {"VESA,L:1", {.memory_kb = 256}, 640, true},
        {"VESA,W:1024,H:768", {}, 1024, false},
        {"VESA,W:800,H:600,L:1", {.memory_kb = 1024}, 1024, false},
        {"VESA,B:16,L:1", {.memory_kb = 1024}, 2048, false},
        {"VESA,B:24,L:1", {}, 1920, true},
        {"VESA,L:1", {.modes = {{0x101, 640, 480, 8, 2048}}}, 2048, true},
        {"VESA,H:512,L:1", {.memory_kb = 512, .modes = {{0x101, 640, 512, 8, 640}}}, 640, true},
        {"VESA,L:1", {}, 640, true, [] { RefuseFunction(0x4F06); }},
        {"VESA,L:1", {}, 1032, true, grant_more},
    };
    for (const auto& [setup, adapter, row_bytes, breaks, tamper] : cases) {
        SCOPED_TRACE(setup + (" to " + std::to_string(row_bytes)));
        Boot("", adapter);
        // Has to follow Boot, or the new PC would not have the change.
        tamper();
        const kv_pixelmap* screen = KvDosGfxBegin(setup);
        EXPECT_EQ(screen->row_bytes, row_bytes);
        EXPECT_STREQ(screen->context->identifier,
                     breaks ? "VESA Context (Breaks)" : "VESA Context (No Breaks)");
        EXPECT_TRUE(screen->flags & KV_PMF_BANKED);
    }
}

TEST_F(Vesa, ADepthOfTwentyFourTakesTheFirstListedPixelSize)
{
    // The 32-bit mode is listed first and satisfies a request for 24, but a request for 32 itself
    // finds nothing.
    Boot("", {.modes = {{0x120, 640, 480, 32, 2560}, {0x112, 640, 480, 24, 1920}}});
    EXPECT_EQ(KvDosGfxBegin("VESA,B:24")->type, KV_PMT_RGBX_888);
    EXPECT_EQ(KvDosGfxBegin("VESA,B:32"), nullptr);
    EXPECT_THAT(TakeReports(), ElementsAre("Failure: Unable to set 32 VESA mode 640,480"));
}

TEST_F(Vesa, AFailureLeavesTheModeAndAllMemoryAsTheyWere)
{
    const std::pair<void (*)(), std::string> cases[] = {
        {UseUpDosMemory, "Could not setup real mode buffer for VESA query"},
        {[] { Boot("", {.has_vesa = false}); }, "VESA driver not installed"},
        {[] { PatchAnswer(0x4F00, [](pc::Bytes block) { block[3] = 'B'; }); }, "No VESA signature"},
        {[] { RefuseFunction(0x4F01); }, "Unable to read VESA mode information"},
        {[] { Boot("", AdapterWithModes(200)); }, "Unable to set 8 VESA mode 640,480"},
        {[] { RefuseFunction(0x4F02); }, "Unable to set 8 VESA mode 640,480"},
        {[] { Boot("", {.granularity_kb = 0}); }, "VESA mode 257 has no window granularity"},
        {[] { Boot("", {.window_kb = 0}); }, "VESA mode 257 has unusable scan lines of 640 bytes"},
        {[] {
             // The window is 1024 bytes, one less than a line, so no position of it could show a
             // whole line.
             Boot("", {.window_kb = 1, .granularity_kb = 1, .modes = {{257, 640, 480, 8, 1025}}});
         },
         "VESA mode 257 has unusable scan lines of 1025 bytes"},
        {[] {
             Boot("", {.modes = {{257, 640, 480, 8, 0}}});
         },
         "VESA mode 257 has unusable scan lines of 0 bytes"},
        {[] {
             // In the mode information these bytes are the bits per pixel, the memory model and
             // the size of the red mask.
             PatchAnswer(0x4F01, [](pc::Bytes block) { block[0x19] = 16, block[0x1B] = 6, block[0x1F] = 8; });
         },
         "Don't know how to handle 8 bit pixelmaps"},
    };
    const int live_blocks = heap.live_blocks;
    for (const auto& [spoil, message] : cases) {
        SCOPED_TRACE(message);
        Boot();
        spoil();
        // Set after the spoiling, which may boot again, so that there is a known mode other than
        // text to come back to.
        VgaModeSet(0x13);
        // Also read after the spoiling, as one case uses up the DOS memory on purpose.
        const int free_paragraphs = FreeParagraphs();
        EXPECT_EQ(KvDosGfxBegin("VESA"), nullptr);
        EXPECT_THAT(TakeReports(), ElementsAre("Failure: " + message));
        EXPECT_EQ(VgaModeGet(), 0x13);
        EXPECT_EQ(FreeParagraphs(), free_paragraphs);
        EXPECT_EQ(heap.live_blocks, live_blocks);
    }
}

TEST_F(Vesa, TheWindowMovesOnlyWhenItMust)
{
    Boot("", {.granularity_kb = 4});
    WatchWindow();
    kv_pixelmap* screen = KvDosGfxBegin("VESA,L:1");
    KvPixelmapDoubleBuffer(screen, KvPixelmapMatch(screen, KV_PMMATCH_OFFSCREEN));
    // A bank of 64 KB is 16 granules of 4 KB. The picture has 480 rows of 1024 bytes, or 7.5
    // banks, so eight positions are visited, each once.
    EXPECT_THAT(std::exchange(banks, {}), ElementsAre(0, 16, 32, 48, 64, 80, 96, 112));

    // Setting a mode puts the window back at 0.
    screen = KvDosGfxBegin("VESA");
    // Row 102 starts at byte 65,280, so 256 pixels end exactly at 65,536 and the window can stay
    // where it is.
    KvPixelmapRectangleFill(screen, 0, 100, 256, 3, 1);
    EXPECT_THAT(banks, ElementsAre());
    // Byte 65,280 + 300 is 44 past the boundary, which takes one move to position 16. The next
    // pixel, at byte 65,920, is in the same bank and needs none.
    KvPixelmapPixelSet(screen, 300, 102, 9);
    KvPixelmapPixelSet(screen, 0, 103, 9);
    EXPECT_THAT(banks, ElementsAre(16));
    EXPECT_EQ(pc::SegmentBytes(0xA000)[44], 9);
}

TEST_F(Vesa, CopiesWithinTheScreenDoNothing)
{
    kv_pixelmap* screen = KvDosGfxBegin("VESA");
    KvPixelmapPixelSet(screen, 0, 0, 9);
    // Source and target are the same screen here, and a window onto it in the next call. The pixel
    // at 5, 5 must keep its 0 both times.
    KvPixelmapRectangleCopy(screen, 5, 5, screen, 0, 0, 2, 2);
    KvPixelmapCopy(KvPixelmapCreateWindow(screen, 5, 5, 2, 2), screen);
    EXPECT_EQ(KvPixelmapPixelGet(screen, 5, 5), 0U);
}

TEST_F(Vesa, TheModeListIsCopiedUpToItsEndOrItsRoom)
{
    for (const int count : {3, 200}) {
        Boot("", AdapterWithModes(count));
        ASSERT_EQ(VbeBufferAllocate(), 0);
        VbeBlock info{};
        VbeModeList modes{};
        EXPECT_EQ(VbeControllerInfo(&info, &modes), 0);
        // Three modes are followed by the end mark 0xFFFF, and the rest of the list stays 0. Of
        // 200 modes the first 128 are kept, 0x200 to 0x27F, with no end mark, so a reader must
        // also stop at the size of the list.
        EXPECT_EQ(modes[3], count == 3 ? 0xFFFF : 0x203);
        EXPECT_EQ(modes.back(), count == 3 ? 0 : 0x27F);

        info.fill(0xEE);
        // The adapter has no mode 0x101. The refusal must leave the caller's block as it was,
        // which the filling with 0xEE makes visible.
        EXPECT_EQ(VbeModeInfo(&info, 0x101), 1);
        EXPECT_THAT(info, testing::Each(0xEE));
    }
}

TEST_F(Vesa, WhatIsSetCanBeReadBack)
{
    std::array<std::uint16_t, 3> results{};
    auto& [first, second, third] = results;
    ASSERT_EQ(VbeModeSet(0x111), 0);
    // The length is given in pixels: 1024 of them at 16 bits make the 2048 bytes that are read
    // back first.
    ASSERT_EQ(VbeScanLineLengthSet(1024, &first, &second, &third), 0);
    ASSERT_EQ(VbeDisplayStartSet(3, 4), 0);
    ASSERT_EQ(VbeWindowSet(0, 5), 0);

    // Cleared so that the values left by the setting call cannot pass for values read back.
    results = {};
    EXPECT_EQ(VbeScanLineLengthGet(&first, &second, &third), 0);
    EXPECT_THAT(results, ElementsAre(2048, 1024, 2048));
    EXPECT_EQ(VbeDisplayStartGet(&first, &second) + VbeWindowGet(0, &third), 0);
    EXPECT_THAT(results, ElementsAre(3, 4, 5));
    // A refused mode must not disturb the current one, which is still 0x111 at the end.
    EXPECT_EQ(VbeModeSet(0x199), 1);
    EXPECT_EQ(VbeWindowSet(1, 5), 1);
    EXPECT_EQ(VbeModeGet(&first), 0);
    EXPECT_EQ(first, 0x111);
}

} // namespace
} // namespace kv::test
