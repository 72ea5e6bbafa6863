/*
 * Installs exception handlers through DPMI calls and raises real divide errors to see which
 * handler gets them. `DivideEaxByEcx` faults on a zero divisor, and `SkipDivide` moves the
 * instruction pointer in the frame so that the program resumes. `PassOn` hands the frame to
 * `previous`, which has to be set before a fault reaches it.
 */
#include "pc/exceptions.h"
#include "tests/pc/test_pc.h"

#include <gtest/gtest.h>

namespace pc::test {
namespace {

HandlerAddress GetHandler()
{
    const Registers result = Call(dpmi_interrupt, {.eax = dpmi_get_exception_handler, .ebx = divide_error});
    return {Word(result.ecx), result.edx};
}

bool SetHandler(HandlerAddress handler, std::uint8_t exception = divide_error)
{
    const Registers call{
        .eax = dpmi_set_exception_handler, .ebx = exception, .ecx = handler.selector, .edx = handler.offset};
    return !Call(dpmi_interrupt, call).Flag(carry_flag);
}

TEST(Exceptions, TheHostRefusesUnknownHandlersAndExceptions)
{
    Boot();
    EXPECT_FALSE(SetHandler({0x1234, 0}));
    // DPMI numbers processor exceptions from 0 to 31, so 32 is the first beyond them.
    EXPECT_FALSE(SetHandler(GetHandler(), 32));
    EXPECT_TRUE(SetHandler(GetHandler()));
}

#if defined(__x86_64__)

HandlerAddress previous;

/// The two bytes F7h F1h, with a dividend of 1234.
std::uint32_t DivideEaxByEcx(std::uint32_t divisor)
{
    std::uint32_t low = 1234;
    std::uint32_t high = 0;
    asm volatile("divl %%ecx" : "+a"(low), "+d"(high) : "c"(divisor) : "cc", "memory");
    return low;
}

void SkipDivide(ExceptionFrame& frame)
{
    // The divide is two bytes long; without the step past them it would fault again on return.
    if (frame.instruction[0] == 0xF7 && frame.instruction[1] == 0xF1)
        frame.instruction += 2;
    else
        std::abort();
}

void PassOn(ExceptionFrame& frame)
{
    PassException(previous, frame);
}

TEST(Exceptions, AHandlerResumesAfterARealDivideErrorDirectlyOrThroughAChain)
{
    Boot();
    const HandlerAddress host = GetHandler();
    ASSERT_TRUE(SetHandler(AddressOf(SkipDivide)));
    // The skipped divide leaves eax alone, so the dividend itself comes back.
    EXPECT_EQ(DivideEaxByEcx(0), 1234U);
    EXPECT_EQ(DivideEaxByEcx(2), 617U);

    previous = GetHandler();
    ASSERT_TRUE(SetHandler(AddressOf(PassOn)));
    EXPECT_EQ(DivideEaxByEcx(0), 1234U);

    ASSERT_TRUE(SetHandler(host));
    EXPECT_DEATH(DivideEaxByEcx(0), "");
}

TEST(Exceptions, TheHostsOwnHandlerEndsTheProgram)
{
    Boot();
    previous = GetHandler();
    // The handler is set inside the death test's child process, so this process keeps the host's
    // own.
    EXPECT_DEATH((SetHandler(AddressOf(PassOn)), DivideEaxByEcx(0)), "");
}

#endif

} // namespace
} // namespace pc::test
