// Streams are always opened as binary and text is translated here, so that a text file has the same
// bytes on every host.
#include "core/runtime/file.h"

#include <kelvane/host.h>
#include <kelvane/library.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr int ctrl_z = 0x1A;
// Does not count the terminating zero, for which the path buffer has one more byte.
constexpr std::size_t max_path = 511;
constexpr std::size_t max_magic = 16;
constexpr std::uint32_t attribute_bits = 0x1F;
// A name that contains one of these is not looked for in the search path, and a directory that
// ends in one is joined without a slash.
constexpr std::string_view path_separators = ":/\\";

/// What a handle points to.
struct Stream {
    std::FILE* file;
    bool text;
    // Stays set once a read has met the character, so later reads give nothing even if the file
    // goes on.
    bool met_ctrl_z;
};

Stream& StreamOf(void* handle)
{
    return *static_cast<Stream*>(handle);
}

/// Takes over `file`, which may be null.
Stream* NewStream(std::FILE* file, std::int32_t mode)
{
    if (!file)
        return nullptr;
    auto* stream = static_cast<Stream*>(KvMemAllocate(sizeof(Stream), KV_RES_FILE));
    // A failed allocation closes the file, so the caller has nothing to clean up either way.
    if (stream)
        *stream = {.file = file, .text = mode == KV_FILE_MODE_TEXT};
    else
        std::fclose(file);
    return stream;
}

// Finding a file

std::FILE* OpenReadable(const char* path)
{
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return nullptr;

    // A directory opens here, and only fails when it is read.
    std::ungetc(std::getc(file), file);
    // The byte was put back, so reading still starts at the first one. An empty file passes: it
    // gives EOF without an error.
    if (std::ferror(file)) {
        std::fclose(file);
        return nullptr;
    }
    // Probing an empty file sets its end-of-file mark, which would otherwise show before the
    // caller has read anything.
    std::clearerr(file);
    return file;
}

std::FILE* OpenInDirectory(std::string_view directory, std::string_view name)
{
    // An empty directory leaves the name alone. "maps" and "a.dat" give "maps/a.dat", and "maps/"
    // gives the same.
    const bool joined = directory.empty() || path_separators.find(directory.back()) != std::string_view::npos;
    const std::string_view separator = joined ? "" : "/";
    // A path that is too long counts as not found, so the search goes on with the next directory.
    if (directory.size() + separator.size() + name.size() > max_path)
        return nullptr;

    // The zeros end the string: at most 511 of the 512 bytes are overwritten.
    char path[max_path + 1] = {};
    char* end = path;
    for (const std::string_view piece : {directory, separator, name})
        end = std::ranges::copy(piece, end).out;
    return OpenReadable(path);
}

std::FILE* Find(const char* name)
{
    if (std::FILE* file = OpenReadable(name))
        return file;

    const char* search_path = KvEnvLookup("KELVANE_PATH");
    if (!search_path || std::string_view(name).find_first_of(path_separators) != std::string_view::npos)
        return nullptr;

    // Takes one entry at a time. With "a;b" the first round tries "a" and removes two characters;
    // the second tries "b", and the minimum keeps it from removing more than the one that is left.
    for (std::string_view rest = search_path; !rest.empty();) {
        const std::string_view directory = rest.substr(0, rest.find(';'));
        if (std::FILE* file = OpenInDirectory(directory, name))
            return file;
        rest.remove_prefix(std::min(directory.size() + 1, rest.size()));
    }
    return nullptr;
}

/// Lets `identify` choose the mode from the first bytes, and goes back to the start of the file.
/// Returns false when the file does not have them.
bool Identify(std::FILE* file, std::size_t nmagic, kv_identify_fn identify, std::int32_t& mode)
{
    // Without bytes to look at, `identify` is not called and the mode stays as the caller set it.
    if (nmagic == 0)
        return true;

    std::uint8_t magic[max_magic];
    // A file shorter than `nmagic` is turned down, even when there is no `identify` to look at the
    // bytes.
    if (nmagic > max_magic || std::fread(magic, 1, nmagic, file) != nmagic ||
        std::fseek(file, 0, SEEK_SET) != 0)
        return false;
    if (identify)
        mode = identify(magic, nmagic);
    return true;
}

// The operations

std::uint32_t StdFileAttributes()
{
    return attribute_bits;
}

void* StdFileOpenWrite(const char* name, std::int32_t mode)
{
    return NewStream(std::fopen(name, "wb"), mode);
}

bool StdFileClose(void* handle)
{
    // Closing writes out what is still buffered, so a failed write may only show here. The handle
    // is freed in either case.
    const bool closed = std::fclose(StreamOf(handle).file) == 0;
    KvMemFree(handle);
    return closed;
}

bool StdFileEof(void* handle)
{
    // Nothing more can be read after an error either, and a caller that waits for the end must not spin.
    const Stream& stream = StreamOf(handle);
    return stream.met_ctrl_z || std::feof(stream.file) || std::ferror(stream.file);
}

int StdFileGetChar(void* handle)
{
    Stream& stream = StreamOf(handle);
    if (stream.met_ctrl_z)
        return EOF;

    int character = std::getc(stream.file);
    if (!stream.text)
        return character;

    // The character after a carriage return takes its place, whatever it is. CR LF reads as a
    // single '\n', and a CR at the very end reads as EOF.
    if (character == '\r')
        character = std::getc(stream.file);
    stream.met_ctrl_z = character == ctrl_z;
    return stream.met_ctrl_z ? EOF : character;
}

bool StdFilePutChar(int character, void* handle)
{
    const Stream& stream = StreamOf(handle);
    if (stream.text && character == '\n' && std::putc('\r', stream.file) == EOF)
        return false;
    return std::putc(character, stream.file) != EOF;
}

/// Gives what as many calls of `StdFileGetChar` would, but reads in bulk and translates in place.
std::size_t ReadText(char* buffer, std::size_t size, Stream& stream)
{
    std::size_t length = 0;
    // Dropping carriage returns leaves room, so one read may not fill the buffer. With size 4 and
    // "a\r\nbc", the first round keeps three characters and the second fetches the 'c'.
    while (length < size && !stream.met_ctrl_z) {
        // Unsigned, so that the byte 0xFF becomes 255 and is not mistaken for EOF.
        const auto* next = reinterpret_cast<const unsigned char*>(buffer + length);
        const auto* const end = next + std::fread(buffer + length, 1, size - length, stream.file);
        if (next == end)
            break;
        while (next != end) {
            int character = *next++;
            // When the chunk ends between CR and LF, the second half is still in the stream and is
            // fetched from there.
            if (character == '\r')
                character = next != end ? *next++ : std::getc(stream.file);
            if (character == ctrl_z || character == EOF) {
                // EOF can only come from the `getc` above and leaves the flag clear. After Ctrl-Z
                // the rest of the chunk is already gone from the stream, and the buffer beyond
                // `length` holds untranslated bytes.
                stream.met_ctrl_z = character == ctrl_z;
                return length;
            }
            // Cannot overwrite unread input, as each character stored has used up at least one
            // byte of the chunk.
            buffer[length++] = static_cast<char>(character);
        }
    }
    return length;
}

/// Returns how many characters of `text` were written.
std::size_t WriteText(std::string_view text, Stream& stream)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const std::size_t line_end = std::min(text.find('\n', written), text.size());
        written += std::fwrite(text.data() + written, 1, line_end - written, stream.file);
        // Stops on a short write, at the end of the text, or when the line break fails, which is
        // then not counted. "a\nb" returns 3, although four bytes reach the file.
        if (written < line_end || written == text.size() || !StdFilePutChar('\n', &stream))
            break;
        ++written;
    }
    return written;
}

std::size_t StdFileRead(void* buffer, std::size_t size, std::size_t count, void* handle)
{
    if (size == 0 || count == 0)
        return 0;
    if (!StreamOf(handle).text)
        return std::fread(buffer, size, count, StreamOf(handle).file);
    // Only whole elements count: ten characters with a size of 4 give 2, though the last two are
    // in the buffer as well. The check above keeps the divisor from being zero.
    return ReadText(static_cast<char*>(buffer), size * count, StreamOf(handle)) / size;
}

std::size_t StdFileWrite(const void* buffer, std::size_t size, std::size_t count, void* handle)
{
    if (size == 0 || count == 0)
        return 0;
    if (!StreamOf(handle).text)
        return std::fwrite(buffer, size, count, StreamOf(handle).file);
    return WriteText({static_cast<const char*>(buffer), size * count}, StreamOf(handle)) / size;
}

std::size_t StdFileGetLine(char* buffer, std::size_t size, void* handle)
{
    if (size == 0)
        return 0;

    std::size_t length = 0;
    // One byte is kept for the terminating zero. The rest of a longer line is left for the next
    // call.
    while (length < size - 1) {
        const int character = StdFileGetChar(handle);
        // The line break is consumed but not stored. An empty line and the end of the file both
        // return 0, and `StdFileEof` tells them apart.
        if (character == EOF || character == '\n')
            break;
        buffer[length++] = static_cast<char>(character);
    }
    buffer[length] = '\0';
    return length;
}

bool StdFilePutLine(const char* text, void* handle)
{
    const std::size_t length = std::strlen(text);
    return StdFileWrite(text, 1, length, handle) == length && StdFilePutChar('\n', handle);
}

void StdFileAdvance(std::size_t count, void* handle)
{
    // Counts bytes of the file and not translated characters, so CR LF in a text stream counts as
    // two.
    std::fseek(StreamOf(handle).file, static_cast<long>(std::min<std::size_t>(count, LONG_MAX)), SEEK_CUR);
}

} // namespace

void* KvStdFileOpenRead(const char* name, std::size_t nmagic, kv_identify_fn identify, std::int32_t* mode)
{
    std::FILE* file = Find(name);
    if (!file)
        return nullptr;

    std::int32_t default_mode = KV_FILE_MODE_BINARY;
    // The mode goes both ways: the caller's value is the default, and `identify` may replace it.
    // With a null `mode` the default is binary.
    std::int32_t& open_mode = mode ? *mode : default_mode;
    const bool identified = Identify(file, nmagic, identify, open_mode);
    if (identified && (open_mode == KV_FILE_MODE_BINARY || open_mode == KV_FILE_MODE_TEXT))
        return NewStream(file, open_mode);

    std::fclose(file);
    // A refusal by `identify` and a file that is too short return null without a message; only an
    // unknown mode is reported.
    if (identified && open_mode != KV_FILE_MODE_REFUSE)
        KvFailure("KvStdFileOpenRead: invalid open_mode %d", open_mode);
    return nullptr;
}

const kv_filesystem kv::standard_filesystem{
    .identifier = "Standard IO",
    .attributes = StdFileAttributes,
    .open_read = KvStdFileOpenRead,
    .open_write = StdFileOpenWrite,
    .close = StdFileClose,
    .eof = StdFileEof,
    .get_char = StdFileGetChar,
    .put_char = StdFilePutChar,
    .read = StdFileRead,
    .write = StdFileWrite,
    .get_line = StdFileGetLine,
    .put_line = StdFilePutLine,
    .skip = StdFileAdvance,
};
