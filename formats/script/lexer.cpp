/*
 * Splits a script into tokens, one per call, by looking a single character ahead. Opening reads
 * the first character, and from then on each rule leaves the lookahead on the first character it
 * did not use. The text of a string, word or number sits in the script's one buffer, so it must be
 * used before the next token is read. An error closes the file and leaves `end_token` as the
 * token, which silences later errors.
 */
#include "formats/script/lexer.h"

#include "core/runtime/text.h"
#include "formats/numbers.h"

#include <kelvane/diagnostics.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace kv {
namespace {

constexpr int end_of_file = -1;
// DOS text files may end with this character. It counts as space, so it is skipped there.
constexpr int ctrl_z = 26;

// The classes of <cctype> would follow the locale.

bool IsSpace(int character)
{
    return character == ' ' || (character >= '\t' && character <= '\r') || character == ctrl_z;
}

bool IsDigit(int character)
{
    return character >= '0' && character <= '9';
}

bool StartsWord(int character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           character == '_';
}

bool IsPrintable(int character)
{
    return character > ' ' && character <= '~';
}

/// Returns the lookahead and reads the next.
int TakeCharacter(Script& script)
{
    return std::exchange(script.lookahead, KvFileGetChar(script.file));
}

/// Takes characters as the token's text while they `belong` and there is room.
std::string_view TakeText(Script& script, auto belongs)
{
    std::size_t length = 0;
    // One place is kept for the terminator, so at most 255 characters are taken. The rest stay for
    // the next token.
    while (length + 1 < script.text.size() && belongs(script.lookahead, length))
        script.text[length++] = static_cast<char>(TakeCharacter(script));
    script.text[length] = '\0';
    return {script.text.data(), length};
}

void SkipSpaceAndComments(Script& script)
{
    bool in_comment = false;
    while (script.lookahead != end_of_file &&
           (in_comment || script.lookahead == '#' || IsSpace(script.lookahead))) {
        const int character = TakeCharacter(script);
        // Words, strings and numbers all stop before a newline, so this is the one place that has
        // to count lines.
        if (character == '\n')
            ++script.line;
        in_comment = character != '\n' && (in_comment || character == '#');
    }
}

Token TakeString(Script& script)
{
    TakeCharacter(script);
    const std::string_view text = TakeText(script, [](int character, std::size_t) {
        return character != '"' && character != '\n' && character != end_of_file;
    });

    // The closing quote needs room too, so a string has at most 254 characters.
    if (script.lookahead != '"' || text.size() + 1 == script.text.size()) {
        ScriptError(script, "Unterminated string");
        return end_token;
    }
    TakeCharacter(script);
    return string_token;
}

/// A keyword begins in lower case, and its other letters may be of either case.
Token TakeWord(Script& script)
{
    const std::string_view word = TakeText(
        script, [](int character, std::size_t) { return StartsWord(character) || IsDigit(character); });
    // The first letters are compared exactly: `mATERIAL` is a keyword, while `Material` is a plain
    // word. The word has at least one letter, because `TakeToken` has seen it.
    const auto* found = std::find_if(keywords.begin(), keywords.end(), [&](std::string_view keyword) {
        return word[0] == keyword[0] && EqualWithoutCase(word, keyword);
    });
    return found == keywords.end() ? word_token
                                   : first_keyword + static_cast<Token>(found - keywords.begin());
}

Token TakeNumber(Script& script)
{
    // The first place takes the digit or minus sign that `TakeToken` saw. A later minus ends the
    // number, so `1-2` gives 1 and -2, and `1e3` gives 1 and the word `e3`.
    const std::string_view number = TakeText(script, [](int character, std::size_t place) {
        return place == 0 || IsDigit(character) || character == '.';
    });
    script.value = RealToScalar(ParseReal(number));
    return number_token;
}

Token TakeToken(Script& script)
{
    SkipSpaceAndComments(script);
    const int character = script.lookahead;
    if (character == '"')
        return TakeString(script);
    if (StartsWord(character))
        return TakeWord(script);
    if (IsDigit(character) || character == '-')
        return TakeNumber(script);
    // Quotes, letters, digits and the minus sign are printable too, so this test must come last. A
    // punctuation token is its character code, which lies between `word_token` and
    // `first_keyword`.
    if (IsPrintable(character))
        return TakeCharacter(script);
    if (character != end_of_file)
        ScriptError(script, "Unexpected character");
    return end_token;
}

} // namespace

bool ScriptOpen(Script& script, const char* name)
{
    std::int32_t mode = KV_FILE_MODE_TEXT;
    // The fields not named become zero, which makes the token `end_token`.
    script = {.file = KvFileOpenRead(name, 0, nullptr, &mode), .name = name, .line = 1};
    if (script.Failed())
        return false;
    TakeCharacter(script);
    return true;
}

void ScriptClose(Script& script)
{
    if (script.file)
        KvFileClose(std::exchange(script.file, nullptr));
    script.token = end_token;
}

void ScriptNextToken(Script& script)
{
    if (!script.Failed())
        script.token = TakeToken(script);
}

void ScriptError(Script& script, const char* message)
{
    if (script.Failed())
        return;
    // Closing keeps the name and line, which the report still needs.
    ScriptClose(script);
    KvFailure("%s in %s, line %d", message, script.name, script.line);
}

void ScriptExpected(Script& script, Token token)
{
    // Indexed by token, so the order must follow the enum.
    constexpr const char* kind_names[] = {"end of file", "scalar", "string", "identfier"};
    char message[32];
    // The longest keyword has 17 characters, which makes 29 bytes with the terminator.
    if (token >= first_keyword)
        std::snprintf(message, sizeof message, "Expected '%s'", keywords[token - first_keyword].data());
    else if (token <= word_token)
        std::snprintf(message, sizeof message, "Expected %s", kind_names[token]);
    else
        std::snprintf(message, sizeof message, "Expected '%c'", token);
    ScriptError(script, message);
}

} // namespace kv
