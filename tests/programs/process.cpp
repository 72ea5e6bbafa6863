/*
 * Starts a command in a child process and later collects how it ended and what it wrote. The child
 * sends its two output streams to files in a temporary directory, adjusts its environment and then
 * turns into the command. Files instead of pipes mean that the child cannot stall on a full pipe,
 * and that its output can be read while it runs. The process number drops to zero once Wait has
 * been called, which tells the destructor that nothing is left to stop.
 */
#include "tests/programs/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace kv::test {
namespace {

constexpr unsigned longest_life = 120; // Seconds.
constexpr int cannot_run_status = 127;
constexpr int signal_status_base = 128;

void Redirect(int stream, const std::string& path)
{
    // The copy that dup2 makes stays open across exec, while the descriptor from open closes by
    // itself.
    dup2(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), stream);
}

void SetEnvironment(const Environment& environment)
{
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "KELVANE_PATH", "KELVANE_DOS_GFX", "KELVANE_PC_SCRIPT"})
        unsetenv(name);
    for (const auto& [name, value] : environment)
        setenv(name.c_str(), value.c_str(), /*overwrite=*/1);
}

[[noreturn]] void Become(std::vector<std::string>& command, const std::string& directory)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // execvp finds the end of the arguments by this null pointer.
    arguments.push_back(nullptr);

    // A pending alarm survives exec, so the limit also holds for the new program. On Linux SIGALRM
    // is 14, which Wait reports as 128 + 14 = 142.
    alarm(longest_life);
    if (chdir(directory.c_str()) != 0) {
        std::perror(directory.c_str());
    } else {
        execvp(arguments[0], arguments.data());
        std::perror(arguments[0]);
    }
    // Reached only when chdir or exec failed. _exit skips the exit handlers and buffered output
    // that the child inherited from the test. The message from perror is already in the errors
    // file.
    _exit(cannot_run_status);
}

} // namespace

Process::Process(std::vector<std::string> command, const Environment& environment,
                 const std::string& directory)
    : id_(fork())
{
    if (id_ < 0) {
        std::perror("fork");
        std::abort();
    }
    if (id_ == 0) {
        Redirect(STDOUT_FILENO, streams_.Path("output"));
        Redirect(STDERR_FILENO, streams_.Path("errors"));
        SetEnvironment(environment);
        Become(command, directory);
    }
}

Process::~Process()
{
    if (id_ != 0) {
        kill(id_, SIGTERM);
        Wait();
    }
}

Ending Process::Wait()
{
    int status = 0;
    // Clears id_ while reaping, so that the destructor cannot signal a number the system may have
    // given to another process.
    waitpid(std::exchange(id_, 0), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : signal_status_base + WTERMSIG(status), Output(),
            streams_.Read("errors")};
}

} // namespace kv::test
