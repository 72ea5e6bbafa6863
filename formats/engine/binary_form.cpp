// The binary form: numbers are big-endian, fractional fixed point is stored as IEEE singles, and strings end
// in a NUL.
#include "formats/engine/blocks.h"
#include "formats/engine/datafile.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace kv {
namespace {

constexpr std::uint32_t word_size = 4;

/// The other numbers are stored as the bytes of their fields, reversed.
bool IsStoredAsSingles(const df_member_type& type)
{
    return type.holds == Holds::Scalar || type.holds == Holds::Fraction || type.holds == Holds::Ufraction;
}

// Sizes.

std::uint32_t DfSizeFourBytes(kv_datafile&)
{
    return word_size;
}

std::uint32_t DfNameSizeBinary(kv_datafile&, const char* name)
{
    // The closing NUL counts, so "abc" takes 4 bytes. A null name is stored as an empty string,
    // which takes 1.
    return name ? std::strlen(name) + 1 : 1;
}

// Adds up the bytes that DfStructWriteBinary puts out for the same record, so the two must change
// together. Without a record, which may also be the case for nested structures, each string counts
// as empty and gives the least size.
std::uint32_t DfStructSizeBinary(kv_datafile& datafile, const df_struct_template& layout, const void* record)
{
    std::uint32_t size = 0;
    for (const df_member& member : layout.members) {
        const std::byte* field = record ? FieldOf(record, member) : nullptr;
        if (member.type.holds == Holds::Struct)
            size += DfStructSizeBinary(datafile, *member.nested, field);
        else if (member.type.holds == Holds::String)
            size += DfNameSizeBinary(datafile, field ? LoadField<const char*>(field) : nullptr);
        else
            size += IsStoredAsSingles(member.type) ? member.type.components * word_size : member.type.size;
    }
    return size;
}

std::uint32_t DfBlockSizeBinary(kv_datafile&, const df_block& block)
{
    // The two words are the count and the element size that DfBlockWriteBinary puts before the
    // elements, so 80 bytes of elements take 88.
    return 2 * word_size + block.Bytes();
}

// Writing.

void WriteReversed(kv_datafile& datafile, const void* number, std::size_t size)
{
    // Reversal gives big-endian order because the numbers lie little-endian in memory. `size` may
    // be 8 at most, the length of this array.
    std::array<char, sizeof(double)> bytes{};
    std::reverse_copy(static_cast<const char*>(number), static_cast<const char*>(number) + size,
                      bytes.begin());
    DfPut(datafile, {bytes.data(), size});
}

void DfCountWriteBinary(kv_datafile& datafile, std::uint32_t count)
{
    WriteReversed(datafile, &count, sizeof count);
}

void DfChunkWriteBinary(kv_datafile& datafile, Chunk id, std::uint32_t length)
{
    WriteReversed(datafile, &id, sizeof id);
    WriteReversed(datafile, &length, sizeof length);
}

void DfNameWriteBinary(kv_datafile& datafile, const char* name)
{
    // The length includes the NUL, which the view therefore carries into the file as the end mark
    // that ReadString looks for.
    DfPut(datafile, {name ? name : "", DfNameSizeBinary(datafile, name)});
}

void DfStructWriteBinary(kv_datafile& datafile, const df_struct_template& layout, const void* record)
{
    for (const df_member& member : layout.members) {
        const std::byte* field = FieldOf(record, member);
        if (IsStoredAsSingles(member.type)) {
            for (int i = 0; i < member.type.components; ++i) {
                // Each component is converted on its own, whatever its format in memory, so three
                // of them take 12 bytes in the file.
                const auto single = static_cast<float>(LoadReal(member.type, FieldOf(record, member, i)));
                WriteReversed(datafile, &single, sizeof single);
            }
        } else if (member.type.holds == Holds::Struct) {
            DfStructWriteBinary(datafile, *member.nested, field);
        } else if (member.type.holds == Holds::String) {
            DfNameWriteBinary(datafile, LoadField<const char*>(field));
        } else {
            // The name that is looked up is not used, since this form stores the number itself.
            if (member.type.holds == Holds::Enum)
                DfEnumToName(datafile, member.values, LoadInteger(member.type, field));
            WriteReversed(datafile, field, member.type.size);
        }
    }
}

void DfBlockWriteBinary(kv_datafile& datafile, const df_block& block)
{
    DfCountWriteBinary(datafile, block.Count());
    DfCountWriteBinary(datafile, block.size);
    // The gathered copy is a temporary that lives until the end of this statement, so the scratch
    // block is held until DfPut has taken its bytes.
    DfPut(datafile, DfBlockGather(datafile, block).Bytes());
}

// Reading. `item` names what is being read, in case the file ends inside it.

void FailAtEnd(kv_datafile& datafile, const char* item)
{
    DfFail(datafile, "Unexpected EOF in %s", item);
}

void ReadReversed(kv_datafile& datafile, void* number, std::size_t size, const char* item)
{
    // When too few bytes are left, `number` keeps its old value. ReadWord starts from 0 for this
    // reason and returns 0 after a failure.
    if (const char* bytes = DfTake(datafile, size))
        std::reverse_copy(bytes, bytes + size, static_cast<char*>(number));
    else
        FailAtEnd(datafile, item);
}

std::uint32_t ReadWord(kv_datafile& datafile, const char* item)
{
    std::uint32_t word = 0;
    ReadReversed(datafile, &word, sizeof word, item);
    return word;
}

df_name ReadString(kv_datafile& datafile, const char* item)
{
    const df_run run = DfTakeUntil(datafile, '\0');
    // A string that the end of the file cuts off is a failure, but the bytes that did come are
    // still made into a name.
    if (!run.delimited)
        FailAtEnd(datafile, item);
    return DfNameOf({run.text.data(), run.text.size()});
}

void DfSkipBinary(kv_datafile& datafile, std::uint32_t length)
{
    if (!DfPass(datafile, length))
        FailAtEnd(datafile, "chunk");
}

std::optional<df_chunk> DfChunkReadBinary(kv_datafile& datafile)
{
    // The end of the file is a normal end before a header, and gives no chunk without reporting a
    // failure. Inside a header it is a failure, which the test of `failed` below turns into no
    // chunk as well.
    if (DfAtEnd(datafile))
        return std::nullopt;
    const auto id = static_cast<Chunk>(ReadWord(datafile, "chunk header"));
    const std::uint32_t length = ReadWord(datafile, "chunk header");
    if (datafile.failed)
        return std::nullopt;
    return df_chunk{id, length};
}

std::uint32_t DfCountReadBinary(kv_datafile& datafile)
{
    return ReadWord(datafile, "count");
}

df_name DfNameReadBinary(kv_datafile& datafile)
{
    return ReadString(datafile, "name");
}

void DfStructReadBinary(kv_datafile& datafile, const df_struct_template& layout, void* record)
{
    constexpr const char* item = "strructure"; // As the text form spells it.
    for (const df_member& member : layout.members) {
        std::byte* field = FieldOf(record, member);
        if (IsStoredAsSingles(member.type)) {
            // The word is already in memory order, so its bits are taken over as a single, and
            // StoreReal puts it into the field's own format.
            for (int i = 0; i < member.type.components; ++i)
                StoreReal(member.type, FieldOf(record, member, i),
                          std::bit_cast<float>(ReadWord(datafile, item)));
        } else if (member.type.holds == Holds::Struct) {
            DfStructReadBinary(datafile, *member.nested, field);
        } else if (member.type.holds == Holds::String) {
            StoreString(datafile, field, ReadString(datafile, item));
        } else {
            // The bytes must be in the field before the enum lookup, which loads the number from
            // there.
            ReadReversed(datafile, field, member.type.size, item);
            if (member.type.holds == Holds::Enum)
                DfEnumToName(datafile, member.values, LoadInteger(member.type, field));
        }
    }
}

void* DfBlockReadBinary(kv_datafile& datafile, void* buffer, std::uint32_t& count, std::uint32_t size,
                        std::uint8_t res_class)
{
    // `count` comes in as the number of elements that the caller's buffer can hold and leaves as
    // the number that the file claims.
    const std::uint32_t capacity = std::exchange(count, ReadWord(datafile, "block"));
    if (ReadWord(datafile, "block") != size)
        DfFail(datafile, "block size mismatch");
    // This must come before any copying, as IncomingBlock takes `buffer` to hold all `count`
    // elements. Once the datafile has failed, Missing() is 0, so nothing is copied and Finish
    // returns null.
    if (buffer && count > capacity)
        DfFail(datafile, "DfBlockReadBinary: block too long: %u", count);

    IncomingBlock block(datafile, buffer, count, size, res_class);
    if (!block.AppendFromFile())
        FailAtEnd(datafile, "block");
    return block.Finish();
}

} // namespace

// The size functions are the same in both tables, so a size worked out while reading follows the
// same layout as one worked out while writing.
constinit const df_file_primitives read_binary_primitives{
    .identifier = "Read Binary",
    .skip = DfSkipBinary,
    .chunk_read = DfChunkReadBinary,
    .count_read = DfCountReadBinary,
    .count_size = DfSizeFourBytes,
    .struct_read = DfStructReadBinary,
    .struct_size = DfStructSizeBinary,
    .block_read = DfBlockReadBinary,
    .block_size = DfBlockSizeBinary,
    .name_read = DfNameReadBinary,
    .name_size = DfNameSizeBinary,
};

// Each writer here has its reader in the table above, and a change to the order or width of what
// one handles must be made in both.
constinit const df_file_primitives write_binary_primitives{
    .identifier = "Write Binary",
    .chunk_write = DfChunkWriteBinary,
    .count_write = DfCountWriteBinary,
    .count_size = DfSizeFourBytes,
    .struct_write = DfStructWriteBinary,
    .struct_size = DfStructSizeBinary,
    .block_write = DfBlockWriteBinary,
    .block_size = DfBlockSizeBinary,
    .name_write = DfNameWriteBinary,
    .name_size = DfNameSizeBinary,
};

} // namespace kv
