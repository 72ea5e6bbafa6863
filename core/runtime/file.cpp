/*
 * Forwards file calls to the installed filesystem and wraps each raw handle that it opens in a
 * kv_file record. The record is a resource under the anchor, so ending the library closes files
 * that are still open. Failures while writing or closing gather in the record's error flag, and
 * KvFileClose reports them at the end.
 */
#include "core/runtime/file.h"

#include "core/runtime/allocate.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

char kv_scratch_string[512] = "SCRATCH";

namespace {

const kv_filesystem& Filesystem()
{
    return kv_library_state.filesystem ? *kv_library_state.filesystem : kv::standard_filesystem;
}

/// The record of a handle that has just been opened. The name is kept directly behind it.
kv_file* Adopt(void* raw, const char* name, std::int32_t direction, std::int32_t mode)
{
    if (!raw)
        return nullptr;

    const std::size_t name_size = std::strlen(name) + 1;
    auto* file = static_cast<kv_file*>(
        KvResourceAllocate(kv_library_state.anchor, sizeof(kv_file) + name_size, KV_RES_FILE));
    if (!file) {
        // The caller will never see the raw handle, so it has to be closed here.
        Filesystem().close(raw);
        return nullptr;
    }

    // One allocation holds both, so the name goes when the record is freed.
    auto* name_copy = reinterpret_cast<char*>(file + 1);
    std::memcpy(name_copy, name, name_size);
    *file = {.raw = raw, .direction = direction, .mode = mode, .name = name_copy};
    return file;
}

void Close(kv_file& file)
{
    // The exchange clears raw, so a second close does nothing. The error flag is only added to, so
    // an earlier failed write is not forgotten.
    if (file.raw)
        file.error |= !Filesystem().close(std::exchange(file.raw, nullptr));
}

} // namespace

void kv::FileResourceClose(void* block, std::uint8_t /*res_class*/, std::uint32_t /*units*/)
{
    Close(*static_cast<kv_file*>(block));
}

const kv_filesystem* KvFilesystemSet(const kv_filesystem* filesystem)
{
    return std::exchange(kv_library_state.filesystem, filesystem ? filesystem : &kv::standard_filesystem);
}

std::uint32_t KvFileAttributes()
{
    return Filesystem().attributes();
}

kv_file* KvFileOpenRead(const char* name, std::size_t nmagic, kv_identify_fn identify, std::int32_t* mode)
{
    // A statement of its own, because the filesystem may store a mode through the pointer, and the
    // next line must read it afterwards.
    void* raw = Filesystem().open_read(name, nmagic, identify, mode);
    return Adopt(raw, name, KV_FILE_READING, mode ? *mode : KV_FILE_MODE_BINARY);
}

kv_file* KvFileOpenWrite(const char* name, std::int32_t mode)
{
    return Adopt(Filesystem().open_write(name, mode), name, KV_FILE_WRITING, mode);
}

bool KvFileClose(kv_file* file)
{
    Close(*file);
    // The flag is read before the record goes. Freeing runs FileResourceClose, which finds raw
    // already null.
    const bool succeeded = !file->error;
    KvResourceFree(file);
    return succeeded;
}

bool KvFileEof(kv_file* file)
{
    return Filesystem().eof(file->raw);
}

int KvFileGetChar(kv_file* file)
{
    return Filesystem().get_char(file->raw);
}

void KvFilePutChar(int character, kv_file* file)
{
    file->error |= !Filesystem().put_char(character, file->raw);
}

std::size_t KvFileRead(void* buffer, std::size_t size, std::size_t count, kv_file* file)
{
    return Filesystem().read(buffer, size, count, file->raw);
}

std::size_t KvFileWrite(const void* buffer, std::size_t size, std::size_t count, kv_file* file)
{
    const std::size_t written = Filesystem().write(buffer, size, count, file->raw);
    // Items of size 0 write nothing, so a short count is no failure then.
    file->error |= size != 0 && written != count;
    return written;
}

std::size_t KvFileGetLine(char* buffer, std::size_t size, kv_file* file)
{
    return Filesystem().get_line(buffer, size, file->raw);
}

void KvFilePutLine(const char* text, kv_file* file)
{
    file->error |= !Filesystem().put_line(text, file->raw);
}

void KvFileAdvance(std::size_t count, kv_file* file)
{
    Filesystem().skip(count, file->raw);
}

std::size_t KvFilePrintf(kv_file* file, const char* format, ...)
{
    std::va_list values;
    va_start(values, format);
    const int wanted = std::vsnprintf(kv_scratch_string, sizeof kv_scratch_string, format, values);
    va_end(values);

    // vsnprintf returns the length that it wanted: 600 is cut to the 511 characters that fit, and
    // a negative result becomes 0.
    const std::size_t length = std::clamp<int>(wanted, 0, sizeof kv_scratch_string - 1);
    KvFileWrite(kv_scratch_string, 1, length, file);
    return length;
}
