/*
 * Runs a program from a script, on a clock that stands still until the program sleeps or has read
 * it very often. Now and SleepUntil move the clock, and Poll plays the steps that have come due by
 * it: input goes back to the caller, a wait puts off the steps after it, and a file name has the
 * screen written there at once. An environment variable decides between this host and a window.
 */
#include "pc/host/host.h"
#include "pc/host/script.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace pc {
namespace {

/// How long a program has to end after the script's last line.
constexpr Frames grace{35};

/// The clock moves only when the program sleeps. One that polls and never sleeps would stop it for good,
/// so past this many readings in a row, each costs some time.
constexpr int free_readings = 100'000;
constexpr Time reading_cost{100};

bool WritePpm(const Picture& picture, const std::string& path)
{
    std::string bytes =
        "P6\n" + std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n255\n";
    for (const std::uint32_t pixel : picture.pixels) {
        for (const int shift : {16, 8, 0})
            bytes.push_back(static_cast<char>(pixel >> shift));
    }
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing writes out what is still buffered, so that a full disk shows in good().
    file.close();
    return file.good();
}

class ScriptHost : public Host {
public:
    explicit ScriptHost(Script script) : script_(std::move(script)) {}

    Time Now() override
    {
        // The count stays at its limit until the next sleep, so each reading from the 100,001st on
        // moves the clock.
        if (readings_ < free_readings)
            ++readings_;
        else
            now_ += reading_cost;
        return now_;
    }

    void SleepUntil(Time time) override
    {
        now_ = std::max(now_, time);
        readings_ = 0;
    }

    Time StartOfRun() override { return {}; }

    void Show(Screen& /*screen*/) override {}

    std::vector<Input> Poll(Screen& screen) override
    {
        std::vector<Input> inputs;
        // Waits add to the planned time, not the present one, so a late poll causes no drift: with
        // waits of 10 and 5 frames, a first poll at frame 12 still sets the next step for frame
        // 15.
        while (next_step_ < script_.steps.size() && now_ >= resume_at_) {
            const ScriptStep& step = script_.steps[next_step_++];
            if (const Input* input = std::get_if<Input>(&step.action))
                inputs.push_back(*input);
            else if (const Frames* wait = std::get_if<Frames>(&step.action))
                resume_at_ += *wait;
            else
                WriteScreen(screen, step);
        }
        // Holds only once the steps have run out, or the loop would have gone on. A last wait that
        // ends at frame 70 gives the program until frame 105.
        if (now_ >= resume_at_ + grace)
            script_.Fail(script_.steps.empty() ? 0 : script_.steps.back().line,
                         "the program outlived its script");
        return inputs;
    }

private:
    void WriteScreen(Screen& screen, const ScriptStep& step) const
    {
        if (!screen.IsGraphics())
            script_.Fail(step.line, "the screen is not in a graphics mode");
        Picture picture;
        screen.Scan(picture);
        const auto& path = std::get<std::string>(step.action);
        if (!WritePpm(picture, path))
            script_.Fail(step.line, "cannot write '" + path + "'");
    }

    Script script_;
    std::size_t next_step_ = 0;
    Frames resume_at_{};
    Time now_{};
    int readings_ = 0;
};

} // namespace

std::unique_ptr<Host> MakeScriptHost(std::string_view name, std::string_view text)
{
    return std::make_unique<ScriptHost>(ParseScript(name, text));
}

std::unique_ptr<Host> MakeStandardHost()
{
    const char* const path = std::getenv("KELVANE_PC_SCRIPT");
    if (!path || *path == '\0')
        return MakeWindowHost();

    std::ifstream file(path);
    file.peek(); // A folder opens too, and fails only when it is read.
    // An empty file gets through, as peek then sets only the end-of-file bit, and gives a script
    // with no steps.
    if (!file) {
        std::fprintf(stderr, "%s: cannot read the script\n", path);
        std::exit(script_failure_status);
    }
    std::ostringstream text;
    text << file.rdbuf();
    return MakeScriptHost(path, text.str());
}

} // namespace pc
