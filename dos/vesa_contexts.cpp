// Each operation is written once. With `Breaks` it splits a run of bytes at the end of the window; without,
// it does not test for that.
#include "dos/vesa_contexts.h"

#include "core/pixelmap/addressing.h"
#include "core/pixelmap/generic_operations.h"
#include "core/pixelmap/pixel_loops.h"
#include "dos/screen.h"
#include "dos/vbe_calls.h"

#include <algorithm>
#include <cstring>

namespace kv {

// The window's geometry and its present bank, shared by both contexts below.
VesaState vesa_state{};

namespace {

using Context = const kv_pixelmap_context*;

// Reading and drawing both use this window, so the mode has to allow both through it.
constexpr std::uint8_t window_a = 0;

// `current_bank` has to match the hardware, because `ReachBank` trusts it and skips the call when
// they agree. A window moved by any other route would send later drawing to the wrong bank.
void MoveWindow(std::uint32_t bank)
{
    vesa_state.current_bank = bank;
    VbeWindowSet(window_a, bank);
}

/// A move is a call of the BIOS, which is worth avoiding.
void ReachBank(std::uint32_t bank)
{
    if (bank != vesa_state.current_bank)
        MoveWindow(bank);
}

/// Calls `visit(video, done, count)` for the one or two pieces of a run of pixels, with the window over that
/// piece. It is `count` bytes at `video`, and comes `done` bytes into the run, which may be within a pixel.
template <bool Breaks, typename Visit>
void ForEachPiece(const kv_pixelmap& screen, int x, int y, int width, Visit visit)
{
    // Coordinates count from the pixelmap's own window, so its origin is added to reach the line
    // on the whole screen.
    const kv_vesa_line line = vesa_state.Line(screen.window_y + y);
    const int window_end = static_cast<int>(vesa_state.window_bytes);
    const int start = static_cast<int>(line.offset) + (screen.window_x + x) * BytesPerPixel(screen);
    const int bytes = width * BytesPerPixel(screen);
    // With a window of 65536 bytes and a line at offset 65280, 640 one-byte pixels from x = 0
    // split into 256 and 384 bytes. From x = 300 the start is 65580, past the end, so the clamp
    // gives 0 and all of the run falls to the second piece. A width of 0 visits nothing.
    const int before_end = Breaks && line.crosses ? std::clamp(window_end - start, 0, bytes) : bytes;

    if (before_end > 0) {
        ReachBank(line.bank);
        visit(PixelMemory(screen) + start, 0, before_end);
    }
    if (before_end < bytes) {
        const std::uint32_t bank_step = 1U << vesa_state.granularity_shift;
        // The second piece is addressed from `window_end`, so `bank_step` banks have to span
        // exactly one window. A shift of 4 gives a step of 16.
        ReachBank(line.bank + bank_step);
        visit(PixelMemory(screen) + (start + before_end - window_end), before_end, bytes - before_end);
    }
}

template <bool Breaks>
void VesaRectangleCopyTo(Context, kv_pixelmap* screen, int screen_x, int screen_y, const kv_pixelmap* source,
                         int source_x, int source_y, int width, int height)
{
    // Each row is looked up afresh, as its line has its own bank and offset. Nothing is clipped
    // here, so the rectangle has to lie within both pixelmaps.
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* const from = PixelAddress(*source, source_x, source_y + row);
        ForEachPiece<Breaks>(
            *screen, screen_x, screen_y + row, width,
            [from](std::uint8_t* video, int done, int count) { std::memcpy(video, from + done, count); });
    }
}

template <bool Breaks>
void VesaRectangleCopyFrom(Context, kv_pixelmap* destination, int destination_x, int destination_y,
                           const kv_pixelmap* screen, int screen_x, int screen_y, int width, int height)
{
    for (int row = 0; row < height; ++row) {
        std::uint8_t* const to = PixelAddress(*destination, destination_x, destination_y + row);
        ForEachPiece<Breaks>(
            *screen, screen_x, screen_y + row, width,
            [to](const std::uint8_t* video, int done, int count) { std::memcpy(to + done, video, count); });
    }
}

/// Every line of a mode without breaks, moving the window once for all the lines that it holds.
void VesaLoopCopyTo(const kv_pixelmap& screen, const kv_pixelmap& source)
{
    // A window of 65536 bytes holds 64 lines of 1024. A screen of 600 lines then takes nine full
    // groups and a last one of 24.
    const int lines_per_window = static_cast<int>(vesa_state.window_bytes / vesa_state.line_bytes);
    for (int y = 0; y < screen.height; y += lines_per_window) {
        MoveWindow(vesa_state.Line(y).bank);
        // Each group is written from the start of the window, so its first line has to be at
        // offset 0 of its bank.
        PixelLoopRectCopy(PixelMemory(screen), PixelAddress(source, 0, y), screen.width,
                          std::min(lines_per_window, screen.height - y), vesa_state.line_bytes,
                          source.row_bytes, BytesPerPixel(screen));
    }
}

/// For a source whose rows lie back to back as the screen's lines do: a whole window at a time.
void VesaLoopCopyToContiguous(const kv_pixelmap& screen, const kv_pixelmap& source)
{
    // For 480 lines of 640 bytes this is 307200, copied as four windows of 65536 bytes and a last
    // piece of 45056. Lines that cross a window's end need no care, as the copy takes no notice of
    // lines.
    const std::uint32_t bytes = screen.height * vesa_state.line_bytes;
    for (std::uint32_t done = 0; done < bytes; done += vesa_state.window_bytes) {
        MoveWindow(vesa_state.BankAt(done));
        std::memcpy(PixelMemory(screen), PixelAddress(source, 0, 0) + done,
                    std::min(vesa_state.window_bytes, bytes - done));
    }
}

template <bool Breaks>
void VesaPixelmapCopyTo(Context context, kv_pixelmap* screen, const kv_pixelmap* source)
{
    // Both loops below start at the first line of video memory and ignore the pixelmap's window,
    // so they suit only a screen that begins at the corner.
    const bool from_corner = screen->window_x == 0 && screen->window_y == 0;
    const bool whole = from_corner && source->width == screen->width && source->height == screen->height;
    const int visible_bytes = screen->width * BytesPerPixel(*screen);
    // Neither side may have a gap between its rows, or the gap would be copied as pixels and shift
    // the rows after it.
    if (whole && screen->row_bytes == visible_bytes && source->row_bytes == visible_bytes)
        return VesaLoopCopyToContiguous(*screen, *source);
    // `VesaLoopCopyTo` cannot split a line, so it is kept from modes that have breaks.
    if (whole && !Breaks)
        return VesaLoopCopyTo(*screen, *source);
    // Sizes that differ are cut to the part that both pixelmaps have.
    VesaRectangleCopyTo<Breaks>(context, screen, 0, 0, source, 0, 0, std::min(screen->width, source->width),
                                std::min(screen->height, source->height));
}

template <bool Breaks>
void VesaPixelmapCopyFrom(Context context, kv_pixelmap* destination, const kv_pixelmap* screen)
{
    VesaRectangleCopyFrom<Breaks>(context, destination, 0, 0, screen, 0, 0,
                                  std::min(screen->width, destination->width),
                                  std::min(screen->height, destination->height));
}

/// The end of the window may cut a pixel. The first piece of a run then has that pixel's low bytes as a tail,
/// and the second has the others as a head.
template <int PixelBytes>
void FillPiece(std::uint8_t* video, int done, int count, std::uint32_t colour)
{
    // Two 3-byte pixels cut after 4 bytes show both cases. The first piece has `done` 0 and
    // `count` 4: one whole pixel and a tail of 1. The second has `done` 4 and `count` 2: a head of
    // 2, with the colour shifted by 8 to pass over the byte already written. A run in one piece
    // has neither.
    const int head = done > 0 ? count % PixelBytes : 0;
    const int tail = done > 0 ? 0 : count % PixelBytes;
    PixelLoopWrite(video, head, colour >> 8 * (done % PixelBytes));
    PixelLoopFill(video + head, count / PixelBytes, PixelBytes, colour);
    PixelLoopWrite(video + count - tail, tail, colour);
}

template <bool Breaks>
void VesaRectangleFill(Context, kv_pixelmap* screen, int x, int y, int width, int height,
                       std::uint32_t colour)
{
    const auto fill = [screen, colour](std::uint8_t* video, int done, int count) {
        // This turns the run-time pixel size into the template argument that `FillPiece` needs.
        WithPixelSize(BytesPerPixel(*screen),
                      [&]<int Bytes>() { FillPiece<Bytes>(video, done, count, colour); });
    };
    for (int row = 0; row < height; ++row)
        ForEachPiece<Breaks>(*screen, x, y + row, width, fill);
}

template <bool Breaks>
void VesaPixelmapFill(Context context, kv_pixelmap* screen, std::uint32_t colour)
{
    VesaRectangleFill<Breaks>(context, screen, 0, 0, screen->width, screen->height, colour);
}

template <bool Breaks>
void VesaPixelSet(Context, kv_pixelmap* screen, int x, int y, std::uint32_t colour)
{
    ForEachPiece<Breaks>(*screen, x, y, 1, [colour](std::uint8_t* video, int done, int count) {
        // For a 2-byte pixel 1234h cut in the middle, the first piece writes 34h and the second,
        // with `done` 1, writes 12h.
        PixelLoopWrite(video, count, colour >> 8 * done);
    });
}

template <bool Breaks>
std::uint32_t VesaPixelQuery(Context, const kv_pixelmap* screen, int x, int y)
{
    std::uint32_t colour = 0;
    ForEachPiece<Breaks>(*screen, x, y, 1, [&colour](const std::uint8_t* video, int done, int count) {
        // The reverse of `VesaPixelSet`: each piece is shifted back to its place, so 34h and 12h
        // join as 1234h.
        colour |= PixelLoopRead(video, count) << 8 * done;
    });
    return colour;
}

template <bool Breaks>
void VesaCopyBits(Context context, kv_pixelmap* screen, int x, int y, const std::uint8_t* bits, int stride,
                  int start_bit, int end_bit, int rows, std::uint32_t colour)
{
    for (int row = 0; row < rows; ++row) {
        for (int bit = start_bit; bit < end_bit; ++bit) {
            // The leftmost pixel is the highest bit: bit 10 is tested in byte 1 with the mask 20h.
            // A clear bit leaves the screen as it was. `x` is the column of bit 0, not of
            // `start_bit`.
            if (bits[row * stride + bit / 8] & 0x80 >> bit % 8)
                VesaPixelSet<Breaks>(context, screen, x + bit, y + row, colour);
        }
    }
}

constexpr kv_device vesa_device = {"VESA Device"};

// Not const, because `BindScreen` fills in `selector`, which is null until then.
template <bool Breaks>
constinit kv_pixelmap_context vesa_context = {
    .identifier = Breaks ? "VESA Context (Breaks)" : "VESA Context (No Breaks)",
    .device = &vesa_device,
    .font = &fnt3x5,
    .selector = nullptr,
    .free = GenFree,
    .match = GenMatch,
    .clone = GenClone,
    .double_buffer = ScreenDoubleBuffer,
    .copy = GenNothing,
    .copy_to = VesaPixelmapCopyTo<Breaks>,
    .copy_from = VesaPixelmapCopyFrom<Breaks>,
    .fill = VesaPixelmapFill<Breaks>,
    .rectangle = GenRectangleOutline,
    .rectangle2 = GenRectangleOutline2,
    .rectangle_copy = GenNothing,
    .rectangle_copy_to = VesaRectangleCopyTo<Breaks>,
    .rectangle_copy_from = VesaRectangleCopyFrom<Breaks>,
    .rectangle_fill = VesaRectangleFill<Breaks>,
    .dirty_rectangle_copy = GenDirtyRectangleCopy,
    .dirty_rectangle_fill = GenDirtyRectangleFill,
    .pixel_set = VesaPixelSet<Breaks>,
    .pixel_query = VesaPixelQuery<Breaks>,
    .line = GenLineByPixels,
    .copy_bits = VesaCopyBits<Breaks>,
};

} // namespace

kv_pixelmap_context& VesaContext(bool crossing)
{
    // `crossing` has to be true if any line of the mode runs over a window's end, as the other
    // context ignores `crosses` and would go on past the window.
    return crossing ? vesa_context<true> : vesa_context<false>;
}

} // namespace kv
