// Reads material scripts by recursive descent. After an error every token is the end of the file, which no
// rule accepts, so the parser unwinds by itself.
#include "formats/numbers.h"
#include "formats/script/lexer.h"

#include <kelvane/datafile.h>
#include <kelvane/material.h>
#include <kelvane/registry.h>
#include <kelvane/resource.h>

#include <span>

namespace kv {
namespace {

// What is not named here is zero or null, such as `ks`, `index_base`, the identifier and the maps.
// The map transform is the identity with no offset.
constexpr kv_material script_default_material{
    .colour = 0xFFFFFF,
    .opacity = 255,
    .ka = KvScalar(0.1),
    .kd = KvScalar(0.7),
    .power = KvScalar(20),
    .flags = KV_MATF_LIGHT,
    .map_transform = {{{KV_ONE, 0}, {0, KV_ONE}, {0, 0}}},
    .index_range = 63,
};

/// 0 for a token that names no flag.
std::uint32_t FlagOf(Token token)
{
    struct Flag {
        Token keyword;
        std::uint32_t bit;
    };
    // Some words share a bit, as `smooth` and `gouraud` do. A misspelt keyword here stops the
    // build.
    static constexpr Flag flags[] = {
        {Keyword("light"), KV_MATF_LIGHT},
        {Keyword("prelit"), KV_MATF_PRELIT},
        {Keyword("smooth"), KV_MATF_SMOOTH},
        {Keyword("gouraud"), KV_MATF_SMOOTH},
        {Keyword("environment"), KV_MATF_ENVIRONMENT_I},
        {Keyword("environment_i"), KV_MATF_ENVIRONMENT_I},
        {Keyword("environment_local"), KV_MATF_ENVIRONMENT_L},
        {Keyword("environment_l"), KV_MATF_ENVIRONMENT_L},
        {Keyword("perspective"), KV_MATF_PERSPECTIVE},
        {Keyword("decal"), KV_MATF_DECAL},
        {Keyword("always_visible"), KV_MATF_ALWAYS_VISIBLE},
        {Keyword("two_sided"), KV_MATF_TWO_SIDED},
        {Keyword("force_z_0"), KV_MATF_FORCE_Z_0},
        {Keyword("dither"), KV_MATF_DITHER},
    };
    for (const Flag& flag : flags) {
        if (flag.keyword == token)
            return flag.bit;
    }
    return 0;
}

/// Moves past the current token, which must be `token`. Returns whether it was.
bool Expect(Script& script, Token token)
{
    if (script.token != token) {
        // This closes the script, so the token becomes `end_token` and each later `Expect` fails
        // without another report. Callers can therefore go on without testing the result.
        ScriptExpected(script, token);
        return false;
    }
    ScriptNextToken(script);
    return true;
}

kv_scalar ParseNumber(Script& script)
{
    // The value is saved first, because moving on may read another number over it.
    const kv_scalar value = script.value;
    Expect(script, number_token);
    return value;
}

/// The whole part of a number, in 8 bits.
std::uint8_t ParseByte(Script& script)
{
    return static_cast<std::uint8_t>(ParseNumber(script) / KV_ONE);
}

/// Gives the text of a string to `use`, and returns what that returns. Null after an error.
auto* ParseString(Script& script, auto use)
{
    // The text must be used before `Expect` moves on, since the next token may overwrite the
    // buffer.
    auto* result = script.token == string_token ? use(script.text.data()) : nullptr;
    Expect(script, string_token);
    return result;
}

/// Parses a list in brackets of 1 to `max` items, each by `parse_item(index)`. Returns how many, or
/// `max` + 1 when a comma follows the last that fits.
std::size_t ParseList(Script& script, std::size_t max, auto parse_item)
{
    Expect(script, '[');
    std::size_t index = 0;
    // For `[1, 2]` with `max` 3, the bracket after the second item breaks the loop with `index` at
    // 1, and 2 is returned. When the loop runs out instead, `index` is already `max`.
    for (; index < max; ++index) {
        parse_item(index);
        if (script.token == ']' || !Expect(script, ','))
            break;
    }
    Expect(script, ']');
    return index + 1;
}

std::size_t ScriptVectorParse(Script& script, std::span<kv_scalar> vector)
{
    return ParseList(script, vector.size(), [&](std::size_t i) { vector[i] = ParseNumber(script); });
}

/// The entries that the script leaves out keep their values.
void ScriptMatrixParse(Script& script, kv_material& material)
{
    // A script may give fewer rows or shorter ones: `[[2, 0], [0, 2]]` doubles the scale and
    // leaves the third row at its default of 0, 0.
    kv_matrix23& matrix = material.map_transform;
    ParseList(script, std::size(matrix.m),
              [&](std::size_t row) { ScriptVectorParse(script, matrix[row].v); });
}

kv_colour ParseColour(Script& script)
{
    // Starts at zero so that the conversion below has defined input even when the list breaks off.
    kv_vector3 colour{};
    if (ScriptVectorParse(script, colour.v) != std::size(colour.v))
        ScriptError(script, "Colour has too few entries");
    return ClampedColour(colour[0] / KV_ONE, colour[1] / KV_ONE, colour[2] / KV_ONE);
}

std::uint32_t ScriptFlagsParse(Script& script)
{
    std::uint32_t flags = 0;
    Expect(script, '[');
    // An empty list is allowed and yields 0, which also clears the default `KV_MATF_LIGHT`. A
    // comma must be followed by a flag, because a bracket there names none.
    if (script.token != ']') {
        do {
            const std::uint32_t flag = FlagOf(script.token);
            if (flag == 0)
                ScriptError(script, "Unknown material flag");
            flags |= flag;
            ScriptNextToken(script);
        } while (script.token != ']' && Expect(script, ','));
    }
    Expect(script, ']');
    return flags;
}

void ParseIdentifier(Script& script, kv_material& material)
{
    // A definition may name its material more than once, and the last name wins. If no string
    // follows, the identifier becomes null and does not keep the freed address.
    KvResourceFree(const_cast<char*>(material.identifier));
    material.identifier = ParseString(script, [&](const char* text) {
        const char* copy = KvResourceStringDup(&material, text);
        // Closing without a message makes the `Expect` in `ParseString` fail silently, so the
        // definition is dropped with a single report.
        if (!copy) // The allocator has made the report.
            ScriptClose(script);
        return copy;
    });
}

kv_ufraction ParseReflectance(Script& script)
{
    return ScalarToUfraction(ParseNumber(script));
}

template <auto find>
kv_pixelmap* ParseReference(Script& script)
{
    // A name that `find` does not know is no syntax error: a null result is stored and parsing
    // goes on.
    return ParseString(script, find);
}

template <auto field, auto parse>
void Set(Script& script, kv_material& material)
{
    // The value replaces the earlier one, so when a member is repeated, or given under both of its
    // names, the last counts.
    material.*field = parse(script);
}

// Each parser starts on the first token of its value and ends just past the last. `ParseMember`
// deals with the equals sign and the semicolon around it.
struct Member {
    Token keyword;
    void (*parse_value)(Script&, kv_material&);
};

constexpr Member members[] = {
    {Keyword("identifier"), ParseIdentifier},
    {Keyword("name"), ParseIdentifier},
    {Keyword("flags"), Set<&kv_material::flags, ScriptFlagsParse>},
    {Keyword("colour"), Set<&kv_material::colour, ParseColour>},
    {Keyword("opacity"), Set<&kv_material::opacity, ParseByte>},
    {Keyword("ambient"), Set<&kv_material::ka, ParseReflectance>},
    {Keyword("ka"), Set<&kv_material::ka, ParseReflectance>},
    {Keyword("diffuse"), Set<&kv_material::kd, ParseReflectance>},
    {Keyword("kd"), Set<&kv_material::kd, ParseReflectance>},
    {Keyword("specular"), Set<&kv_material::ks, ParseReflectance>},
    {Keyword("ks"), Set<&kv_material::ks, ParseReflectance>},
    {Keyword("power"), Set<&kv_material::power, ParseNumber>},
    {Keyword("map_transform"), ScriptMatrixParse},
    {Keyword("index_base"), Set<&kv_material::index_base, ParseByte>},
    {Keyword("index_range"), Set<&kv_material::index_range, ParseByte>},
    {Keyword("colour_map"), Set<&kv_material::colour_map, ParseReference<KvMapFind>>},
    {Keyword("screen_door"), Set<&kv_material::screen_door, ParseReference<KvTableFind>>},
    {Keyword("index_shade"), Set<&kv_material::index_shade, ParseReference<KvTableFind>>},
    {Keyword("index_blend"), Set<&kv_material::index_blend, ParseReference<KvTableFind>>},
};

void ParseMember(Script& script, kv_material& material)
{
    for (const Member& member : members) {
        if (member.keyword == script.token) {
            ScriptNextToken(script);
            Expect(script, '=');
            member.parse_value(script, material);
            Expect(script, ';');
            return;
        }
    }
    ScriptError(script, "Incorrect material member name");
}

/// Null after a failure inside the definition.
kv_material* ScriptMaterialParse(Script& script)
{
    kv_material* material = KvMaterialAllocate(nullptr);
    if (!material)
        return nullptr;
    *material = script_default_material;

    Expect(script, Keyword("material"));
    Expect(script, '=');
    Expect(script, '[');
    // After an error the token never becomes a bracket, so without the second test this loop would
    // not end. If the file just stops, `ParseMember` reports it and closes the script.
    while (script.token != ']' && !script.Failed())
        ParseMember(script, *material);
    Expect(script, ']');
    // Testing the last `Expect` is enough, because any earlier failure makes this one fail too. It
    // also reads the token after the semicolon. An error in that token ends the script but does
    // not undo this material.
    if (Expect(script, ';'))
        return material;

    KvResourceFree(material);
    return nullptr;
}

} // namespace
} // namespace kv

// Returns the number of materials stored. Those finished before an error are kept and counted, and
// the entries of `materials` past the count are not written.
std::uint32_t KvMaterialScriptLoadMany(const char* filename, kv_material** materials, std::uint16_t max)
{
    kv::Script script;
    if (!ScriptOpen(script, filename))
        return 0;

    std::uint32_t count = 0;
    ScriptNextToken(script);
    // Definitions beyond `max` are not parsed.
    while (script.token != kv::end_token && count < max) {
        kv_material* material = kv::ScriptMaterialParse(script);
        if (!material)
            break;
        materials[count++] = material;
    }
    ScriptClose(script);
    return count;
}

kv_material* KvMaterialScriptLoad(const char* filename)
{
    // Stays null when the file does not open or its first definition fails, since nothing is
    // stored then.
    kv_material* material = nullptr;
    KvMaterialScriptLoadMany(filename, &material, 1);
    return material;
}
