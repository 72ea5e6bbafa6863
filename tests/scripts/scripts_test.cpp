#include "tests/programs/scripted_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kv::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

/// What the stand-in for dpkg-query says of every package.
enum class Packages { Installed, Missing };

/// The first of the folders on PATH that holds `name`.
std::string Which(const std::string& name)
{
    std::istringstream folders(std::getenv("PATH"));
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((folder + "/" + name).c_str(), X_OK) == 0)
            return folder + "/" + name;
    }
    return name;
}

// Splits at white space, so that two command lines compare alike whatever their spacing.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

/// The first line of `text` that starts with `start`, or none.
std::string LineStarting(const std::string& text, const std::string& start)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(start))
            return line;
    }
    return {};
}

std::set<fs::path> Listing(const std::string& folder)
{
    // Names alone, folders included: a file whose bytes change goes unnoticed. The set makes the
    // order of the iteration irrelevant.
    std::set<fs::path> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        names.insert(entry.path());
    return names;
}

/// A copy of the scripts in `kelvane`, and a user's folder `user` beside it. The commands that
/// install and build are stand-ins, in `stubs` and first on PATH, that write each call into `calls`.
/// `bare` holds the stand-ins but for sudo, and no more of the system than a script needs to start.
class Sandbox {
public:
    explicit Sandbox(Packages packages)
    {
        fs::create_directories(Path("kelvane"));
        for (const char* name : {"run.sh", "test.sh", "scripts"})
            fs::copy(KELVANE_SOURCE_DIR "/" + std::string(name), Path("kelvane/") + name,
                     fs::copy_options::recursive);
        fs::create_directories(Path("user"));
        fs::create_directories(Path("stubs"));
        fs::create_directories(Path("bare"));

        const std::string record = "#!/bin/sh\necho \"${0##*/} $*\" >>'" + Path("calls") + "'\n";
        const std::string status =
            packages == Packages::Installed ? "echo 'install ok installed'\n" : "exit 1\n";
        for (const auto& [name, body] : {std::pair{"cmake", ""},
                                         {"ctest", ""},
                                         {"apt-get", ""},
                                         {"sudo", "exec \"$@\"\n"},
                                         {"dpkg-query", status.c_str()}}) {
            const std::string stub = directory_.Write("stubs/" + std::string(name), record + body);
            fs::permissions(stub, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                            fs::perm_options::add);
            if (std::string_view(name) != "sudo")
                fs::create_symlink(stub, Path("bare/") + name);
        }
        // Links to single tools, because the folders that hold them may hold a real sudo as well.
        for (const char* tool : {"bash", "dirname", "basename", "mkdir", "setpriv"})
            fs::create_symlink(Which(tool), Path("bare/") + tool);
    }

    std::string Path(std::string_view name) const { return directory_.Path(name); }
    void Write(std::string_view name, std::string_view bytes) const { directory_.Write(name, bytes); }
    std::string Calls() const { return directory_.Read("calls"); }

    /// Gives the copy the built programs, and a copy of the sample data.
    void AddBuild() const
    {
        fs::create_directories(Path("kelvane/build"));
        // The programs are linked, but the data is a real copy, so that a script that adds files
        // to it shows up and leaves the sample data alone.
        fs::create_directory_symlink(fs::path(ProgramPath("game")).parent_path(), Path("kelvane/build/bin"));
        fs::copy(SampleDataPath(), Path("kelvane/build/dat"), fs::copy_options::recursive);
    }

    /// Lets a user other than this one use all of it.
    void OpenToAll() const
    {
        // The folder comes from mkdtemp, which lets its owner alone enter.
        fs::permissions(Path(""), fs::perms::all);
        // Links are left out because permissions() follows them, and would change the system's own
        // tools behind the links in bare. Call this once the sandbox is complete, as files added
        // later keep the rights they are made with.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Path("")))
            if (!entry.is_symlink())
                fs::permissions(entry.path(), fs::perms::all);
    }

    Ending Run(const std::vector<std::string>& command, const std::string& folder,
               Environment environment = {}) const
    {
        environment.try_emplace("PATH", Path("stubs") + ":" + std::getenv("PATH"));
        return Process(command, environment, Path(folder)).Wait();
    }

private:
    TemporaryDirectory directory_;
};

TEST(SetUpScripts, HelpPrintsTheUsageAndDoesNothingElse)
{
    const struct {
        std::vector<std::string> command;
        std::string usage;
    } runs[] = {
        {{"./test.sh", "--help"}, "usage: ./test.sh [option for cmake...]\n"},
        {{"./test.sh", "-h"}, "usage: ./test.sh [option for cmake...]\n"},
        {{"./run.sh", "--help"},
         "usage: ./run.sh [game | meshlook | mirrorspin | layershow | vbelist] [argument...]\n"},
        {{"./run.sh", "-h"},
         "usage: ./run.sh [game | meshlook | mirrorspin | layershow | vbelist] [argument...]\n"},
    };
    for (const auto& [command, usage] : runs) {
        // Packages are missing on purpose: a script that went on past the help would try to
        // install them and leave a call.
        const Sandbox sandbox(Packages::Missing);
        const Ending ending = sandbox.Run(command, "kelvane");
        EXPECT_EQ(ending.status, 0) << command[0] << ending.errors;
        EXPECT_THAT(ending.output, StartsWith(usage));
        EXPECT_GE(std::ranges::count(ending.output, '\n'), 2) << "it says what the arguments mean";
        EXPECT_EQ(sandbox.Calls(), "") << command[0];
        EXPECT_FALSE(fs::exists(sandbox.Path("kelvane/build"))) << command[0];
    }
}

TEST(SetUpScripts, OtherArgumentsKeepTheirMeaning)
{
    const Sandbox sandbox(Packages::Installed);
    // A wrong argument ends with status 2 and puts the usage on the error stream, while a request
    // for help prints it on the output.
    const Ending unknown = sandbox.Run({"./run.sh", "--game"}, "kelvane");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_THAT(unknown.errors, StartsWith("usage: ./run.sh [game |"));
    EXPECT_EQ(sandbox.Calls(), "");

    // What the caller adds comes last on the line, after the script's own options for cmake.
    sandbox.Run({"./test.sh", "-DCMAKE_BUILD_TYPE=Debug"}, "kelvane");
    EXPECT_THAT(sandbox.Calls(),
                HasSubstr("cmake --preset default -DKELVANE_TESTS=ON -DCMAKE_BUILD_TYPE=Debug\n"));
}

TEST(SetUpScripts, ARelativeScriptAndItsScreensAreTakenFromTheUsersFolder)
{
    const Sandbox sandbox(Packages::Installed);
    sandbox.AddBuild();
    const std::set<fs::path> data = Listing(sandbox.Path("kelvane/build/dat"));

    // The sample scene, played for a while, as it shows when meshlook starts in the data's folder.
    const std::string play = "wait 1\ntap .\nwait 20\nscreen ";
    const TemporaryDirectory reference;
    const Environment in_the_data = {
        {"KELVANE_PATH", SampleDataPath()},
        {"KELVANE_PC_SCRIPT", reference.Write("script", play + reference.Path("view") + "\ntap q\n")}};
    // Started without run.sh and from within the data, this gives the picture that run.sh has to
    // match from another folder.
    ASSERT_EQ(Process({ProgramPath("meshlook"), "@sample.cmd"}, in_the_data, SampleDataPath()).Wait().status,
              0);

    const struct {
        std::string program;
        std::string script;
        std::string view; ///< The screen that it writes, where known.
        std::string path; ///< KELVANE_PATH, which the sample scene does not need.
    } runs[] = {
        {"meshlook", play + "view.ppm\ntap q\n", reference.Read("view"), ""},
        {"meshlook", play + "view.ppm\ntap q\n", reference.Read("view"), sandbox.Path("user")},
        {"game", "wait 80\ntap space\nwait 70\nscreen view.ppm\ntap q\n", "", ""},
    };
    for (const auto& [program, script, view, path] : runs) {
        // A picture left by the run before must not pass for this one's.
        fs::remove(sandbox.Path("user/view.ppm"));
        sandbox.Write("user/script.txt", script);
        // This name and view.ppm are relative, so they have to resolve against the user's folder,
        // where the command starts, and not against the data's.
        Environment environment = {{"KELVANE_PC_SCRIPT", "script.txt"}};
        if (!path.empty())
            environment["KELVANE_PATH"] = path;
        const Ending ending = sandbox.Run({sandbox.Path("kelvane/run.sh"), program}, "user", environment);
        EXPECT_EQ(ending.status, 0) << program << ending.errors;
        const std::string shown = ReadFile(sandbox.Path("user/view.ppm"));
        EXPECT_THAT(shown, StartsWith("P6")) << program;
        if (!view.empty()) {
            // Comparing inside EXPECT_TRUE keeps the bytes of both pictures out of the failure
            // message.
            EXPECT_TRUE(shown == view) << program << " shows another picture";
        }
        EXPECT_EQ(Listing(sandbox.Path("kelvane/build/dat")), data) << program;
    }
}

TEST(SetUpScripts, WithoutRootOrSudoTheyPrintTheCommandThatTheyRun)
{
    const Sandbox sandbox(Packages::Missing);
    sandbox.OpenToAll();

    // As a user who is not root and has no sudo on PATH.
    std::vector<std::string> command = {"./run.sh", "vbelist"};
    // Root needs no sudo and would install at once, so the script then runs under an unprivileged
    // id.
    if (geteuid() == 0)
        command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    const Ending refused = sandbox.Run(command, "kelvane", {{"PATH", sandbox.Path("bare")}});
    EXPECT_EQ(refused.status, 1) << refused.errors;
    const std::string shown = LineStarting(refused.errors, "    sudo ");
    EXPECT_EQ(shown, "    sudo apt-get install -y --no-install-recommends cmake make g++ libsdl2-dev");

    // As root, or with sudo: the same command, but quiet.
    sandbox.Run({"./run.sh", "vbelist"}, "kelvane");
    std::vector<std::string> ran = Words(LineStarting(sandbox.Calls(), "apt-get install "));
    // The two commands may differ in -qq and sudo alone; the other words have to agree, in their
    // order too.
    std::erase(ran, "-qq");
    std::vector<std::string> typed = Words(shown);
    std::erase(typed, "sudo");
    EXPECT_EQ(ran, typed);
}

} // namespace
} // namespace kv::test
