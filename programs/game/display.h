// The screen, the buffers that a frame is made in, and the colour of space.
#pragma once

#include "programs/common/frame.h"

namespace game {

/// Palette entries.
enum : std::uint8_t {
    text_colour = 63,
    space_colour = 67,
    prompt_colour = 140,
    caption_colour = 175,
    crosshair_colour = 250,
};

class Display {
public:
    /// Opens the screen and starts the renderer. The library frees the buffers when it ends.
    Display();

    /// The whole of the next frame, for drawing on.
    kv_pixelmap* Back() const { return whole_.colour; }

    /// Fills the frame with empty space.
    void Clear();

    /// Draws a scene into the view, which is the whole frame until its size is stepped.
    void Render(kv_actor* root, kv_actor* camera);

    /// Puts the frame on the screen.
    void Show();

    /// Makes the view one size smaller (1) or larger (-1), if there is such a size.
    void ViewSizeStep(int step);

private:
    void ViewSizeSet(int width, int height);

    kv_pixelmap* screen_;
    kv::Frame whole_{};
    kv::Frame view_{}; ///< Windows on `whole_`.
    int view_size_ = 0;
};

/// Space flashes when the ship is hit: red until the first step, and then a blue that each step dims.
class BackgroundFlash {
public:
    void Start();
    void Step();

private:
    std::size_t steps_left_ = 0;
};

/// Gives space its usual dark blue.
void BackgroundRestore();

} // namespace game
