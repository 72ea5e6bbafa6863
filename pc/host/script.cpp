/*
 * Turns the text of a script into a list of steps, ending the program at the first line it cannot
 * read. Each line of text gets a Line, which hands out its words in order, and ParseLine takes the
 * verb first and then the arguments that verb needs. Errors go through Line::Fail to Script::Fail,
 * which does not return, so no caller has to check for failure.
 */
#include "pc/host/script.h"

#include "pc/keys.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace pc {
namespace {

/// One line of a script, read a word at a time.
class Line {
public:
    Line(const Script& script, int number, const std::string& text)
        : script_(script), number_(number), words_(text)
    {
    }

    int Number() const { return number_; }

    [[noreturn]] void Fail(const std::string& message) const { script_.Fail(number_, message); }

    /// Empty at the end of the line and at a comment.
    std::string TakeWord()
    {
        std::string word;
        words_ >> word;
        if (!word.starts_with('#'))
            return word;
        // The failed stream makes later calls return an empty word too, so nothing after the # is
        // read, such as the 5 in "wait # 5".
        words_.setstate(std::ios::failbit);
        return {};
    }

    std::string TakeArgument(const std::string& kind)
    {
        std::string word = TakeWord();
        if (word.empty())
            Fail("expected " + kind);
        return word;
    }

    int TakeNumber(int least, int most)
    {
        const std::string kind = "a number from " + std::to_string(least) + " to " + std::to_string(most);
        const std::string word = TakeArgument(kind);
        int number = 0;
        const char* const end = word.data() + word.size();
        const std::from_chars_result result = std::from_chars(word.data(), end, number);
        // from_chars stops at the first character that does not fit, so "12x" leaves ptr short of
        // the end, while a number too big for an int sets ec.
        if (result.ec != std::errc() || result.ptr != end || number < least || number > most)
            Fail("expected " + kind + ", not '" + word + "'");
        return number;
    }

    Control TakeControl()
    {
        const std::string name = TakeArgument("a key or a button");
        if (const Key* key = FindKey(&Key::name, name))
            return key->index;
        if (name == "mouse-left")
            return left_button;
        if (name == "mouse-right")
            return right_button;
        if (name == "mouse-middle")
            return middle_button;
        Fail("no key or button is called '" + name + "'");
    }

private:
    const Script& script_;
    int number_;
    std::istringstream words_;
};

void ParseLine(Line& line, std::vector<ScriptStep>& steps)
{
    const auto add = [&](auto action) { steps.push_back({line.Number(), std::move(action)}); };
    const std::string verb = line.TakeWord();
    if (verb == "wait") {
        add(Frames(line.TakeNumber(0, INT32_MAX)));
    } else if (verb == "press" || verb == "release" || verb == "tap") {
        const Control control = line.TakeControl();
        // A tap passes both tests and so becomes two steps, a press and then a release, with no
        // wait between them.
        if (verb != "release")
            add(Input{Input::Kind::Press, control});
        if (verb != "press")
            add(Input{Input::Kind::Release, control});
    } else if (verb == "move") {
        const int dx = line.TakeNumber(INT16_MIN, INT16_MAX);
        const int dy = line.TakeNumber(INT16_MIN, INT16_MAX);
        add(Input{.kind = Input::Kind::Motion, .dx = dx, .dy = dy});
    } else if (verb == "screen") {
        add(line.TakeArgument("a file name"));
    } else if (!verb.empty()) {
        line.Fail("unknown command '" + verb + "'");
    }

    // A file name with a space in it ends up here, since words split at white space.
    if (const std::string extra = line.TakeWord(); !extra.empty())
        line.Fail("unexpected '" + extra + "'");
}

} // namespace

void Script::Fail(int line, const std::string& message) const
{
    std::fprintf(stderr, "%s:%d: %s\n", name.c_str(), line, message.c_str());
    std::exit(script_failure_status);
}

Script ParseScript(std::string_view name, std::string_view text)
{
    Script script{std::string(name)};
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string characters; std::getline(lines, characters);) {
        // Blank and comment lines are counted too, so that the number in a message is the line's
        // place in the text.
        Line line(script, ++number, characters);
        ParseLine(line, script.steps);
    }
    return script;
}

} // namespace pc
