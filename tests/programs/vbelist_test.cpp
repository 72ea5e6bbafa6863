/*
 * Checks the text of the VESA BIOS report in two ways. One test runs the built program as a
 * separate process; the others boot a test PC inside the test, change what its BIOS has or
 * answers, and call the report function directly. In those, the machine has to be booted and
 * changed before Report is called, which prints to a temporary file and returns its text.
 */
#include "programs/vbelist/report.h"
#include "tests/pc/test_pc.h"
#include "tests/programs/scripted_run.h"

#include <gmock/gmock.h>

namespace pc::test {
namespace {

using testing::HasSubstr;

const std::string heading = "Signature: VESA\n"
                            "Version : 0102\n"
                            "OEM     : [Kelvane VGA]\n"
                            "Capabilities : 00 00 00 00\n"
                            "Modes:\n";

std::string Report(int expected_status = 0)
{
    const kv::test::TemporaryDirectory directory;
    std::FILE* const file = std::fopen(directory.Path("report").c_str(), "w");
    EXPECT_EQ(vbelist::PrintReport(file), expected_status);
    // Closing the file flushes what is still buffered, so it has to come before the read.
    std::fclose(file);
    return directory.Read("report");
}

TEST(Vbelist, ListsTheStandardAdapterWithNoDisplayAndNoScript)
{
    // The empty environment also drops any display or script setting the test itself was started
    // with, and the root directory shows that the program needs no files beside it.
    const kv::test::Ending ending = kv::test::Process({kv::test::ProgramPath("vbelist")}, {}, "/").Wait();
    EXPECT_EQ(ending.status, 0);
    EXPECT_EQ(ending.errors, "");
    EXPECT_THAT(ending.output, testing::StartsWith(heading + " 101h: Packed 640x480 8 bit "));
    EXPECT_THAT(ending.output,
                testing::EndsWith(" 118h: Direct 1024x768 24 bit SUPPORTED OPTIONAL - COLOR GRAPHICS\n"
                                  "       Bytes per Scanline  :  3072\n"
                                  "       Window A[RW]:a000 Granularity = 64k Size = 64k\n"
                                  "       Character size 8x16\n"
                                  "       Position Call: c000:0020\n"
                                  "       Direct Info: 00          R 08:10 G 08:08 B 08:00 Rsv 00:00\n"
                                  "\n"));
}

TEST(Vbelist, SaysLittleOfABiosWithNoModesOrNoExtension)
{
    Boot("", {.modes = {}});
    EXPECT_EQ(Report(), heading);
    Boot("", {.has_vesa = false});
    EXPECT_EQ(Report(10), "INT 10:4F00 Failed\n");
}

TEST(Vbelist, PrintsEachFieldFromItsOwnPlace)
{
    Boot("", {.modes = {{0x6A, 8, 8, 8, 8}}});
    // Every byte starts as its own offset, so a field read from the wrong place prints a wrong
    // number. Bytes 10h and 11h, low byte first, make 1110h, or 4368 bytes a scanline; 12h and 13h
    // make a width of 1312h, or 4882.
    PatchAnswer(0x4F01, [](Bytes block) {
        for (std::uint8_t offset = 0; offset < 0x28; ++offset)
            block[offset] = offset;
        // The flag bytes need chosen values: 3 makes window A readable but not writable, and 5
        // makes window B writable but not readable.
        block[0] = 0x04;
        block[2] = 0x03;
        block[3] = 0x05;
        // High values show that a byte is printed as signed: FFh comes out as a character height
        // of -1, and 80h below as ff80.
        block[0x17] = 0xFF;
        block[0x27] = 0x80;
    });
    EXPECT_EQ(Report(), heading + "  6ah: Unknown 4882x5396 25 bit - - BIOS MONO TEXT\n"
                                  "       Bytes per Scanline  :  4368\n"
                                  "       Window A[R]:0908 B[W]:0b0a Granularity = 1284k Size = 1798k\n"
                                  "       Character size 22x-1\n"
                                  "       Position Call: 0f0e:0d0c\n"
                                  "       Direct Info: ff80          R 1f:20 G 21:22 B 23:24 Rsv 25:26\n"
                                  "\n");
}

TEST(Vbelist, ARefusedModeDoesNotShowTheFiguresOfTheOneBefore)
{
    Boot();
    // Leaves the request about mode 103h unanswered, so the report sees whatever it put in the
    // block itself. The zeros expected below show that figures from the previous mode must not
    // remain there.
    HookVideoBios([](Registers& registers, const auto& bios) {
        if (registers.ecx != 0x103)
            bios();
    });
    EXPECT_THAT(Report(), HasSubstr(" 103h: Text 0x0 0 bit - - - MONO TEXT\n"
                                    "       Bytes per Scanline  :     0\n"
                                    "       Window Granularity = 0k Size = 0k\n"));
}

} // namespace
} // namespace pc::test
