/*
 * Replaces each argument of the form '@file' by the words in that file, at the same position, so
 * the order of arguments is kept. Words read from a file are expanded in the same way.
 */
#include "programs/meshlook/command_files.h"

#include "programs/common/failure.h"
#include "programs/meshlook/split.h"

#include <kelvane/file.h>

namespace kv::meshlook {
namespace {

constexpr std::size_t max_line_length = 79;
constexpr int max_nesting = 32; ///< Only a file that includes itself gets this deep.

std::vector<std::string> ReadWords(const std::string& argument)
{
    std::int32_t mode = KV_FILE_MODE_TEXT;
    // The + 1 skips the '@'.
    kv_file* file = KvFileOpenRead(argument.c_str() + 1, 0, nullptr, &mode);
    if (!file)
        Fail("Could not open command line file '%s' for reading", argument.c_str());

    std::vector<std::string> words;
    char line[max_line_length + 1];
    while (KvFileGetLine(line, sizeof line, file) != 0) {
        for (const std::string& word : Split(line, " \r\n")) {
            // A '#' that begins a word drops the rest of the line, while one inside a word, as in
            // a#b, is kept.
            if (word.starts_with('#'))
                break;
            words.push_back(word);
        }
    }
    // Closed before its words are expanded, so nested files are never open together.
    KvFileClose(file);
    return words;
}

void Expand(const std::vector<std::string>& arguments, int nesting, std::vector<std::string>& expanded)
{
    for (const std::string& argument : arguments) {
        if (!argument.starts_with('@'))
            expanded.push_back(argument);
        else if (nesting < max_nesting)
            Expand(ReadWords(argument), nesting + 1, expanded);
        else
            Fail("Command line files are nested too deeply at '%s'", argument.c_str());
    }
}

} // namespace

std::vector<std::string> ResponseFileExpand(const std::vector<std::string>& arguments)
{
    std::vector<std::string> expanded;
    Expand(arguments, 0, expanded);
    return expanded;
}

} // namespace kv::meshlook
