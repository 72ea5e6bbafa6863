/*
 * Checks the real mode services that the devices build on: blocks of DOS memory, access through a
 * selector, and interrupts that carry registers in and out. Blocks and routines live on the
 * simulated PC, and its free memory and the far reads show the results.
 */
#include "tests/dos/dos_test.h"

namespace kv::test {
namespace {

using testing::FieldsAre;

class RealMode : public DosTest {};

TEST_F(RealMode, ABlockIsWholeParagraphsAndARefusalLeavesItUntouched)
{
    kv_real_block block{};
    // Sizes round up to paragraphs of 16 bytes: 586 is 36.6 and takes 37.
    for (const auto& [size, paragraphs] : {std::pair(246, 16), {256, 16}, {586, 37}, {620, 39}}) {
        const int before = pc::test::FreeParagraphs();
        ASSERT_EQ(RealBlockAllocate(&block, size), 0);
        EXPECT_EQ(before - pc::test::FreeParagraphs(), paragraphs);
        RealRegionLock(&block, size);
        RealRegionUnlock(&block, size);
        RealBlockFree(&block);
        EXPECT_EQ(pc::test::FreeParagraphs(), before);
    }
    block = {1, 2, 3};
    // 0x100010 bytes are 0x10001 paragraphs, which 16 bits would cut to 1, and rounding UINT32_MAX
    // up could wrap to 0. Both must be refused, not granted as tiny blocks.
    for (const std::uint32_t size : {0xA0000U, 0x100010U, UINT32_MAX})
        EXPECT_EQ(RealBlockAllocate(&block, size), 1);
    EXPECT_THAT(block, FieldsAre(1, 2, 3));
}

TEST_F(RealMode, FarAccessesMeetInTheBlock)
{
    kv_real_block block{};
    ASSERT_EQ(RealBlockAllocate(&block, 16), 0);
    FarFill(0, block.selector, '.', 16);
    FarCopyTo(1, block.selector, "odd", 3);
    // Stored lowest byte first, so it reads as ABCD at offsets 5 to 8.
    FarPokeDword(5, block.selector, 0x44434241);
    FarPokeWord(13, block.selector, 0x7A79);
    char text[17]{};
    FarCopyFrom(0, block.selector, text, 16);
    EXPECT_STREQ(text, ".odd.ABCD....yz.");
    EXPECT_EQ(FarPeekDword(1, block.selector), 0x2E64646FU);
}

TEST_F(RealMode, AnInterruptGoesThroughItsVectorAndReturnsEveryRegister)
{
    pc::BindRealRoutine({0xD000, 0x12}, [](pc::Registers& r) {
        r = {r.eax + 1, r.ebx + 1, r.ecx + 1, r.edx + 1, r.esi + 1, r.edi + 1, r.ds, r.es, r.cs, 0x0241};
    });
    RealVectorSet(0x60, 0xD000, 0x12);
    EXPECT_EQ(FarPeekDword(0x60 * 4, RealSelectorsInit().low_memory), 0xD0000012);

    kv_real_regs registers{10, 20, 30, 40, 50, 60};
    kv_real_sregs segments{.es = 1, .cs = 2, .ss = 3, .ds = 4};
    // Input and output share one record, so the inputs must be used before results are written. ES
    // and DS come back exchanged.
    RealInterrupt(0x60, &registers, &registers, &segments);
    EXPECT_THAT(registers, FieldsAre(11, 21, 31, 41, 51, 61, 1, 0x0241));
    EXPECT_THAT(segments, FieldsAre(4, 2, 0, 1));

    registers = {};
    RealInterrupt(0x33, &registers, &registers, &segments);
    EXPECT_EQ(std::pair(registers.eax, registers.ebx), std::pair(0xFFFFU, 3U));
}

} // namespace
} // namespace kv::test
