// Finding a VESA mode, setting it, and working out how its lines lie in the bank window.
#include "core/pixelmap/pixel_types.h"
#include "core/runtime/scope_exit.h"
#include "dos/device_setup.h"
#include "dos/screen.h"
#include "dos/vbe_calls.h"
#include "dos/vesa_contexts.h"
#include "dos/vga.h"
#include "pc/real_mode.h"

#include <kelvane/diagnostics.h>

#include <algorithm>
#include <bit>

namespace kv {
namespace {

namespace vbe = pc::vbe;

constexpr std::uint32_t kilobyte = 1024;
// The BIOS counts video memory in blocks of 64 KB, so a count of 16 is 1048576 bytes.
constexpr std::uint32_t memory_unit = 64 * kilobyte;
constexpr std::uint32_t shortest_widened_line = 64;

/// What the BIOS says of a mode. Sizes are in bytes.
struct VesaMode {
    std::uint16_t number;
    std::int32_t width;
    std::int32_t height;
    std::int32_t depth;
    std::uint32_t pixel_bytes;
    std::uint32_t line_bytes;
    std::uint32_t window_bytes;
    std::uint32_t granule_bytes;
    std::uint32_t memory_bytes;

    std::uint32_t VisibleBytes() const { return width * pixel_bytes; }

    /// The least line length that is a power of two.
    std::uint32_t WidenedLine() const
    {
        // A line of 640 bytes becomes 1024, one of 1024 stays as it is, and a very short one is
        // raised to 64.
        return std::max(shortest_widened_line, std::bit_ceil(VisibleBytes()));
    }
};

/// The spare bits of a direct-colour pixel do not count, so B:24 finds modes of 3 and of 4 bytes.
std::int32_t VesaModeDepth(const VbeBlock& info)
{
    if (info[vbe::mode::memory_model] != vbe::direct_colour)
        return info[vbe::mode::bits_per_pixel];
    // The sum of the three channels tells a 5:5:5 mode, 15 bits, from a 5:6:5 mode, 16 bits,
    // though both take 2 bytes a pixel.
    return info[vbe::mode::red_size] + info[vbe::mode::green_size] + info[vbe::mode::blue_size];
}

std::optional<VesaMode> QueryMode(std::uint16_t number, const VbeBlock& controller)
{
    VbeBlock info{};
    if (VbeModeInfo(&info, number) != 0)
        return std::nullopt;
    const auto word = pc::Load<std::uint16_t>;
    // Bits are rounded up to whole bytes, so 15 bits take (15 + 7) / 8 = 2. The window size and
    // the granularity arrive in kilobytes, and the window is cut to one segment at most.
    return VesaMode{
        .number = number,
        .width = word(info, vbe::mode::width),
        .height = word(info, vbe::mode::height),
        .depth = VesaModeDepth(info),
        .pixel_bytes = (info[vbe::mode::bits_per_pixel] + 7U) / 8,
        .line_bytes = word(info, vbe::mode::line_bytes),
        .window_bytes = std::min(word(info, vbe::mode::window_size) * kilobyte, pc::segment_bytes),
        .granule_bytes = word(info, vbe::mode::granularity) * kilobyte,
        .memory_bytes = word(controller, vbe::controller::total_memory) * memory_unit,
    };
}

void ReportUnableToSet(std::int32_t bits, std::int32_t width, std::int32_t height)
{
    KvFailure("Unable to set %d VESA mode %d,%d", bits, width, height);
}

// The first mode whose width, height and depth all match is taken. A mode that cannot be queried
// ends the search with a failure instead of being passed over.
std::optional<VesaMode> SearchModes(const kv_device_setup& setup, const VbeModeList& numbers,
                                    const VbeBlock& controller)
{
    for (const std::uint16_t number : numbers) {
        if (number == vbe::end_of_modes)
            break;
        const std::optional<VesaMode> mode = QueryMode(number, controller);
        if (!mode) {
            KvFailure("Unable to read VESA mode information");
            return std::nullopt;
        }
        if (mode->width == setup.width && mode->height == setup.height && mode->depth == setup.bits)
            return mode;
    }
    ReportUnableToSet(setup.bits, setup.width, setup.height);
    return std::nullopt;
}

std::optional<VesaMode> QueryChosenMode(std::uint16_t number, const VbeBlock& controller)
{
    const std::optional<VesaMode> mode = QueryMode(number, controller);
    if (!mode)
        KvFailure("Unable to query VESA mode %d", number);
    return mode;
}

/// Fills in the record's size and depth from the mode that it finds. None after a failure.
std::optional<VesaMode> VesaModeFind(kv_device_setup& setup)
{
    if (VbeBufferAllocate() != 0) {
        KvFailure("Could not setup real mode buffer for VESA query");
        return std::nullopt;
    }
    // The guard stands after the allocation, so a failed one is not freed, while each return below
    // gives the buffer back.
    const ScopeExit free_buffer(VbeBufferFree);

    VbeBlock controller{};
    VbeModeList numbers{};
    if (VbeControllerInfo(&controller, &numbers) != 0) {
        KvFailure("VESA driver not installed");
        return std::nullopt;
    }
    if (!std::equal(vbe::signature.begin(), vbe::signature.end(), controller.begin())) {
        KvFailure("No VESA signature");
        return std::nullopt;
    }

    const std::optional<VesaMode> mode = setup.mode != 0 ? QueryChosenMode(pc::Word(setup.mode), controller)
                                                         : SearchModes(setup, numbers, controller);
    // The caller chooses the pixel type from the record, so it must hold what was found: a search
    // for 24 bits may end with 3 or 4 bytes a pixel.
    if (mode) {
        setup.width = mode->width;
        setup.height = mode->height;
        setup.bits = mode->depth;
        setup.bytes_per_pixel = static_cast<std::int32_t>(mode->pixel_bytes);
    }
    return mode;
}

/// Asks for lines of a power of two, if that can be had, and returns the length that they really have.
std::uint32_t WidenLines(const VesaMode& mode, std::uint32_t longest_line)
{
    const std::uint32_t wanted = mode.WidenedLine();
    // A widened line must be longer than the present one, keep to the limit, hold whole pixels and
    // leave the picture within video memory. Pixels of 3 bytes are never widened, since 3 divides
    // no power of two. For 640 by 480 at 1 byte, 1024 * 480 = 491520 bytes must be less than the
    // memory.
    if (wanted <= mode.line_bytes || wanted > longest_line || wanted % mode.pixel_bytes != 0 ||
        wanted * mode.height >= mode.memory_bytes)
        return mode.line_bytes;

    std::uint16_t bytes = 0;
    std::uint16_t pixels = 0;
    std::uint16_t lines = 0;
    // The length is asked for in pixels, so 1024 bytes of 2-byte pixels are 512. The BIOS may
    // grant another length, so its answer in bytes is what counts.
    const bool granted = VbeScanLineLengthSet(wanted / mode.pixel_bytes, &bytes, &pixels, &lines) == 0;
    return granted ? bytes : mode.line_bytes;
}

/// Sets the mode and `vesa_state`. False after a failure, with the video mode as it was.
bool VesaModeSetup(const VesaMode& mode, bool linear)
{
    if (mode.granule_bytes == 0) {
        KvFailure("VESA mode %d has no window granularity", mode.number);
        return false;
    }
    // Of a window that is not a power of two granules long, only so many are used.
    const std::uint32_t granules = std::bit_floor(std::max(mode.window_bytes / mode.granule_bytes, 1U));
    const std::uint32_t window_bytes = std::min(mode.window_bytes, granules * mode.granule_bytes);
    const std::uint32_t longest_line = std::min<std::uint32_t>(window_bytes, max_row_bytes);

    // Read before the new mode is set, because the BIOS reports the current one.
    const std::uint8_t found_mode = VgaModeGet();
    if (VbeModeSet(mode.number) != 0) {
        ReportUnableToSet(mode.depth, mode.width, mode.height);
        return false;
    }
    const std::uint32_t line_bytes = linear ? WidenLines(mode, longest_line) : mode.line_bytes;
    // This checks the BIOS's own length as well as a granted one. The lower bound of 1 keeps zero
    // from becoming a divisor below. The new mode is already set here, so the old one is put back.
    if (line_bytes > longest_line || line_bytes < std::max(mode.VisibleBytes(), 1U)) {
        VgaModeSet(found_mode);
        KvFailure("VESA mode %d has unusable scan lines of %u bytes", mode.number, line_bytes);
        return false;
    }
    VbeDisplayStartSet(0, 0);

    vga_state.saved_mode = found_mode;
    // Lines of 1024 bytes fit a window of 65536 exactly 64 times, so none crosses. Of 640 bytes,
    // 102 lines take 65280, and the next runs past the end. With granules of 4096 bytes the window
    // has 16, the shift is 4, and the second window stands at position 16.
    vesa_state = {
        .line_bytes = line_bytes,
        .window_bytes = window_bytes,
        .granularity_shift = static_cast<std::uint32_t>(std::countr_zero(granules)),
        .crossing = line_bytes != mode.WidenedLine() || window_bytes % line_bytes != 0,
        .current_bank = 0,
    };
    return true;
}

} // namespace

kv_pixelmap* VesaDeviceBegin(const char* setup, const kv_dosgfx_device* device)
{
    std::optional<kv_device_setup> record = ReadSetup(*device, "VESA,W:640:H:480,B:8,C:0,M:0,L:0", setup);
    if (!record)
        return nullptr;
    const std::optional<VesaMode> mode = VesaModeFind(*record);
    if (!mode)
        return nullptr;
    const std::optional<std::uint8_t> type = PixelTypeOfDepth(record->bits, record->bytes_per_pixel);
    if (!type)
        return nullptr;

    // The screen is made before the mode is set, so a failure here leaves the display as it was.
    kv_pixelmap* const screen = CreateScreen("VESA", *type, *record);
    if (!screen)
        return nullptr;
    if (!VesaModeSetup(*mode, record->linear != 0)) {
        KvPixelmapFree(screen);
        return nullptr;
    }
    vga_state.palette_active = *type == KV_PMT_INDEX_8;
    // The final line length is known once the mode is set, so it replaces whatever the screen was
    // created with.
    screen->row_bytes = static_cast<std::int16_t>(vesa_state.line_bytes);
    screen->flags |= KV_PMF_BANKED;
    BindScreen(*screen, VesaContext(vesa_state.crossing));
    return screen;
}

void VesaDeviceEnd(const kv_dosgfx_device* /*device*/)
{
    VgaModeSet(vga_state.saved_mode);
}

} // namespace kv
