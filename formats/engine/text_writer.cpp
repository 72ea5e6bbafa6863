// Writes the text form: one item a line, laid out in columns for a person to read.
#include "formats/engine/blocks.h"
#include "formats/engine/text_form.h"

#include <algorithm>
#include <charconv>
#include <concepts>

namespace kv {
namespace {

// Columns, in characters.
constexpr std::size_t chunk_name_width = 16;
// The padding is all that parts a type name from its value, so a name has to be shorter than this,
// or the reader would take both as one keyword.
constexpr std::size_t type_width = 10;
constexpr std::size_t value_width = 40;
constexpr std::size_t indent_step = 2;

// As many digits as `std::to_chars` gives in its general form: 0.1234567 is written as 0.123457,
// and 1234567 as 1.23457e+06. Reals are thus rounded by a save.
constexpr int significant_digits = 6;

// Written with leading zeros and without a prefix. The limit on `digits` is the size of the buffer
// in the `Write` that takes it.
struct Hexadecimal {
    std::uint32_t value;
    std::size_t digits; ///< At most 8.
};

// Each `Write` returns how many characters it wrote.

std::size_t Write(kv_datafile& datafile, std::string_view text)
{
    DfPut(datafile, text);
    return text.size();
}

std::size_t Write(kv_datafile& datafile, std::integral auto number)
{
    // A 64-bit integer needs at most 20 characters with its sign, so the conversion cannot run out
    // of room.
    char text[24];
    return Write(datafile, {text, std::to_chars(std::begin(text), std::end(text), number).ptr});
}

std::size_t Write(kv_datafile& datafile, double number)
{
    char text[24];
    const std::to_chars_result result = std::to_chars(std::begin(text), std::end(text), number,
                                                      std::chars_format::general, significant_digits);
    return Write(datafile, {text, result.ptr});
}

std::size_t Write(kv_datafile& datafile, Hexadecimal number)
{
    char text[8];
    // Fills the buffer from its last digit to its first: 0x2a in two digits stores 'a', then '2'.
    // Digits of the value above the requested ones are dropped.
    for (std::size_t i = number.digits; i-- > 0; number.value /= 16)
        text[i] = "0123456789abcdef"[number.value % 16];
    return Write(datafile, {text, number.digits});
}

std::size_t WriteAll(kv_datafile& datafile, auto... items)
{
    // The comma fold runs from left to right, so the items come out in the order of the arguments.
    // The sum is what `Pad` needs to know.
    std::size_t width = 0;
    ((width += Write(datafile, items)), ...);
    return width;
}

/// Fills the rest of a column of which `used` characters have been written.
void Pad(kv_datafile& datafile, std::size_t used, std::size_t width)
{
    // Holds 40 spaces; the loop repeats it for a wider gap. An item that is already as wide as its
    // column gets no space at all.
    constexpr std::string_view spaces = "                                        ";
    while (used < width)
        used += Write(datafile, spaces.substr(0, width - used));
}

/// Strings have no escapes, so some characters would end the string, its line or the file.
std::size_t WriteQuoted(kv_datafile& datafile, std::string_view text)
{
    if (text.find_first_of("\"\r\n\x1A") != std::string_view::npos)
        DfFail(datafile, "A name in a text datafile cannot hold a quote, a line end or Ctrl-Z");
    return WriteAll(datafile, "\"", text, "\"");
}

// Writes what `ParseValue` reads back. A nested struct gives just the name of its layout here,
// which `ReadMembers` checks; its members follow on lines of their own.
std::size_t WriteValue(kv_datafile& datafile, const df_member& member, const void* record)
{
    const std::byte* field = FieldOf(record, member);
    switch (member.type.holds) {
    case Holds::Signed:
    case Holds::Unsigned:
        return Write(datafile, LoadInteger(member.type, field));
    case Holds::Enum:
        return Write(datafile, DfEnumToName(datafile, member.values, LoadInteger(member.type, field)));
    case Holds::Struct:
        return Write(datafile, member.nested->name);
    case Holds::String: {
        const auto* text = LoadField<const char*>(field);
        // A null string is a bare NULL, which the missing quote tells apart from a string that
        // holds those letters.
        return text ? WriteQuoted(datafile, text) : Write(datafile, "NULL");
    }
    case Holds::Colour: {
        const std::int64_t colour = LoadInteger(member.type, field);
        // Red is in the highest bits: 0x10A0FF becomes 16,160,255.
        return WriteAll(datafile, colour >> 16, ",", colour >> 8 & 0xFF, ",", colour & 0xFF);
    }
    default: {
        std::size_t width = 0;
        // The components are joined by commas without blanks, as in 1,0,0.5, because the reader
        // ends an unquoted value at its first blank.
        for (int i = 0; i < member.type.components; ++i)
            width += WriteAll(datafile, i == 0 ? "" : ",", LoadReal(member.type, FieldOf(record, member, i)));
        return width;
    }
    }
}

void WriteMembers(kv_datafile& datafile, const df_struct_template& layout, const void* record,
                  std::size_t indent)
{
    // The reader matches members by position, so they go out in the order of the layout. With the
    // struct line, a layout of one plain member and one nested struct of three takes 1 + 1 + (1 +
    // 3) = 6 lines, as `DfStructSizeText` counts.
    for (const df_member& member : layout.members) {
        Pad(datafile, 0, indent);
        Pad(datafile, Write(datafile, member.type.name), type_width);
        Pad(datafile, WriteValue(datafile, member, record), value_width);
        // The blank before the # ends a value that fills its column. The member's name is a
        // comment that the reader skips.
        WriteAll(datafile, " # ", member.name, "\n");
        if (member.nested)
            WriteMembers(datafile, *member.nested, FieldOf(record, member), indent + indent_step);
    }
}

void DfChunkWriteText(kv_datafile& datafile, Chunk id, std::uint32_t length)
{
    Write(datafile, "*");
    // A chunk without a name is written by number, such as *0x00001234. The reader takes a name
    // that starts with 0 as a number, so it does not look that one up.
    if (const std::string_view name = ChunkName(id); !name.empty())
        Pad(datafile, Write(datafile, name), chunk_name_width);
    else
        WriteAll(datafile, "0x", Hexadecimal{static_cast<std::uint32_t>(id), 8});
    WriteAll(datafile, " ", length, "\n");
}

void DfCountWriteText(kv_datafile& datafile, std::uint32_t count)
{
    WriteAll(datafile, " count ", count, "\n");
}

void DfStructWriteText(kv_datafile& datafile, const df_struct_template& layout, const void* record)
{
    WriteAll(datafile, "  struct    ", layout.name, "\n");
    WriteMembers(datafile, layout, record, 2 * indent_step);
}

void DfBlockWriteText(kv_datafile& datafile, const df_block& block)
{
    WriteAll(datafile, "  block ", block.Count(), "\n  size ", block.size, "\n");

    const DfBlockGather gathered(datafile, block);
    // The last line may be shorter: 70 bytes give lines at offsets 0, 32 and 64, the last with 6
    // bytes. The reader checks each offset against the bytes it has stored so far, and its number
    // parser stops at the colon.
    for (std::uint32_t offset = 0; offset < gathered.Bytes().size(); offset += bytes_per_data_line) {
        WriteAll(datafile, "    ", Hexadecimal{offset, 8}, ": ");
        // Two digits for every byte, without gaps, since the reader takes half the length of the
        // run as its number of bytes.
        for (const char byte : gathered.Bytes().substr(offset, bytes_per_data_line))
            Write(datafile, Hexadecimal{static_cast<std::uint8_t>(byte), 2});
        Write(datafile, "\n");
    }
}

void DfNameWriteText(kv_datafile& datafile, const char* name)
{
    Write(datafile, "  name ");
    // The reader refuses a name without an opening quote, so a null name is quoted too and comes
    // back as the text NULL, not as null.
    WriteQuoted(datafile, name ? name : "NULL");
    Write(datafile, "\n");
}

} // namespace

// The size functions are the same as in the reading table, so that a chunk's length counts the
// lines that the reader will go through.
constinit const df_file_primitives write_text_primitives{
    .identifier = "Write Text",
    .chunk_write = DfChunkWriteText,
    .count_write = DfCountWriteText,
    .count_size = DfSizeOneLine,
    .struct_write = DfStructWriteText,
    .struct_size = DfStructSizeText,
    .block_write = DfBlockWriteText,
    .block_size = DfBlockSizeText,
    .name_write = DfNameWriteText,
    .name_size = DfSizeOneLine,
};

} // namespace kv
