// meshlook in a real window, on a virtual X server.

#include "tests/programs/meshlook_fixture.h"

#include <chrono>
#include <thread>

namespace kv::test {
namespace {

constexpr int desktop_width = 1280;
constexpr int desktop_height = 1024;

/// Polls `condition` for up to a minute.
bool Eventually(const auto& condition)
{
    for (int attempt = 0; attempt < 600; ++attempt) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

/// The box around the orange of the desktop, whose pixels end the server's frame buffer file.
Box FindOrange(const std::string& frame_buffer)
{
    pc::Picture orange{desktop_width, desktop_height};
    for (std::size_t at = frame_buffer.size() - 4 * desktop_width * desktop_height; at < frame_buffer.size();
         at += 4)
        orange.pixels.push_back(frame_buffer.compare(at, 3, "\x00\x80\xFF", 3) == 0);
    return Silhouette(orange);
}

using MeshlookWindow = MeshlookTest;

TEST_F(MeshlookWindow, ShowsTheSceneAndQuitsAtAKeyPress)
{
    const std::string desktop = std::to_string(desktop_width) + "x" + std::to_string(desktop_height) + "x24";
    const Process server(
        {"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", desktop, "-fbdir", files.Path()}, {},
        files.Path());
    ASSERT_TRUE(Eventually([&] { return server.Output().ends_with('\n'); })) << "Xvfb did not start";

    std::string display = ":";
    display += std::to_string(std::stoi(server.Output()));

    // The desktop's own libraries keep memory until the end. The scripted runs look for leaks.
    const Environment environment = {{"DISPLAY", display},
                                     {"KELVANE_DOS_GFX", "VESA,W:640,H:480,B:24"},
                                     {"ASAN_OPTIONS", "detect_leaks=0"}};
    Process viewer({ProgramPath("meshlook"), "@scene.cmd"}, environment, files.Path());

    // The plate is 153.6 by 92.2 pixels of the mode, whatever the size of the window.
    Box plate;
    ASSERT_TRUE(Eventually([&] {
        plate = FindOrange(files.Read("Xvfb_screen0"));
        return plate.Width() > 100 && std::abs(plate.Width() / plate.Height() - 153.6 / 92.2) < 0.05;
    })) << plate;

    // With no window manager, keys go to the window under the pointer.
    const std::string x = std::to_string(static_cast<int>(plate.left));
    const std::string y = std::to_string(static_cast<int>(plate.top));
    ASSERT_EQ(Process({"xdotool", "mousemove", x, y, "key", "q"}, environment, files.Path()).Wait().status,
              0);
    const Ending ending = viewer.Wait();
    EXPECT_EQ(ending.status, 0) << ending.errors;
}

} // namespace
} // namespace kv::test
