/*
 * Turns a launch description into a finished run with its captured pictures. The script is
 * rewritten so that its screens land in a temporary directory, and is then passed to the program
 * by file name through the environment. When the process has ended, the files in that directory
 * are parsed and stored under the names the script gave them.
 */
#include "tests/programs/scripted_run.h"

#include <filesystem>
#include <sstream>

namespace kv::test {
namespace {

/// The picture in a binary PPM, or an empty one.
pc::Picture ParsePpm(const std::string& bytes)
{
    std::istringstream stream(bytes);
    pc::Picture picture;
    std::string magic;
    int brightest = 0;
    stream >> magic >> picture.width >> picture.height >> brightest;
    // Skips the single white-space byte after the header. Left in place, it would shift all the
    // colour bytes by one.
    stream.ignore();
    for (unsigned char rgb[3]; stream.read(reinterpret_cast<char*>(rgb), sizeof rgb);)
        picture.pixels.push_back(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
    // A wrong format or a short file gives an empty picture, never a partly filled one.
    const bool whole = magic == "P6" && std::ssize(picture.pixels) == picture.width * picture.height;
    return whole ? picture : pc::Picture{};
}

/// The script with each screen written into `directory`.
std::string WithScreensIn(const TemporaryDirectory& directory, const std::string& script)
{
    std::istringstream lines(script);
    std::string result;
    for (std::string line; std::getline(lines, line);) {
        std::string verb;
        std::string name;
        // With the directory /tmp/x, for example, "screen first" becomes "screen /tmp/x/first",
        // while lines with another verb pass unchanged.
        std::istringstream(line) >> verb >> name;
        result += (verb == "screen" ? "screen " + directory.Path(name) : line) + '\n';
    }
    return result;
}

} // namespace

std::string ProgramPath(const std::string& name)
{
    return KELVANE_PROGRAM_DIR "/" + name;
}

std::string SampleDataPath()
{
    return KELVANE_DATA_DIR;
}

Outcome RunScripted(const Launch& launch)
{
    // Both directories are declared before the process, so they are removed after it has gone.
    const TemporaryDirectory scratch;
    const TemporaryDirectory screens;

    std::vector<std::string> command = launch.arguments;
    command.insert(command.begin(), ProgramPath(launch.program));
    Environment environment = launch.environment;
    // try_emplace keeps a value the caller has set, so a test can point the program at other data.
    environment.try_emplace("KELVANE_PATH", SampleDataPath());
    environment.try_emplace("KELVANE_PC_SCRIPT",
                            scratch.Write("script", WithScreensIn(screens, launch.script)));

    Process process(command, environment, launch.directory.empty() ? scratch.Path() : launch.directory);
    // The screens are read only after the program has ended, when their files are complete.
    Outcome outcome{process.Wait()};
    for (const auto& file : std::filesystem::directory_iterator(screens.Path()))
        outcome.screens[file.path().filename()] = ParsePpm(ReadFile(file.path()));
    return outcome;
}

} // namespace kv::test
