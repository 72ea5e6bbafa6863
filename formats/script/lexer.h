// The tokens of a material script. The lexer belongs to its script, because a find hook may read another
// in mid-script.
#pragma once

#include <kelvane/file.h>
#include <kelvane/types.h>

#include <array>
#include <string_view>

namespace kv {

/// One of the kinds below, a punctuation character, or `first_keyword` plus the index of a keyword.
using Token = int;

enum : Token { end_token, number_token, string_token, word_token, first_keyword = 0x80 };

// clang-format off
inline constexpr auto keywords = std::to_array<std::string_view>({
    "material", "identifier", "name", "flags", "colour", "opacity", "ambient", "ka", "diffuse", "kd",
    "specular", "ks", "power", "map_transform", "index_base", "index_range", "colour_map", "screen_door",
    "index_shade", "index_blend", "light", "prelit", "smooth", "gouraud", "environment", "environment_i",
    "environment_local", "environment_l", "perspective", "decal", "always_visible", "two_sided", "force_z_0",
    "dither",
});
// clang-format on

/// The token of a keyword. For any other word it does not compile.
consteval Token Keyword(std::string_view word)
{
    std::size_t index = 0;
    while (keywords.at(index) != word)
        ++index;
    return first_keyword + static_cast<Token>(index);
}

struct Script {
    kv_file* file; ///< Null once it is closed, as it is by the first error.
    const char* name;
    int line;
    int lookahead; ///< The next character.
    Token token;
    std::array<char, 256> text; ///< Of a string, a word or a number.
    kv_scalar value;            ///< Of a number.

    bool Failed() const { return file == nullptr; }
};

/// False, with no report, when the file does not open. No token has been read yet.
bool ScriptOpen(Script& script, const char* name);
void ScriptClose(Script& script);

/// After an error the token is always `end_token`.
void ScriptNextToken(Script& script);

/// Both close the script and report the place of its first error, and ignore any later one.
void ScriptError(Script& script, const char* message);
void ScriptExpected(Script& script, Token token);

} // namespace kv
