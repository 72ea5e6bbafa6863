/*
 * Stands in for the disk and the error handler while files are fuzzed. Files are strings in a map,
 * and a handle is the address of an entry in open_files, which OpenRead and OpenWrite add and
 * Close removes. Reports only raise a counter, so the library carries on after a failure and the
 * target can ask how many there were. This state is global: the constructor of FuzzedLibrary
 * installs the hooks before the library begins, and the destructor empties the files for the next
 * input.
 */
#include "tests/fuzz/file_fuzzing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <map>
#include <utility>

namespace kv::fuzz {
namespace {

struct OpenFile {
    std::string* bytes;
    std::size_t position = 0;
};

// OpenFile points at these strings, and a map keeps its elements in place when others are added.
// The list does the same for the handles.
std::map<std::string, std::string> files;
std::list<OpenFile> open_files;
int failures;

OpenFile& FileOf(void* handle)
{
    return *static_cast<OpenFile*>(handle);
}

void* OpenRead(const char* name, std::size_t nmagic, kv_identify_fn identify, std::int32_t* mode)
{
    std::string& bytes = files[name];
    // A file shorter than the bytes needed to identify it does not open. Without an identify
    // function the caller's mode stays as it is.
    if (bytes.size() < nmagic)
        return nullptr;
    if (identify)
        *mode = identify(reinterpret_cast<const std::uint8_t*>(bytes.data()), nmagic);
    return *mode == KV_FILE_MODE_REFUSE ? nullptr : &open_files.emplace_back(OpenFile{&bytes});
}

void* OpenWrite(const char* name, std::int32_t)
{
    return &open_files.emplace_back(OpenFile{&(files[name] = "")});
}

bool Close(void* handle)
{
    // Looks the handle up by address, so a second close finds nothing and ends the program.
    const std::size_t closed = open_files.remove_if([&](const OpenFile& file) { return &file == handle; });
    Require(closed == 1, "a file is closed once");
    return true;
}

void Skip(std::size_t count, void* handle)
{
    OpenFile& file = FileOf(handle);
    // Stops at the end of the file. Read relies on this, as copy throws when the position is
    // beyond the size.
    file.position = std::min(file.position + count, file.bytes->size());
}

std::size_t Read(void* buffer, std::size_t size, std::size_t count, void* handle)
{
    OpenFile& file = FileOf(handle);
    const std::size_t read = file.bytes->copy(static_cast<char*>(buffer), size * count, file.position);
    file.position += read;
    // Counts whole items only, though a partial one is consumed too: with 10 bytes left, a read of
    // three items of 4 takes all 10 and returns 2.
    return read / size;
}

int GetChar(void* handle)
{
    std::uint8_t byte = 0;
    return Read(&byte, 1, 1, handle) == 1 ? byte : -1;
}

std::size_t Write(const void* buffer, std::size_t size, std::size_t count, void* handle)
{
    FileOf(handle).bytes->append(static_cast<const char*>(buffer), size * count);
    return count;
}

/// It has only the operations that loads and saves use, and does not translate text.
constexpr kv_filesystem memory_filesystem{
    .identifier = "Memory",
    .open_read = OpenRead,
    .open_write = OpenWrite,
    .close = Close,
    .get_char = GetChar,
    .read = Read,
    .write = Write,
    .skip = Skip,
};

std::int32_t CountFailure(const char*)
{
    return ++failures;
}

constexpr kv_diag_handler counting_handler{"Counting", CountFailure, CountFailure};

kv_pixelmap* NamedPixelmap(const char* name)
{
    kv_pixelmap* pixelmap = KvPixelmapCreate(KV_PMT_INDEX_8, 4, 4, nullptr, 0);
    // Keeps the pointer and not a copy, so the name must outlive the pixelmap, as the literals
    // below do.
    pixelmap->identifier = name;
    return pixelmap;
}

} // namespace

void Require(bool kept, const char* promise)
{
    if (kept)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

FuzzedLibrary::FuzzedLibrary()
{
    failures = 0;
    KvDiagHandlerSet(&counting_handler);
    KvFilesystemSet(&memory_filesystem);
    KvBegin();
    RegisterNamedItems();
}

FuzzedLibrary::~FuzzedLibrary()
{
    Require(open_files.empty(), "no file stays open");
    KvEnd();
    files.clear();
}

std::string& FuzzedLibrary::File(const std::string& name)
{
    return files[name];
}

int FuzzedLibrary::TakeFailures()
{
    return std::exchange(failures, 0);
}

std::size_t FuzzedLibrary::MemoryInUse()
{
    Require(!kv_library_state.scratch_in_use, "the scratch block is released");
    // The scratch block may or may not exist at a given moment, so it is dropped to make two
    // measurements comparable.
    KvScratchDiscard();
    return KvResourceTotalSize(kv_library_state.anchor);
}

void RegisterNamedItems()
{
    KvMapAdd(NamedPixelmap("map"));
    KvTableAdd(NamedPixelmap("table"));
    KvMaterialAdd(KvMaterialAllocate("a"));
    KvMaterialAdd(KvMaterialAllocate("b"));

    kv_model* model = KvModelAllocate("model", 3, 1);
    model->vertices[1].p[0] = model->vertices[2].p[1] = KV_ONE;
    model->faces[0] = {.vertices = {0, 1, 2}, .smoothing = 1};
    KvModelAdd(model);
}

} // namespace kv::fuzz
