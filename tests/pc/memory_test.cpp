/*
 * Checks how DOS memory is handed out, addressed and guarded. `Allocate` returns a block's
 * real-mode segment together with its protected-mode selector; the segment shows where the block
 * lies, and the selector is what `Free` takes. Sizes are in paragraphs of 16 bytes, so segments of
 * neighbouring blocks differ by their size.
 */
#include "pc/services.h"
#include "tests/pc/test_pc.h"

#include <gtest/gtest.h>

namespace pc::test {
namespace {

struct Block {
    std::uint16_t segment;
    std::uint16_t selector;
};

Block Allocate(std::uint16_t paragraphs)
{
    const Registers result = Call(dpmi_interrupt, {.eax = dpmi_allocate_dos_block, .ebx = paragraphs});
    EXPECT_FALSE(result.Flag(carry_flag));
    return {Word(result.eax), Word(result.edx)};
}

bool Free(std::uint16_t selector)
{
    return !Call(dpmi_interrupt, {.eax = dpmi_free_dos_block, .edx = selector}).Flag(carry_flag);
}

TEST(DosMemory, BlocksFillTheLowestGapAndStopAtVideoMemory)
{
    Boot();
    const Block first = Allocate(4);
    const Block second = Allocate(4);
    EXPECT_EQ(second.segment, first.segment + 4);

    EXPECT_TRUE(Free(first.selector));
    EXPECT_FALSE(Free(first.selector));
    // Five paragraphs do not fit the gap of four that the first block left, so they go behind the
    // second.
    EXPECT_EQ(Allocate(5).segment, second.segment + 4);
    EXPECT_EQ(Allocate(4).segment, first.segment);
    // The second block's four paragraphs and the five behind it are taken; all from there to
    // segment A000h must be free.
    EXPECT_EQ(second.segment + 9 + FreeParagraphs(), 0xA000);
}

TEST(DosMemory, ASelectorAndASegmentReachTheSameBytes)
{
    Boot();
    const Block block = Allocate(2);
    Store<std::uint32_t>(SelectorBytes(block.selector), 17, 0x11223344);
    // Offset 17 is byte 1 of the next paragraph, and the lowest byte of the value is stored first.
    EXPECT_EQ(SegmentBytes(block.segment + 1)[1], 0x44);
    EXPECT_EQ(LoadFar(SegmentBytes(block.segment), 17), (FarAddress{0x1122, 0x3344}));

    const Registers base = Call(dpmi_interrupt, {.eax = dpmi_get_segment_base, .ebx = block.selector});
    // The base comes back in two halves, the high word in cx and the low word in dx.
    EXPECT_EQ(base.ecx << 16 | base.edx, block.segment * 16U);

    const std::uint16_t whole =
        Word(Call(dpmi_interrupt, {.eax = dpmi_segment_to_selector, .ebx = block.segment}).eax);
    EXPECT_EQ(SelectorBytes(whole)[17], 0x44);
    EXPECT_EQ(Call(dpmi_interrupt, {.eax = dpmi_segment_to_selector, .ebx = block.segment}).eax, whole);
    // A selector made from a segment owns no block, so it cannot free one.
    EXPECT_FALSE(Free(whole));
}

TEST(DosMemory, WhatWouldCrashAPcIsAProtectionFault)
{
    Boot();
    const Block block = Allocate(1);
    Registers registers;
    BindRealRoutine({block.segment, 0}, [](Registers& r) { r.eax = r.cs; });
    CallReal({block.segment, 0}, registers);
    EXPECT_EQ(registers.eax, block.segment);
    // The block has 16 bytes, so a word at offset 15 needs one byte too many.
    EXPECT_DEATH(Load<std::uint16_t>(SelectorBytes(block.selector), 15), "past the end");

    Free(block.selector);
    EXPECT_DEATH(SelectorBytes(block.selector), "invalid selector");
    EXPECT_DEATH(CallReal({block.segment, 0}, registers), "holds no code");
}

} // namespace
} // namespace pc::test
