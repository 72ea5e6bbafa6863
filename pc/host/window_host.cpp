/*
 * Runs the PC in real time, with a window that Show opens for a graphics mode and closes for text
 * mode. Poll drains SDL's events, whose handlers gather the program's input in inputs_, and hands
 * that list over. Key and button changes go through Set, which keeps held_ in step with what the
 * program has been told, so that LiftAll can release whatever is down when the window or the focus
 * goes.
 */
#include "pc/host/host.h"
#include "pc/host/window.h"
#include "pc/keys.h"

#include <bitset>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>
#include <utility>

namespace pc {
namespace {

Time LocalTimeOfDay()
{
    using namespace std::chrono;
    const system_clock::time_point now = system_clock::now();
    const std::time_t calendar_time = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&calendar_time, &local);
    // At 13:05:07.25 this gives 47,107.25 seconds. Both parts come from one reading of the clock,
    // so the fraction belongs to the second beside it.
    return hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec) +
           floor<Time>(now.time_since_epoch()) % seconds(1);
}

std::optional<Control> ButtonOf(std::uint8_t button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return left_button;
    case SDL_BUTTON_RIGHT:
        return right_button;
    case SDL_BUTTON_MIDDLE:
        return middle_button;
    default:
        return std::nullopt;
    }
}

class WindowHost : public Host {
public:
    Time Now() override { return std::chrono::floor<Time>(std::chrono::steady_clock::now() - power_on_); }
    void SleepUntil(Time time) override { std::this_thread::sleep_until(power_on_ + time); }
    Time StartOfRun() override { return start_of_run_; }

    void Show(Screen& screen) override
    {
        if (!screen.IsGraphics()) {
            // The releases stay in inputs_, and the next Poll returns them although the window has
            // gone.
            LiftAll();
            window_.reset();
            return;
        }
        if (!window_)
            window_.emplace();
        window_->Show(screen);
    }

    std::vector<Input> Poll(Screen& /*screen*/) override
    {
        SDL_Event event;
        // Closing the window shuts SDL down, and the event handlers use window_ unchecked, so
        // events are read only while there is one.
        while (window_ && SDL_PollEvent(&event))
            OnEvent(event);
        return std::exchange(inputs_, {});
    }

private:
    void OnEvent(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT:
            // std::exit does not unwind the stack, so the window is closed here by hand.
            window_.reset();
            std::exit(EXIT_SUCCESS);
        case SDL_WINDOWEVENT:
            return OnWindowEvent(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return OnKey(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return OnButton(event.button);
        case SDL_MOUSEMOTION:
            return OnMotion(event.motion);
        default:
            return;
        }
    }

    void OnWindowEvent(const SDL_WindowEvent& event)
    {
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST)
            FreeMouse();
        else if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            window_->Redraw();
    }

    void OnKey(const SDL_KeyboardEvent& event)
    {
        const bool down = event.state == SDL_PRESSED;
        // F10 is not marked as held here, so Set later drops its release.
        if (down && event.keysym.scancode == SDL_SCANCODE_F10 && (event.keysym.mod & KMOD_CTRL) != 0)
            return FreeMouse();

        // SDL's scan codes are USB usages. A key that was lifted for the user stays up, though it repeats.
        const Key* key = FindKey(&Key::usage, event.keysym.scancode);
        if (key && (event.repeat == 0 || held_[key->index]))
            Set(key->index, down);
    }

    /// The click that captures the mouse is not the program's.
    void OnButton(const SDL_MouseButtonEvent& event)
    {
        const bool down = event.state == SDL_PRESSED;
        // The release of the capturing click arrives when the mouse is already captured, and Set
        // drops it because the press was not recorded.
        if (!window_->HasMouse()) {
            if (down)
                window_->CaptureMouse(true);
        } else if (const std::optional<Control> button = ButtonOf(event.button)) {
            Set(*button, down);
        }
    }

    void OnMotion(const SDL_MouseMotionEvent& event)
    {
        if (!window_->HasMouse() || (event.xrel == 0 && event.yrel == 0))
            return;

        // A modern mouse reports a thousand times a second, which would fill a program's event queue.
        if (inputs_.empty() || inputs_.back().kind != Input::Kind::Motion)
            inputs_.push_back({Input::Kind::Motion});
        // Motion adds up until a key or button comes between: moves of (3, 0) and (2, -1), a
        // press, then (1, 0) give (5, -1), the press and (1, 0).
        inputs_.back().dx += event.xrel;
        inputs_.back().dy += event.yrel;
    }

    void Set(Control control, bool down)
    {
        // A release counts only if its press did, while a repeated press goes through each time.
        if (down || held_[control])
            inputs_.push_back({down ? Input::Kind::Press : Input::Kind::Release, control});
        held_[control] = down;
    }

    void FreeMouse()
    {
        window_->CaptureMouse(false);
        // Once the focus is lost, key releases go elsewhere, and a key left down would stick for
        // the program.
        LiftAll();
    }

    void LiftAll()
    {
        for (Control control = 0; control < control_count; ++control)
            Set(control, false);
    }

    // Initialized just before start_of_run_, so that zero on the clock and the time of day at
    // power-on mean nearly the same moment.
    const std::chrono::steady_clock::time_point power_on_ = std::chrono::steady_clock::now();
    const Time start_of_run_ = LocalTimeOfDay();
    std::optional<Window> window_;
    std::bitset<control_count> held_;
    std::vector<Input> inputs_;
};

} // namespace

std::unique_ptr<Host> MakeWindowHost()
{
    return std::make_unique<WindowHost>();
}

} // namespace pc
