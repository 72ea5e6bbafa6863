// Running a built program on the script host, whose language docs/pc.md describes.
#pragma once

#include "pc/host/host.h"
#include "tests/programs/process.h"

namespace kv::test {

/// Where the build puts a program, and the sample data.
std::string ProgramPath(const std::string& name);
std::string SampleDataPath();

struct Launch {
    std::string program; ///< Its name, such as "meshlook".
    std::vector<std::string> arguments;
    std::string script;
    Environment environment; ///< KELVANE_PATH is the sample data unless this sets it.
    std::string directory;   ///< Where it runs; by default an empty one.
};

struct Outcome : Ending {
    std::map<std::string, pc::Picture> screens; ///< The line "screen title" gives `screens["title"]`.
};

/// Runs the program to its end.
Outcome RunScripted(const Launch& launch);

} // namespace kv::test
