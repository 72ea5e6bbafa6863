// The window host on SDL's driver that needs no display, with the desktop's events made by hand.
#include "pc/host/host.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

namespace pc::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Red on the left and blue on the right.
struct TwoPixels : Screen {
    // Cleared by a test to act as a program that went back to text mode.
    bool graphics = true;

    bool IsGraphics() const override { return graphics; }
    void Scan(Picture& picture) override { picture = {2, 1, {0xFF0000, 0x0000FF}}; }
};

// Gives each test an open window, a way to queue SDL events and a way to read what the host makes
// of them. The helpers only queue; nothing reaches the host until `Inputs` polls it.
class WindowHost : public testing::Test {
protected:
    WindowHost()
    {
        // SDL reads these variables when it starts its video and makes a renderer, so they have to
        // be set before the first `Show`.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        host->Show(screen);
        // The host does not hand out its window, so it is looked up by number; SDL counts window
        // numbers from 1.
        for (std::uint32_t id = 1; id < 10 && !window; ++id)
            window = SDL_GetWindowFromID(id);
    }

    // SDL copies the event into its queue, so a temporary one will do.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    static void Key(SDL_Scancode key, bool down, std::uint16_t modifiers = 0, bool repeat = false)
    {
        Push({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                      .state = down,
                      .repeat = repeat,
                      .keysym = {.scancode = key, .mod = modifiers}}});
    }

    static void Button(std::uint8_t button, bool down)
    {
        Push({.button = {
                  .type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, .button = button, .state = down}});
    }

    static void Move(int dx, int dy) { Push({.motion = {.type = SDL_MOUSEMOTION, .xrel = dx, .yrel = dy}}); }

    /// A press is "+" and the control in decimal, a release "-" and the same, and motion "dx,dy".
    std::vector<std::string> Inputs()
    {
        std::vector<std::string> inputs;
        for (const Input& input : host->Poll(screen)) {
            std::string& text = inputs.emplace_back();
            if (input.kind == Input::Kind::Motion)
                text.append(std::to_string(input.dx)).append(",").append(std::to_string(input.dy));
            else
                text.append(input.kind == Input::Kind::Press ? "+" : "-")
                    .append(std::to_string(input.control));
        }
        return inputs;
    }

    TwoPixels screen;
    std::unique_ptr<Host> host = MakeWindowHost();
    SDL_Window* window = nullptr;
};

TEST_F(WindowHost, KeysArriveByTheirIndex)
{
    for (const SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_Q, SDL_SCANCODE_MUTE, SDL_SCANCODE_SLASH,
                                   SDL_SCANCODE_F10, SDL_SCANCODE_UP, SDL_SCANCODE_RCTRL})
        Key(key, true);
    Key(SDL_SCANCODE_Q, true, 0, true);
    Key(SDL_SCANCODE_Q, false);
    // Mute has no index and is dropped. Up is 200, its scan code 72 plus 128. The repeat of Q
    // comes through as another press.
    EXPECT_THAT(Inputs(), ElementsAre("+1", "+16", "+53", "+68", "+200", "+157", "+16", "-16"));
}

TEST_F(WindowHost, AClickCapturesTheMouseAndFreeingItLiftsWhatIsHeld)
{
    void (*const ways_to_free[])() = {
        [] { Key(SDL_SCANCODE_F10, true, KMOD_RCTRL); },
        [] { Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}); },
    };
    for (void (*free_mouse)() : ways_to_free) {
        Move(50, 50);
        Button(SDL_BUTTON_LEFT, true);
        Button(SDL_BUTTON_LEFT, false);
        // The click that captures the mouse is swallowed together with its release, and so is the
        // motion before it.
        EXPECT_THAT(Inputs(), ElementsAre());
        EXPECT_THAT(SDL_GetWindowTitle(window), HasSubstr("Ctrl+F10"));

        Move(1, 2);
        Move(3, -5);
        Button(SDL_BUTTON_RIGHT, true);
        Key(SDL_SCANCODE_Q, true);
        // The two motions arrive as one, 1 + 3 and 2 - 5, ahead of the presses that followed them.
        EXPECT_THAT(Inputs(), ElementsAre("4,-3", "+257", "+16"));

        free_mouse();
        // Q is still down on the real keyboard, but the PC has already been told of its release,
        // so neither this repeat nor the real release may reach it.
        Key(SDL_SCANCODE_Q, true, 0, true);
        Key(SDL_SCANCODE_Q, false);
        EXPECT_THAT(Inputs(), ElementsAre("-16", "-257"));
        EXPECT_THAT(SDL_GetWindowTitle(window), HasSubstr("click"));
    }
}

TEST_F(WindowHost, ThePictureIsFourByThreeWithSharpPixelsInAWindowOfAnyShape)
{
    const auto colours_at = [this](int width, int height, std::initializer_list<SDL_Point> points) {
        SDL_SetWindowSize(window, width, height);
        // Polling lets the host see the new size and draw for it; the surface is fetched only
        // afterwards, as a resize makes an earlier one invalid.
        Inputs();
        const SDL_Surface* surface = SDL_GetWindowSurface(window);
        std::vector<std::uint32_t> colours;
        for (const SDL_Point& point : points)
            colours.push_back(
                static_cast<std::uint32_t*>(surface->pixels)[point.y * surface->pitch / 4 + point.x] &
                0xFFFFFF);
        return colours;
    };
    // At height 300 the picture is 400 wide, which leaves bars of 300 on both sides. Red fills 300
    // to 499 and blue 500 to 699, with no blended column between them.
    EXPECT_THAT(colours_at(1000, 300, {{299, 0}, {300, 0}, {499, 0}, {500, 0}, {699, 299}, {700, 299}}),
                ElementsAre(0, 0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF, 0));
    // At width 400 the picture is 300 high, so the bars are 100 rows above and below.
    EXPECT_THAT(colours_at(400, 500, {{0, 99}, {0, 100}, {399, 399}, {399, 400}}),
                ElementsAre(0, 0xFF0000, 0x0000FF, 0));
}

TEST_F(WindowHost, ClosingItEndsTheProgramAndTextModeOnlyClosesIt)
{
    EXPECT_EXIT((Push({.type = SDL_QUIT}), Inputs()), testing::ExitedWithCode(0), "^$");

    screen.graphics = false;
    host->Show(screen);
    // The window went with SDL's video, so `window` must not be used from here on.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0U);
    EXPECT_THAT(Inputs(), ElementsAre());
}

} // namespace
} // namespace pc::test
