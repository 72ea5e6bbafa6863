// An open datafile, the table of primitives through which its form is read or written, and the loop over
// its chunks. All state belongs to the open file, because a find hook may load another in mid-load.
#pragma once

#include "core/runtime/allocate.h"
#include "formats/engine/buffering.h"
#include "formats/engine/chunk_ids.h"
#include "formats/engine/members.h"
#include "formats/engine/object_stack.h"

#include <kelvane/file.h>

#include <optional>
#include <span>

namespace kv {

struct df_file_primitives;

struct kv_datafile {
    kv_file* file; ///< Null in a rehearsal.
    const df_file_primitives* prims;
    void* res;         ///< The parent of the strings and blocks that are read: a record, or the datafile.
    bool failed;       ///< Set for good by the first failure. Nothing more is read, and nothing reported.
    bool object_ended; ///< Set by a handler to stop `DfChunksInterpret`.
    df_buffer buffer;
    df_stack stack;
};

/// The header of a chunk.
struct df_chunk {
    Chunk id;
    std::uint32_t length; ///< Of the body.
    std::uint32_t count;  ///< The count that begins the body, for a handler that wants it.
};

/// Rows of elements in memory, to be stored one after another.
struct df_block {
    const void* data;
    std::uint32_t per_row;
    std::ptrdiff_t stride; ///< In bytes.
    std::uint32_t rows;
    std::uint32_t size; ///< Of an element, in bytes.

    std::uint32_t Count() const { return per_row * rows; }
    std::uint32_t Bytes() const { return Count() * size; }
};

/// Reports the datafile's first failure, and no later one.
[[gnu::format(printf, 2, 3)]] void DfFail(kv_datafile& datafile, const char* format, ...);

/// Passes on what an allocation gave. Null, which the allocator has reported, fails the datafile.
template <typename Block>
Block* DfChecked(kv_datafile& datafile, Block* block)
{
    if (!block)
        datafile.failed = true;
    return block;
}

/// `count` zeroed records under the datafile, so that they go with it unless they are reparented. Null
/// after any failure.
template <typename Record>
Record* DfAllocate(kv_datafile& datafile, std::size_t count, std::uint8_t res_class)
{
    return datafile.failed ? nullptr
                           : DfChecked(datafile, AllocateArray<Record>(&datafile, count, res_class));
}

void DfReportInvalidPrimitive(kv_datafile& datafile);

/// Fills the slots that a table does not serve.
template <typename Result, typename... Arguments>
Result DfPrimitiveInvalid(kv_datafile& datafile, Arguments...)
{
    DfReportInvalidPrimitive(datafile);
    return Result();
}

/// One form, in one direction. Lengths and sizes are in bytes in the binary form, and in lines in the text
/// form.
struct df_file_primitives {
    const char* identifier;

    void (*skip)(kv_datafile&, std::uint32_t length) = DfPrimitiveInvalid;

    void (*chunk_write)(kv_datafile&, Chunk id, std::uint32_t length) = DfPrimitiveInvalid;
    /// Nothing at the end of the file.
    std::optional<df_chunk> (*chunk_read)(kv_datafile&) = DfPrimitiveInvalid;

    void (*count_write)(kv_datafile&, std::uint32_t count) = DfPrimitiveInvalid;
    std::uint32_t (*count_read)(kv_datafile&) = DfPrimitiveInvalid;
    std::uint32_t (*count_size)(kv_datafile&) = DfPrimitiveInvalid;

    void (*struct_write)(kv_datafile&, const df_struct_template&, const void* record) = DfPrimitiveInvalid;
    void (*struct_read)(kv_datafile&, const df_struct_template&, void* record) = DfPrimitiveInvalid;
    /// A null record counts as one without strings.
    std::uint32_t (*struct_size)(kv_datafile&, const df_struct_template&,
                                 const void* record) = DfPrimitiveInvalid;

    void (*block_write)(kv_datafile&, const df_block&) = DfPrimitiveInvalid;
    /// Reads into `buffer`, which has room for `count` elements, or for null into a new resource under
    /// `res`. Stores how many there were in `count`. Null after a failure.
    void* (*block_read)(kv_datafile&, void* buffer, std::uint32_t& count, std::uint32_t size,
                        std::uint8_t res_class) = DfPrimitiveInvalid;
    std::uint32_t (*block_size)(kv_datafile&, const df_block&) = DfPrimitiveInvalid;

    void (*name_write)(kv_datafile&, const char* name) = DfPrimitiveInvalid;
    df_name (*name_read)(kv_datafile&) = DfPrimitiveInvalid;
    std::uint32_t (*name_size)(kv_datafile&, const char* name) = DfPrimitiveInvalid;
};

extern const df_file_primitives read_binary_primitives;
extern const df_file_primitives write_binary_primitives;
extern const df_file_primitives read_text_primitives;
extern const df_file_primitives write_text_primitives;

/// The `DF_FORM_*` of a file that begins with these eight bytes.
std::int32_t DfIdentifyKind(const std::uint8_t* magic, std::size_t count);

/// Opens a file for reading in the form that it has, or for writing in the chosen form. Null, with no
/// report, when it does not open or is no datafile.
kv_datafile* DfOpen(const char* name, bool write);

/// A datafile that is written as any other but goes nowhere. It shows whether a save would fail before the
/// real file is emptied.
kv_datafile* DfOpenRehearsal();

/// A rehearsal may leave out arrays and blocks, whose plain numbers cannot be refused.
inline bool DfIsRehearsal(const kv_datafile& datafile)
{
    return datafile.file == nullptr;
}

/// Frees what is left on the stack, closes the file and frees the datafile. Returns whether all went well.
bool DfClose(kv_datafile* datafile);

struct df_chunk_handler {
    Chunk id;
    void (*read)(kv_datafile&, const df_chunk&);
    bool wants_count = false;
};

using df_chunks_table = std::span<const df_chunk_handler>;

/// Hands each chunk to its handler, which reads the body by content and not by length, and passes over
/// the chunks that have none. Returns true at the end of an object, and false at the end of the file or
/// after a failure.
bool DfChunksInterpret(kv_datafile& datafile, df_chunks_table table);

/// For records of plain numbers that lie `layout.stride` apart.
void DfStructArrayWrite(kv_datafile& datafile, const df_struct_template& layout, const void* records,
                        std::size_t count);
void DfStructArrayRead(kv_datafile& datafile, const df_struct_template& layout, void* records,
                       std::size_t count);

} // namespace kv
