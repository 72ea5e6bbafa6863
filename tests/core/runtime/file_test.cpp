/*
 * Checks how files are written and read in text and binary mode, how they are searched for and how
 * failures come out. The tests put real files in a temporary directory and compare what the
 * library yields with the bytes on disk. Several leave a file open, since ending the library must
 * close it.
 */
#include "tests/support/library_test.h"
#include "tests/support/temporary_directory.h"

#include <cstdlib>
#include <filesystem>

namespace kv::test {
namespace {

using testing::ElementsAre;

class Files : public LibraryTest {
protected:
    /// All that a file yields, or "absent".
    static std::string Contents(const std::string& name, std::int32_t mode = KV_FILE_MODE_BINARY)
    {
        kv_file* file = KvFileOpenRead(name.c_str(), 0, nullptr, &mode);
        if (!file)
            return "absent";
        // The files read here must be shorter than this, or the end is not reached and the check
        // below fails.
        std::string bytes(1000, '\0');
        bytes.resize(KvFileRead(bytes.data(), 1, bytes.size(), file));
        EXPECT_TRUE(KvFileEof(file));
        KvFileClose(file);
        return bytes;
    }

    TemporaryDirectory directory;
};

TEST_F(Files, TextIsTranslatedAndBinaryIsNot)
{
    for (const std::int32_t mode : {KV_FILE_MODE_TEXT, KV_FILE_MODE_BINARY}) {
        kv_file* file = KvFileOpenWrite(directory.Path("out").c_str(), mode);
        KvFilePutLine("one", file);
        // The count is of characters before translation: three, although text mode writes a fourth
        // byte.
        EXPECT_EQ(KvFilePrintf(file, "%d\n", 22), 3);
        // 0x1A is written unchanged in both modes, but reading as text ends at it, so the x is not
        // seen.
        KvFilePutChar(0x1A, file);
        KvFilePutChar('x', file);
        EXPECT_TRUE(KvFileClose(file));

        const bool text = mode == KV_FILE_MODE_TEXT;
        EXPECT_EQ(directory.Read("out"), text ? "one\r\n22\r\n\x1Ax" : "one\n22\n\x1Ax");
        EXPECT_EQ(Contents(directory.Path("out"), mode), text ? "one\n22\n" : "one\n22\n\x1Ax");
    }
}

TEST_F(Files, TextReadsTheSameInPiecesOfAnySize)
{
    // A return before a newline vanishes, of two in a row one is left, and one at the very end is
    // dropped. Small pieces split such pairs between two reads, so what was seen must carry over.
    // The byte 0xFF must not pass for the end of the file.
    for (const std::string ending : {"", "\r", "\r\x1Azz", "\x1Azz"}) {
        const std::string path = directory.Write("text", "a\r\n\r\r\xFF\r\nb" + ending);
        for (std::size_t size = 1; size < 14; ++size) {
            std::int32_t mode = KV_FILE_MODE_TEXT;
            kv_file* file = KvFileOpenRead(path.c_str(), 0, nullptr, &mode);
            std::string text;
            char piece[14];
            while (const std::size_t count = KvFileRead(piece, 1, size, file))
                text.append(piece, count);
            EXPECT_EQ(text, "a\n\r\xFF\nb") << size;
            EXPECT_TRUE(KvFileEof(file));
        }
    }
}

TEST_F(Files, LinesAreReadAsFarAsTheyFit)
{
    std::int32_t mode = KV_FILE_MODE_TEXT;
    kv_file* file = KvFileOpenRead(directory.Write("lines", "--ab\r\n\r\ncdefg").c_str(), 0, nullptr, &mode);
    KvFileAdvance(2, file);

    std::vector<std::string> lines;
    while (!KvFileEof(file)) {
        char line[4];
        // Three characters fit beside the terminator, so cdefg takes two calls.
        lines.emplace_back(line, KvFileGetLine(line, sizeof line, file));
    }
    EXPECT_THAT(lines, ElementsAre("ab", "", "cde", "fg"));
    // The fixture sees that ending the library closes the file.
}

TEST_F(Files, EndingTheLibraryClosesFilesEvenWhenTheirClassCouldNotBeRegistered)
{
    const kv_diag_handler* recording = kv_library_state.diag_handler;
    const kv_allocator* counting = kv_library_state.allocator;
    KvEnd();
    // KvEnd forgets both handlers, so they are saved before it and put back before KvBegin starts
    // to allocate.
    KvDiagHandlerSet(recording);
    KvAllocatorSet(counting);
    heap.refuse_after = 22; // The anchor and 21 class nodes; FILE comes next.
    KvBegin();
    EXPECT_THAT(TakeReports(), ElementsAre("Failure: out of memory"));
    ASSERT_EQ(KvResClassFind("FILE"), nullptr);

    kv_file* file = KvFileOpenWrite(directory.Path("kept").c_str(), KV_FILE_MODE_BINARY);
    KvFileWrite("bytes", 1, 5, file);
    KvEnd();
    KvBegin();
    // The test did not close the file itself, so finding the bytes shows that KvEnd did, without
    // the class FILE.
    EXPECT_EQ(Contents(directory.Path("kept")), "bytes");
}

TEST_F(Files, PlainNamesAreSearchedFor)
{
    std::filesystem::create_directories(directory.Path("first/folder"));
    std::filesystem::create_directories(directory.Path("second/sub"));
    directory.Write("first/both", "first");
    directory.Write("second/both", "second");
    directory.Write("second/folder", "file");
    directory.Write("second/sub/deep", "deep");
    // The search must get past an entry of 600 characters and an empty one, and accept directories
    // with or without a final slash.
    const std::string path =
        std::string(600, 'x') + ";;" + directory.Path("first") + ";" + directory.Path("second/");
    setenv("KELVANE_PATH", path.c_str(), 1);

    EXPECT_EQ(Contents("both"), "first");
    // first/folder is a directory, so the search goes on to the file in second.
    EXPECT_EQ(Contents("folder"), "file");
    EXPECT_EQ(Contents("sub/deep"), "absent");
    EXPECT_EQ(Contents("nowhere"), "absent");
    EXPECT_EQ(Contents(directory.Path()), "absent");
}

TEST_F(Files, TheFirstBytesChooseTheMode)
{
    const auto first_digit = [](const std::uint8_t* magic, std::size_t) { return magic[0] - '0'; };
    std::int32_t mode = 0;
    const auto open = [&](const char* bytes) {
        return KvFileOpenRead(directory.Write("file", bytes).c_str(), 2, first_digit, &mode);
    };

    kv_file* file = open("1\r\n");
    EXPECT_EQ(mode, KV_FILE_MODE_TEXT);
    // The two bytes that were examined to choose the mode are read again from the start.
    EXPECT_EQ(KvFileGetChar(file), '1');
    EXPECT_EQ(KvFileGetChar(file), '\n');

    EXPECT_EQ(open("0"), nullptr);
    EXPECT_EQ(open("2x"), nullptr);
    EXPECT_EQ(open("7x"), nullptr);
    // The files that begin with 0 and 2 are refused without a report.
    EXPECT_THAT(TakeReports(), ElementsAre("Failure: KvStdFileOpenRead: invalid open_mode 7"));
}

TEST_F(Files, AFullDiskIsNoticedAtAWriteOrAtTheClose)
{
    // One byte waits in the buffer, so its failure comes out at the close; 100000 bytes overflow
    // the buffer and set error at the write.
    for (const std::size_t size : {1, 100'000}) {
        kv_file* file = KvFileOpenWrite("/dev/full", KV_FILE_MODE_BINARY);
        KvFileWrite(std::string(size, 'x').data(), 1, size, file);
        EXPECT_EQ(file->error, size > 1);
        EXPECT_FALSE(KvFileClose(file));
    }
}

} // namespace
} // namespace kv::test
