#include "pc/power.h"
#include "programs/game/divide_trap.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

using Code = std::vector<std::uint8_t>;

TEST(DivideTrap, FindsTheEndOfEveryFormOfDivision)
{
    const Code divisions[] = {
        {0xF7, 0xF9},                         // idiv ecx
        {0xF6, 0xF4},                         // div ah: rm 4 is a register here
        {0xF7, 0xFD},                         // idiv ebp: and so is rm 5
        {0x49, 0xF7, 0xF8},                   // idiv r8
        {0x64, 0x66, 0x41, 0xF7, 0x30},       // div word fs:[r8]
        {0xF7, 0x35, 1, 2, 3, 4},             // div [rip + disp32]
        {0xF7, 0x34, 0x24},                   // div [rsp]
        {0xF7, 0x34, 0x8D, 1, 2, 3, 4},       // div [rcx * 4 + disp32]
        {0xF7, 0x7D, 1},                      // idiv [rbp + disp8]
        {0xF7, 0x74, 0x8D, 1},                // div [rbp + rcx * 4 + disp8]
        {0xF7, 0xB3, 1, 2, 3, 4},             // div [rbx + disp32]
        {0x48, 0xF7, 0xBC, 0x24, 1, 2, 3, 4}, // idiv qword [rsp + disp32]
    };
    for (const Code& code : divisions)
        EXPECT_EQ(SkipDivision(code.data()), code.data() + code.size()) << testing::PrintToString(code);

    const Code others[] = {
        {0x67, 0xF7, 0x30}, // div [eax]
        {0xF7, 0xE9},       // imul ecx
        {0xF7, 0xD8},       // neg eax
        {0xD4, 0x00},       // aam 0
    };
    for (const Code& code : others)
        EXPECT_EQ(SkipDivision(code.data()), nullptr) << testing::PrintToString(code);
}

#ifdef __x86_64__

class RealDivideError : public testing::Test {
protected:
    RealDivideError() { pc::PowerOn(pc::MakeScriptHost("test", "wait 1")); }

    static void DivideByZero()
    {
        asm volatile("xorl %%ecx, %%ecx; idivl %%ecx" ::: "eax", "ecx", "edx", "cc");
    }
};

TEST_F(RealDivideError, IsSkippedAndCounted)
{
    ASSERT_EQ(KvDivTrapBegin(), 0);
    std::uint64_t low = 1234;
    std::uint64_t high = 5678;
    const std::uint64_t too_small = 3;
    asm volatile("xorl %%ecx, %%ecx; idivl %%ecx" : "+a"(low), "+d"(high) : : "ecx", "cc");
    asm volatile("divq %2" : "+a"(low), "+d"(high) : "m"(too_small) : "cc");
    EXPECT_EQ(low, 1234U);
    EXPECT_EQ(high, 5678U);

    EXPECT_EQ(KvDivTrapCount(0), 2U);
    EXPECT_EQ(KvDivTrapCount(1), 2U);
    EXPECT_EQ(KvDivTrapCount(0), 0U);
    EXPECT_EQ(KvDivTrapEnd(), 0);
}

TEST_F(RealDivideError, EndsTheProgramWhenPassedOnOrNoLongerTrapped)
{
    ASSERT_EQ(KvDivTrapBegin(), 0);
    const auto divide_with_address_prefix = [] {
        asm volatile("xorl %%ecx, %%ecx; .byte 0x67; idivl %%ecx" ::: "eax", "ecx", "edx", "cc");
    };
    EXPECT_DEATH(divide_with_address_prefix(), "");
    ASSERT_EQ(KvDivTrapEnd(), 0);
    EXPECT_DEATH(DivideByZero(), "");
}

#endif

} // namespace
} // namespace game
