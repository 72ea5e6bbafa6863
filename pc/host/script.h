// The script language, which docs/pc.md describes.
#pragma once

#include "pc/clock.h"
#include "pc/host/host.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pc {

/// The exit status when a script is at fault, or a program outlives it.
inline constexpr int script_failure_status = 11;

struct ScriptStep {
    int line;

    /// Input to give, a time to wait, or the file to write the screen to.
    std::variant<Input, Frames, std::string> action;
};

struct Script {
    std::string name;
    std::vector<ScriptStep> steps;

    /// Reports "name:line: message" and ends the program.
    [[noreturn]] void Fail(int line, const std::string& message) const;
};

/// Ends the program at the first bad line.
Script ParseScript(std::string_view name, std::string_view text);

} // namespace pc
