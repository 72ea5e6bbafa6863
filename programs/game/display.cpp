/*
 * Opens the screen, makes each frame in an off-screen colour buffer with a depth buffer, and swaps
 * it in. Clearing works on the whole frame, while rendering goes to a centred window that can be
 * stepped through fixed sizes. The flash changes one palette entry, so it recolours space without
 * any drawing.
 */
#include "programs/game/display.h"

#include "programs/common/failure.h"

#include <kelvane/dos_display.h>
#include <kelvane/zbuffer.h>

#include <algorithm>
#include <array>

namespace game {
namespace {

struct ViewSize {
    int width;
    int height;
};

// Every size keeps the ratio of 8 to 5, so stepping does not change the picture's shape.
constexpr std::array<ViewSize, 5> view_sizes = {{{320, 200}, {248, 155}, {200, 125}, {160, 100}, {128, 80}}};

// Multiplying by this repeats a colour index in four pixels: 67, or 0x43, becomes 0x43434343.
constexpr std::uint32_t every_byte = 0x01010101;

constexpr kv_colour hit_colour = 0xE02020;
/// Last step first.
constexpr std::array<kv_colour, 4> fade_colours = {0x07071F, 0x0A0A30, 0x0E0E50, 0x141480};

/// Replaces `window` by one of the given size in the middle of `parent`.
void CentreWindow(kv_pixelmap*& window, const kv_pixelmap* parent, int width, int height)
{
    if (window != nullptr)
        KvPixelmapFree(window);
    // A 248 by 155 window in a 320 by 200 parent starts at (36, 22). A parent that is too small
    // gives 0, not a negative start.
    window = KvPixelmapCreateWindow(parent, std::max(parent->width - width, 0) / 2,
                                    std::max(parent->height - height, 0) / 2, width, height);
}

} // namespace

Display::Display() : screen_(KvDosGfxBegin(nullptr))
{
    whole_.colour = KvPixelmapMatch(screen_, KV_PMMATCH_OFFSCREEN);
    Show();
    whole_.depth = KvPixelmapCreate(KV_PMT_DEPTH_16, screen_->width, screen_->height, nullptr, 0);
    if (whole_.depth == nullptr)
        kv::Fail("could not alocate depth buffer");
    ViewSizeSet(screen_->width, screen_->height);
    // Needs the pixel types of both buffers, so it comes after they are made.
    KvZbBegin(whole_.colour->type, whole_.depth->type);
}

void Display::Clear()
{
    kv::ClearFrame(whole_, space_colour * every_byte);
}

void Display::Render(kv_actor* root, kv_actor* camera)
{
    kv::RenderFrame(view_, root, camera);
}

void Display::Show()
{
    whole_.colour = KvPixelmapDoubleBuffer(screen_, whole_.colour);
}

void Display::ViewSizeStep(int step)
{
    const int next = view_size_ + step;
    // A step past either end changes nothing.
    if (next < 0 || next >= std::ssize(view_sizes))
        return;
    view_size_ = next;
    ViewSizeSet(view_sizes[next].width, view_sizes[next].height);
}

void Display::ViewSizeSet(int width, int height)
{
    CentreWindow(view_.colour, whole_.colour, width, height);
    CentreWindow(view_.depth, whole_.depth, width, height);
}

void BackgroundFlash::Start()
{
    KvDosGfxPaletteSetEntry(space_colour, hit_colour);
    steps_left_ = fade_colours.size();
}

void BackgroundFlash::Step()
{
    // Counts down from index 3 to 0, so the fourth step leaves the same colour that
    // BackgroundRestore sets.
    if (steps_left_ > 0)
        KvDosGfxPaletteSetEntry(space_colour, fade_colours[--steps_left_]);
}

void BackgroundRestore()
{
    KvDosGfxPaletteSetEntry(space_colour, fade_colours[0]);
}

} // namespace game
