// Where the PC meets the world: a host shows a picture, yields input and tells the time.
#pragma once

#include "pc/clock.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace pc {

/// What is on the screen: rows of 0x00RRGGBB from the top. It is empty in text mode.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    friend bool operator==(const Picture&, const Picture&) = default;
};

/// The adapter's output, which a host scans only when it needs a picture.
class Screen {
public:
    virtual ~Screen() = default;
    virtual bool IsGraphics() const = 0;
    virtual void Scan(Picture& picture) = 0;
};

/// Something that goes down and up: a key, by its index in the key table, or a mouse button.
using Control = std::uint16_t;
enum : Control { left_button = 0x100, right_button, middle_button, control_count };

struct Input {
    enum class Kind { Press, Release, Motion };

    Kind kind;
    Control control = 0; ///< What was pressed or released.
    int dx = 0;          ///< Motion in mickeys, right and down being positive.
    int dy = 0;
};

class Host {
public:
    virtual ~Host() = default;

    virtual Time Now() = 0;
    virtual void SleepUntil(Time time) = 0;

    /// The time since midnight at power-on.
    virtual Time StartOfRun() = 0;

    /// Called for each frame and change of mode, and in each frame slot of a program that shows no frames.
    virtual void Show(Screen& screen) = 0;

    /// Called once a frame slot for the input since the last. Does not return if the program is to end.
    virtual std::vector<Input> Poll(Screen& screen) = 0;
};

/// A window on the desktop, open while the PC is in a graphics mode.
std::unique_ptr<Host> MakeWindowHost();

/// No window, and a virtual clock: `text` is a script, and `name` is what messages call it.
std::unique_ptr<Host> MakeScriptHost(std::string_view name, std::string_view text);

/// The script in the file that KELVANE_PC_SCRIPT names, else a window.
std::unique_ptr<Host> MakeStandardHost();

} // namespace pc
