// The bytes of a datafile, which pass through a buffer so that a member costs no call to the filesystem.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace kv {

struct kv_datafile;

/// `bytes` from `start` up to `end` have been read but not taken, or put but not written.
struct df_buffer {
    char* bytes; ///< One more than `capacity`, for the NUL after a last line.
    std::size_t capacity;
    std::size_t start;
    std::size_t end;
    bool file_ended;
};

/// The capacity, until a longer line needs more.
inline constexpr std::size_t buffer_size = 16384;

/// Gives the buffer its first capacity, or doubles it. False after a failure.
bool DfBufferGrow(kv_datafile& datafile);

/// Whether nothing is left to read.
bool DfAtEnd(kv_datafile& datafile);

/// The next `count` bytes, which last until more are taken. Null when the file has fewer, or has failed.
const char* DfTake(kv_datafile& datafile, std::size_t count);

/// Passes over `count` bytes. False when the file has fewer.
bool DfPass(kv_datafile& datafile, std::size_t count);

struct df_run {
    std::span<char> text; ///< Followed by a NUL. It lasts until more is taken, and may be written to.
    bool delimited;       ///< False when the file ended first, or has failed.
};

/// Takes all up to the next `delimiter`, however far that is, and the delimiter itself.
df_run DfTakeUntil(kv_datafile& datafile, char delimiter);

/// Writes bytes. A failed write shows when the file is closed.
void DfPut(kv_datafile& datafile, std::string_view bytes);

void DfFlush(kv_datafile& datafile);

} // namespace kv
