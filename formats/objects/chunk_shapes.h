// The few shapes that the body of a chunk has: empty, a record, counted records, a name or a block.
#pragma once

#include "formats/engine/datafile.h"

namespace kv {

void EmptyChunkWrite(kv_datafile& datafile, Chunk id);
void RecordChunkWrite(kv_datafile& datafile, Chunk id, const df_struct_template& layout, const void* record);
void ArrayChunkWrite(kv_datafile& datafile, Chunk id, const df_struct_template& layout, const void* records,
                     std::uint32_t count);
void NameChunkWrite(kv_datafile& datafile, Chunk id, const char* name);
void BlockChunkWrite(kv_datafile& datafile, Chunk id, const df_block& block);

/// The handler of END.
void ChunkEndRead(kv_datafile& datafile, const df_chunk& chunk);

/// Reads into a record that is a resource, and so can own the strings that are read.
void RecordRead(kv_datafile& datafile, const df_struct_template& layout, void* record);

/// Reads a name and looks it up. A name longer than the 255 characters that are kept is cut, and looked up
/// as it was cut. A name whose read failed is not looked up.
template <typename Item>
Item* ReferenceRead(kv_datafile& datafile, Item* (*find)(const char* pattern))
{
    const df_name name = datafile.prims->name_read(datafile);
    return datafile.failed ? nullptr : find(name.data());
}

} // namespace kv
