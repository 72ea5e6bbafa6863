/*
 * Opens, walks and closes datafiles without knowing their form. Opening picks a table of
 * primitives by form and direction, and everything after that goes through the table. The chunk
 * loop reads a header, finds its handler and lets it read the body. Errors are not passed up call
 * by call: the first one sets `failed`, which stops the loops that read and makes the close return
 * false.
 */
#include "formats/engine/datafile.h"

#include <kelvane/datafile.h>
#include <kelvane/diagnostics.h>
#include <kelvane/library.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

std::int32_t DfWriteModeSet(std::int32_t form)
{
    return std::exchange(kv_library_state.datafile_write_mode, form);
}

namespace kv {
namespace {

// The start of the FILE_INFO header in each form.
constexpr std::size_t magic_size = 8;
// The length is given because the bytes contain NULs, at the first of which a plain literal would
// end.
constexpr std::string_view binary_magic("\0\0\0\x12\0\0\0\x08", magic_size);
constexpr std::string_view text_magic = "*FILE_IN";

constexpr df_file_primitives null_primitives{.identifier = "NULL"};

const df_file_primitives& PrimitivesOf(std::int32_t form, bool write)
{
    switch (form) {
    case DF_FORM_BINARY:
        return write ? write_binary_primitives : read_binary_primitives;
    case DF_FORM_TEXT:
        return write ? write_text_primitives : read_text_primitives;
    default:
        return null_primitives;
    }
}

/// A datafile that has all of its memory but no file yet, or null after a failure.
kv_datafile* NewDatafile()
{
    auto* datafile = Allocate<kv_datafile>(KV_RES_DATAFILE);
    if (!datafile)
        return nullptr;
    datafile->res = datafile;
    if (!DfBufferGrow(*datafile)) {
        KvResourceFree(datafile);
        return nullptr;
    }
    // The bottom entry marks where `DfClose` stops dropping what handlers left behind.
    DfStackPush(*datafile, DF_TYPE_DATAFILE, datafile);
    return datafile;
}

} // namespace

void DfFail(kv_datafile& datafile, const char* format, ...)
{
    // The flag is set and tested in one step, so that only the first failure gets as far as a
    // message.
    if (std::exchange(datafile.failed, true))
        return;
    char message[128];
    std::va_list values;
    va_start(values, format);
    std::vsnprintf(message, sizeof message, format, values);
    va_end(values);
    // The finished text goes through "%s", since it may quote a name from the file that has
    // percent signs in it.
    KvFailure("%s", message);
}

void DfReportInvalidPrimitive(kv_datafile& datafile)
{
    if (!std::exchange(datafile.failed, true))
        KvFatal("datafile", __LINE__, "Invald file primitive call");
}

std::int32_t DfIdentifyKind(const std::uint8_t* magic, std::size_t count)
{
    // With fewer than eight bytes neither magic can match, and the form is unknown.
    const std::string_view start(reinterpret_cast<const char*>(magic), count);
    if (start.starts_with(text_magic))
        return DF_FORM_TEXT;
    return start.starts_with(binary_magic) ? DF_FORM_BINARY : DF_FORM_UNKNOWN;
}

kv_datafile* DfOpen(const char* name, bool write)
{
    kv_datafile* datafile = NewDatafile();
    if (!datafile)
        return nullptr;

    // When writing, this is the form to write. When reading, `KvFileOpenRead` receives its address
    // to store the form that it identified.
    std::int32_t form = kv_library_state.datafile_write_mode;
    datafile->file =
        write ? KvFileOpenWrite(name, form) : KvFileOpenRead(name, magic_size, DfIdentifyKind, &form);
    if (!datafile->file) {
        KvResourceFree(datafile);
        return nullptr;
    }
    datafile->prims = &PrimitivesOf(form, write);
    return datafile;
}

kv_datafile* DfOpenRehearsal()
{
    kv_datafile* datafile = NewDatafile();
    if (datafile)
        datafile->prims = &PrimitivesOf(kv_library_state.datafile_write_mode, /*write=*/true);
    return datafile;
}

bool DfClose(kv_datafile* datafile)
{
    // Objects remain here after a load that broke off. The datafile's own entry stays, because
    // dropping it would free the datafile while it is still needed below.
    while (DfStackTopType(*datafile) != DF_TYPE_DATAFILE)
        DfStackDrop(*datafile);

    bool succeeded = !datafile->failed;
    if (datafile->file) {
        if (datafile->file->direction == KV_FILE_WRITING)
            DfFlush(*datafile);
        // The close comes first in the condition, so that the file is closed even after an earlier
        // failure.
        succeeded = KvFileClose(datafile->file) && succeeded;
    }
    KvResourceFree(datafile);
    return succeeded;
}

bool DfChunksInterpret(kv_datafile& datafile, df_chunks_table table)
{
    datafile.object_ended = false;
    while (!datafile.object_ended && !datafile.failed) {
        std::optional<df_chunk> chunk = datafile.prims->chunk_read(datafile);
        if (!chunk)
            return false;

        const auto handler = std::find_if(
            table.begin(), table.end(), [&](const df_chunk_handler& entry) { return entry.id == chunk->id; });
        if (handler == table.end()) {
            // Only here does the length from the header decide how far to read on.
            datafile.prims->skip(datafile, chunk->length);
            continue;
        }
        // The count is taken from the body before the handler runs, so the handler must not read
        // it again.
        if (handler->wants_count)
            chunk->count = datafile.prims->count_read(datafile);
        // Reading the count can itself fail, and a handler must not act on a count that was never
        // read.
        if (!datafile.failed)
            handler->read(datafile, *chunk);
    }
    return !datafile.failed;
}

void DfStructArrayWrite(kv_datafile& datafile, const df_struct_template& layout, const void* records,
                        std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        datafile.prims->struct_write(datafile, layout,
                                     static_cast<const std::byte*>(records) + i * layout.stride);
}

void DfStructArrayRead(kv_datafile& datafile, const df_struct_template& layout, void* records,
                       std::size_t count)
{
    // Stops at the first failure and leaves the remaining records as they were. With a stride of
    // 12, the third record starts at byte 24.
    for (std::size_t i = 0; i < count && !datafile.failed; ++i)
        datafile.prims->struct_read(datafile, layout, static_cast<std::byte*>(records) + i * layout.stride);
}

} // namespace kv
