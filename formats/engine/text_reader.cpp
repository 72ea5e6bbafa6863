// Reads the text form. Each line that is not blank has a keyword and a value; the rest of it is a comment.
#include "formats/engine/blocks.h"
#include "formats/engine/text_form.h"
#include "formats/numbers.h"

#include <algorithm>
#include <utility>

namespace kv {
namespace {

/// Each token is followed by a NUL, and lasts until the next line is read.
struct Line {
    std::string_view keyword;
    std::string_view value; ///< A string keeps its opening quote, but not its closing one.
    bool ends_file;         ///< Nothing follows the value, not even a line end, so it may have been cut.
};

bool IsBlank(char character)
{
    return character == ' ' || character == '\t';
}

/// Cuts the next token off the front of `rest`, which is followed by a NUL, and puts a NUL after it.
std::string_view TakeToken(std::span<char>& rest, bool may_be_string)
{
    char* const end = rest.data() + rest.size();
    char* const first = std::find_if_not(rest.data(), end, IsBlank);
    char* const last =
        may_be_string && *first == '"' ? std::find(first + 1, end, '"') : std::find_if(first, end, IsBlank);
    *last = '\0';
    rest = {last == end ? end : last + 1, end};
    return {first, last};
}

/// The next line that is not blank, or nothing at the end of the file and after a failure.
std::optional<Line> DfTextNextLine(kv_datafile& datafile)
{
    while (!datafile.failed && !DfAtEnd(datafile)) {
        const df_run run = DfTakeUntil(datafile, '\n');
        std::span<char> rest = run.text;
        const std::string_view keyword = TakeToken(rest, /*may_be_string=*/false);
        if (keyword.empty())
            continue;
        const std::string_view value = TakeToken(rest, /*may_be_string=*/true);

        // The last line needs no line end, but it must not stop before its value or inside a string.
        const bool value_runs_to_end = value.data() + value.size() == rest.data() + rest.size();
        if (!run.delimited && (value.empty() || (value.starts_with('"') && value_runs_to_end)))
            DfFail(datafile, "Unexpected EOF in line");
        if (!datafile.failed)
            return Line{keyword, value, !run.delimited && value_runs_to_end};
    }
    return std::nullopt;
}

/// The value of the next line, which must begin with `keyword`.
std::string_view ReadValueOf(kv_datafile& datafile, std::string_view keyword, const char* failure)
{
    const std::optional<Line> line = DfTextNextLine(datafile);
    if (line && line->keyword == keyword)
        return line->value;
    DfFail(datafile, "%s", failure);
    return {};
}

std::uint32_t ParseUnsigned(std::string_view text)
{
    return static_cast<std::uint32_t>(TakeInteger(text));
}

void DfSkipText(kv_datafile& datafile, std::uint32_t length)
{
    for (std::uint32_t i = 0; i < length; ++i) {
        if (!DfTextNextLine(datafile))
            return DfFail(datafile, "Unexpected EOF in chunk");
    }
}

std::optional<df_chunk> DfChunkReadText(kv_datafile& datafile)
{
    const std::optional<Line> line = DfTextNextLine(datafile);
    if (!line)
        return std::nullopt;
    if (!line->keyword.starts_with('*')) {
        DfFail(datafile, "Chunk ID not found");
        return std::nullopt;
    }

    const std::string_view name = line->keyword.substr(1);
    const std::optional<Chunk> id = name.starts_with('0') ? Chunk{ParseUnsigned(name)} : ChunkNamed(name);
    if (!id) {
        DfFail(datafile, "Chunk ID not known: %s", name.data());
        return std::nullopt;
    }
    return df_chunk{*id, ParseUnsigned(line->value)};
}

std::uint32_t DfCountReadText(kv_datafile& datafile)
{
    return ParseUnsigned(ReadValueOf(datafile, "count", "no element count for chunk"));
}

df_name DfNameReadText(kv_datafile& datafile)
{
    const std::string_view value = ReadValueOf(datafile, "name", "no name");
    if (value.starts_with('"'))
        return DfNameOf(value.substr(1));
    DfFail(datafile, "no name string");
    return {};
}

// Records.

kv_colour ParseColour(kv_datafile& datafile, std::string_view text)
{
    std::int64_t components[3] = {TakeInteger(text)};
    for (std::int64_t& component : std::span(components).subspan(1)) {
        if (!text.starts_with(',')) {
            DfFail(datafile, "Incorrect colour");
            break;
        }
        text.remove_prefix(1);
        component = TakeInteger(text);
    }
    return ClampedColour(components[0], components[1], components[2]);
}

void ParseVector(kv_datafile& datafile, const df_member& member, void* record, std::string_view text)
{
    constexpr std::string_view separators = ", \t";
    std::size_t position = 0;
    for (int i = 0; i < member.type.components; ++i) {
        position = text.find_first_not_of(separators, position);
        if (position == std::string_view::npos)
            return DfFail(datafile, "Incorrect vector");
        StoreReal(member.type, FieldOf(record, member, i), ParseReal(text.substr(position)));
        position = text.find_first_of(separators, position);
    }
}

/// Nothing tells a member's number or word from the start of a longer one, so only what follows it shows
/// that it is whole: its comment or its line end. Elsewhere a cut shows, or changes nothing: a string or a
/// name lacks its closing quote, a data line the bytes that its block counts, and a count or a chunk's
/// length the body that follows it.
std::optional<Line> ReadRecordLine(kv_datafile& datafile)
{
    std::optional<Line> line = DfTextNextLine(datafile);
    if (!line)
        DfFail(datafile, "Unexpected EOF in strructure");
    else if (line->ends_file)
        DfFail(datafile, "Unexpected EOF in line");
    return datafile.failed ? std::nullopt : line;
}

void ReadMembers(kv_datafile& datafile, const df_struct_template& layout, void* record,
                 std::string_view name);

void ParseValue(kv_datafile& datafile, const df_member& member, void* record, std::string_view value)
{
    std::byte* field = FieldOf(record, member);
    switch (member.type.holds) {
    case Holds::Signed:
    case Holds::Unsigned:
        return StoreInteger(member.type, field, TakeInteger(value));
    case Holds::Enum:
        return StoreInteger(member.type, field, DfEnumFromName(datafile, member.values, value));
    case Holds::Struct:
        return ReadMembers(datafile, *member.nested, field, value);
    case Holds::String:
        if (value.starts_with('"'))
            return StoreString(datafile, field, DfNameOf(value.substr(1)));
        return StoreField<const char*>(field, nullptr);
    case Holds::Colour:
        return StoreField(field, ParseColour(datafile, value));
    default:
        if (member.type.components > 1)
            return ParseVector(datafile, member, record, value);
        return StoreReal(member.type, field, ParseReal(value));
    }
}

/// Reads the lines after a struct line that gave `name`. Members are matched by position.
void ReadMembers(kv_datafile& datafile, const df_struct_template& layout, void* record, std::string_view name)
{
    if (name != layout.name)
        return DfFail(datafile, "Incorrect structure name \"%s\"", name.data());
    for (const df_member& member : layout.members) {
        const std::optional<Line> line = ReadRecordLine(datafile);
        if (!line)
            return;
        if (line->keyword != member.type.name)
            return DfFail(datafile, "Unknown member identifer \"%s\"", line->keyword.data());
        ParseValue(datafile, member, record, line->value);
    }
}

void DfStructReadText(kv_datafile& datafile, const df_struct_template& layout, void* record)
{
    const std::optional<Line> line = ReadRecordLine(datafile);
    if (!line)
        return;
    if (line->keyword != member_type::structure.name)
        return DfFail(datafile, "Unknown text identifer \"%s\"", line->keyword.data());
    ReadMembers(datafile, layout, record, line->value);
}

// Blocks.

/// A data line is the offset of its first byte, then two hexadecimal digits a byte.
void ReadDataLine(kv_datafile& datafile, IncomingBlock& block)
{
    const std::optional<Line> line = DfTextNextLine(datafile);
    if (!line || ParseHexadecimal(line->keyword) != block.Stored())
        return DfFail(datafile, "block address mismatch");

    const std::span<char> bytes = block.Append(line->value.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(ParseHexadecimal(line->value.substr(2 * i, 2)));
}

void* DfBlockReadText(kv_datafile& datafile, void* buffer, std::uint32_t& count, std::uint32_t size,
                      std::uint8_t res_class)
{
    const std::uint32_t capacity =
        std::exchange(count, ParseUnsigned(ReadValueOf(datafile, "block", "no block")));
    if (ParseUnsigned(ReadValueOf(datafile, "size", "no size")) != size)
        DfFail(datafile, "block size mismatch");
    if (buffer && count > capacity)
        DfFail(datafile, "DfBlockReadText: block too long: %u", count);

    IncomingBlock block(datafile, buffer, count, size, res_class);
    while (block.Missing() != 0)
        ReadDataLine(datafile, block);
    return block.Finish();
}

} // namespace

constinit const df_file_primitives read_text_primitives{
    .identifier = "Read Text",
    .skip = DfSkipText,
    .chunk_read = DfChunkReadText,
    .count_read = DfCountReadText,
    .count_size = DfSizeOneLine,
    .struct_read = DfStructReadText,
    .struct_size = DfStructSizeText,
    .block_read = DfBlockReadText,
    .block_size = DfBlockSizeText,
    .name_read = DfNameReadText,
    .name_size = DfSizeOneLine,
};

} // namespace kv
