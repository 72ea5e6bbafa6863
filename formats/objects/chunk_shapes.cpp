/*
 * Writes a chunk as a header and then its body, and holds two reading helpers for the object
 * kinds. The header carries the length, so the size is asked of `datafile.prims` before the body
 * is written, and the size and write functions there must agree. Their unit is that of the form in
 * use, such as lines for text.
 */
#include "formats/objects/chunk_shapes.h"

namespace kv {

void EmptyChunkWrite(kv_datafile& datafile, Chunk id)
{
    datafile.prims->chunk_write(datafile, id, 0);
}

void RecordChunkWrite(kv_datafile& datafile, Chunk id, const df_struct_template& layout, const void* record)
{
    const df_file_primitives& prims = *datafile.prims;
    prims.chunk_write(datafile, id, prims.struct_size(datafile, layout, record));
    prims.struct_write(datafile, layout, record);
}

void ArrayChunkWrite(kv_datafile& datafile, Chunk id, const df_struct_template& layout, const void* records,
                     std::uint32_t count)
{
    const df_file_primitives& prims = *datafile.prims;
    // The record is passed as null because all the records count as equally long. In text, three
    // records of two plain members take 1 + 3 * 3 = 10 lines.
    prims.chunk_write(datafile, id,
                      prims.count_size(datafile) + count * prims.struct_size(datafile, layout, nullptr));
    prims.count_write(datafile, count);
    // A rehearsal gets the header and the count, and the length already covers the records that it
    // skips.
    if (!DfIsRehearsal(datafile))
        DfStructArrayWrite(datafile, layout, records, count);
}

void NameChunkWrite(kv_datafile& datafile, Chunk id, const char* name)
{
    const df_file_primitives& prims = *datafile.prims;
    prims.chunk_write(datafile, id, prims.name_size(datafile, name));
    prims.name_write(datafile, name);
}

void BlockChunkWrite(kv_datafile& datafile, Chunk id, const df_block& block)
{
    const df_file_primitives& prims = *datafile.prims;
    prims.chunk_write(datafile, id, prims.block_size(datafile, block));
    if (!DfIsRehearsal(datafile))
        prims.block_write(datafile, block);
}

void ChunkEndRead(kv_datafile& datafile, const df_chunk&)
{
    datafile.object_ended = true;
}

void RecordRead(kv_datafile& datafile, const df_struct_template& layout, void* record)
{
    // Strings that are read now belong to the record. Ownership then returns to the datafile, even
    // after a failure, so that later strings are not tied to this record.
    datafile.res = record;
    datafile.prims->struct_read(datafile, layout, record);
    datafile.res = &datafile;
}

} // namespace kv
