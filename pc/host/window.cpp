#include "pc/host/window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace pc {
namespace {

constexpr int no_display_status = 10;

/// The smallest 4:3 window. One opens at a whole multiple of it.
constexpr int unit_width = 320;
constexpr int unit_height = 240;

constexpr const char* free_title = "Kelvane - click to capture the mouse";
constexpr const char* captured_title = "Kelvane - Ctrl+F10 frees the mouse";

[[noreturn]] void FailToOpen(const char* reason)
{
    std::fprintf(stderr, "Cannot open a window (%s). Set KELVANE_PC_SCRIPT to run without one.\n", reason);
    std::exit(no_display_status);
}

template <typename Object>
Object* Opened(Object* object)
{
    if (!object)
        FailToOpen(SDL_GetError());
    return object;
}

bool IsSet(const char* variable)
{
    const char* const value = std::getenv(variable);
    return value && *value != '\0';
}

void StartVideo()
{
    // Left to choose, SDL falls back on a driver that draws nowhere, and the program would run unseen.
    if (!IsSet("SDL_VIDEODRIVER")) {
        const bool x11 = IsSet("DISPLAY");
        const bool wayland = IsSet("WAYLAND_DISPLAY");
        if (!x11 && !wayland)
            FailToOpen("there is no display");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        FailToOpen(SDL_GetError());

    // Keys are wanted as keys, not as the start of some composed character.
    SDL_StopTextInput();
}

/// The multiple of the unit that leaves at least a tenth of the desktop free each way.
int ComfortableScale()
{
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    return std::max(1, std::min(desktop.w * 9 / 10 / unit_width, desktop.h * 9 / 10 / unit_height));
}

/// The largest 4:3 rectangle in the middle of an area.
SDL_Rect Fit(int area_width, int area_height)
{
    const int width = std::min(area_width, area_height * unit_width / unit_height);
    const int height = std::min(area_height, area_width * unit_height / unit_width);
    return {(area_width - width) / 2, (area_height - height) / 2, width, height};
}

} // namespace

Window::Window()
{
    StartVideo();
    const int scale = ComfortableScale();
    window_ = Opened(SDL_CreateWindow(free_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      scale * unit_width, scale * unit_height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    renderer_ = Opened(SDL_CreateRenderer(window_, -1, 0));
    SDL_SetWindowMinimumSize(window_, unit_width, unit_height);
}

Window::~Window()
{
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::Show(Screen& screen)
{
    screen.Scan(scanned_);
    if (scanned_ == shown_)
        return;
    if (scanned_.width != shown_.width || scanned_.height != shown_.height) {
        if (texture_)
            SDL_DestroyTexture(texture_);
        texture_ = Opened(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                            scanned_.width, scanned_.height));
    }
    std::swap(shown_, scanned_);
    SDL_UpdateTexture(texture_, nullptr, shown_.pixels.data(),
                      shown_.width * static_cast<int>(sizeof(std::uint32_t)));
    Redraw();
}

void Window::Redraw()
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const SDL_Rect place = Fit(width, height);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &place);
    SDL_RenderPresent(renderer_);
}

void Window::CaptureMouse(bool capture)
{
    // Where the desktop refuses this, motion still comes while the pointer is over the window.
    SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
    has_mouse_ = capture;
    SDL_SetWindowTitle(window_, has_mouse_ ? captured_title : free_title);
}

} // namespace pc
