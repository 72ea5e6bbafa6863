// Files, read and written through the installed filesystem. The standard one searches KELVANE_PATH for
// files to read. In text mode it writes CR LF, drops CR when it reads, and takes Ctrl-Z for the end.
#pragma once

#include <cstddef>
#include <cstdint>

enum : std::int32_t {
    KV_FILE_MODE_BINARY = 0,
    KV_FILE_MODE_TEXT = 1,
    KV_FILE_MODE_REFUSE = 2, ///< Only as the answer of a `kv_identify_fn`.
};

/// Chooses a `KV_FILE_MODE_*` from the first `count` bytes of a file.
using kv_identify_fn = std::int32_t (*)(const std::uint8_t* magic, std::size_t count);

/// The operations behind the `KvFile` functions, on handles of the filesystem's own. Those that return
/// `bool` tell whether they succeeded. The program owns the record.
struct kv_filesystem {
    const char* identifier;
    std::uint32_t (*attributes)();
    void* (*open_read)(const char* name, std::size_t nmagic, kv_identify_fn identify, std::int32_t* mode);
    void* (*open_write)(const char* name, std::int32_t mode);
    bool (*close)(void* handle);
    bool (*eof)(void* handle);
    int (*get_char)(void* handle);
    bool (*put_char)(int character, void* handle);
    std::size_t (*read)(void* buffer, std::size_t size, std::size_t count, void* handle);
    std::size_t (*write)(const void* buffer, std::size_t size, std::size_t count, void* handle);
    std::size_t (*get_line)(char* buffer, std::size_t size, void* handle);
    bool (*put_line)(const char* text, void* handle);
    void (*skip)(std::size_t count, void* handle);
};

enum : std::int32_t { KV_FILE_READING = 0, KV_FILE_WRITING = 1 };

/// An open file. It is a resource under the anchor, and freeing it closes it.
struct kv_file {
    void* raw;              ///< The filesystem's handle.
    std::int32_t direction; ///< `KV_FILE_READING` or `KV_FILE_WRITING`.
    std::int32_t mode;      ///< `KV_FILE_MODE_BINARY` or `KV_FILE_MODE_TEXT`.
    bool error;             ///< Set for good by the first write that fails.
    const char* name;       ///< A copy of the name that it was opened by.
};

/// The buffer that the library's printf-style functions format into. Each use overwrites it.
extern char kv_scratch_string[512];

/// Installs a filesystem, or the standard one for null, and returns the one before it (null if none).
/// May be called before `KvBegin`.
const kv_filesystem* KvFilesystemSet(const kv_filesystem* filesystem);

/// The filesystem's attribute bits, which the library does not interpret.
std::uint32_t KvFileAttributes();

/// Opens a file in the mode `*mode`. When `nmagic` is not 0 the file must have that many bytes (at most
/// 16), from which `identify`, if given, chooses the mode instead and stores it in `*mode`. Null, with no
/// report, when the file does not open or is refused.
kv_file* KvFileOpenRead(const char* name, std::size_t nmagic, kv_identify_fn identify, std::int32_t* mode);

/// Creates or empties a file. Null, with no report, when it does not open.
kv_file* KvFileOpenWrite(const char* name, std::int32_t mode);

/// Closes and frees a file. Returns false when the close or any write before it failed.
bool KvFileClose(kv_file* file);

/// Whether a read has met the end of the file.
bool KvFileEof(kv_file* file);

/// The next byte, or -1 at the end.
int KvFileGetChar(kv_file* file);

/// Writes one byte.
void KvFilePutChar(int character, kv_file* file);

/// Transfer `count` elements of `size` bytes, and return how many were transferred whole.
std::size_t KvFileRead(void* buffer, std::size_t size, std::size_t count, kv_file* file);
std::size_t KvFileWrite(const void* buffer, std::size_t size, std::size_t count, kv_file* file);

/// Reads a line, or its first `size` - 1 characters, and returns the length without the line end. An
/// empty line and the end of the file both give 0.
std::size_t KvFileGetLine(char* buffer, std::size_t size, kv_file* file);

/// Writes a text and a line end.
void KvFilePutLine(const char* text, kv_file* file);

/// Moves `count` bytes forward.
void KvFileAdvance(std::size_t count, kv_file* file);

/// Writes formatted text, cut to 511 characters, and returns its length.
[[gnu::format(printf, 2, 3)]] std::size_t KvFilePrintf(kv_file* file, const char* format, ...);

/// The standard filesystem's `open_read`. A name without ':', '/' or '\' that does not open is tried in
/// each ';'-separated directory of KELVANE_PATH.
void* KvStdFileOpenRead(const char* name, std::size_t nmagic, kv_identify_fn identify, std::int32_t* mode);
