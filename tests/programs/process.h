// Running another program from a test.
#pragma once

#include "tests/support/temporary_directory.h"

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace kv::test {

using Environment = std::map<std::string, std::string>;

/// How a process ended.
struct Ending {
    int status = 0; ///< Its exit status, or 128 plus the signal that killed it.
    std::string output;
    std::string errors;
};

/// A running program. If it is still running when the scope ends, it is terminated.
class Process {
public:
    /// Starts `command` in `directory`. It has the test's environment without DISPLAY, WAYLAND_DISPLAY and
    /// the KELVANE_ variables, and then `environment`.
    Process(std::vector<std::string> command, const Environment& environment, const std::string& directory);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// What it has written on standard output so far.
    std::string Output() const { return streams_.Read("output"); }

    /// Waits for it to end. A process that lasts two minutes is killed.
    Ending Wait();

private:
    TemporaryDirectory streams_;
    pid_t id_;
};

} // namespace kv::test
