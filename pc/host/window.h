// An SDL2 window that shows a picture at 4:3, as large as fits.
#pragma once

#include "pc/host/host.h"

#include <SDL.h>

namespace pc {

class Window {
public:
    /// Says why and ends the program with status 10 if no window can be opened.
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Does nothing if the picture is the one already shown.
    void Show(Screen& screen);

    /// After the window has been uncovered or resized.
    void Redraw();

    bool HasMouse() const { return has_mouse_; }

    /// Takes the mouse or gives it back, and says which in the title bar.
    void CaptureMouse(bool capture);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Picture shown_;
    Picture scanned_;
    bool has_mouse_ = false;
};

} // namespace pc
