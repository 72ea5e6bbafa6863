/*
 * Answers the video interrupt: the classic calls that set and get the mode, and the VESA calls
 * where the adapter has them. InstallVideoBios fills the ROM and binds the entry points. At run
 * time VideoService passes VESA calls to ServeVbe, whose handlers work on the machine's Video and
 * return false for failure. Information calls fill the caller's block at ES:DI, and the rest
 * exchange values in registers.
 */
#include "pc/devices/video_bios.h"

#include "pc/devices/machine.h"
#include "pc/interrupts.h"
#include "pc/services.h"
#include "pc/vbe.h"

#include <algorithm>
#include <string_view>

namespace pc {
namespace {

constexpr std::uint16_t rom_segment = 0xC000;
// The two entry points hold no code bytes: routines are bound to them, and they must differ
// because Memory keys routines by linear address. The maker's text has to end before the mode list
// at 0x0100.
constexpr FarAddress service_entry{rom_segment, 0x0010};
constexpr FarAddress window_entry{rom_segment, 0x0020};
constexpr FarAddress maker_address{rom_segment, 0x0030};
constexpr FarAddress mode_list_address{rom_segment, 0x0100};

constexpr std::string_view maker = "Kelvane VGA";
constexpr std::uint16_t vbe_version = 0x0102;
constexpr std::uint8_t vbe_function = 0x4F;

// The text mode's zero width marks it as having no graphics, and its zero line length makes
// ControlScanLine refuse it.
constexpr VideoMode standard_modes[] = {{.number = text_mode}, {mcga_mode, 320, 200, 8, 320}};

/// AL cannot hold a VESA mode number, so functions 00h and 0Fh number the adapter's modes from here.
constexpr std::uint16_t first_short_number = mcga_mode + 1;

const VideoMode* FindMode(std::span<const VideoMode> modes, std::uint16_t number)
{
    const auto found = std::ranges::find(modes, number, &VideoMode::number);
    return found == modes.end() ? nullptr : &*found;
}

bool SetMode(Machine& machine, std::uint16_t number)
{
    const std::vector<VideoMode>& modes = machine.video.Description().modes;
    // Standard modes win, then the adapter's own numbers, then the short ones. Short numbers
    // follow mode 13h, so 14h is the adapter's first mode and 16h its third.
    const VideoMode* mode = FindMode(standard_modes, number);
    if (!mode)
        mode = FindMode(modes, number);
    if (!mode && number >= first_short_number && number < first_short_number + modes.size())
        mode = &modes[number - first_short_number];
    if (!mode)
        return false;
    machine.video.SetMode(*mode);
    machine.RefreshScreen();
    return true;
}

std::uint8_t ShortModeNumber(const Video& video)
{
    const std::vector<VideoMode>& modes = video.Description().modes;
    const VideoMode* mode = FindMode(modes, video.Mode().number);
    // The pointer difference is the mode's index in the adapter's list, so this reverses the
    // short-number lookup in SetMode. A standard mode keeps its own number.
    return LowByte(mode ? first_short_number + (mode - modes.data()) : video.Mode().number);
}

/// The block at ES:DI, cleared.
Bytes ResultBlock(const Registers& registers)
{
    const Bytes block = Slice(SegmentBytes(registers.es), Word(registers.edi), vbe::block_bytes);
    // Fields that the callers do not set, such as those of a second window, thus read as 0.
    std::ranges::fill(block, std::uint8_t{0});
    return block;
}

bool GetControllerInfo(const Adapter& adapter, const Registers& registers)
{
    const Bytes block = ResultBlock(registers);
    std::ranges::copy(vbe::signature, block.begin());
    Store<std::uint16_t>(block, vbe::controller::version, vbe_version);
    StoreFar(block, vbe::controller::maker, maker_address);
    StoreFar(block, vbe::controller::mode_list, mode_list_address);
    // Counted in units of 64 KB, so 1024 KB is stored as 16.
    Store<std::uint16_t>(block, vbe::controller::total_memory, adapter.memory_kb / 64);
    return true;
}

void DescribePixels(const VideoMode& mode, Bytes block)
{
    const auto store_field = [block](std::size_t offset, ColourField field) {
        block[offset] = field.size;
        block[offset + 1] = field.position;
    };
    const PixelLayout layout = LayoutOf(mode.bits);
    block[vbe::mode::bits_per_pixel] = mode.bits;
    // An indexed mode has an all-zero layout, so an empty red field is enough to tell it from
    // direct colour.
    block[vbe::mode::memory_model] = layout.red.size == 0 ? vbe::packed_pixels : vbe::direct_colour;
    store_field(vbe::mode::red_size, layout.red);
    store_field(vbe::mode::green_size, layout.green);
    store_field(vbe::mode::blue_size, layout.blue);
    store_field(vbe::mode::spare_size, layout.spare);
}

bool GetModeInfo(const Adapter& adapter, const Registers& registers)
{
    const VideoMode* mode = FindMode(adapter.modes, Word(registers.ecx));
    // Checked before ResultBlock, so an unknown mode leaves the caller's block untouched.
    if (!mode)
        return false;

    const Bytes block = ResultBlock(registers);
    Store<std::uint16_t>(block, vbe::mode::attributes,
                         vbe::mode_supported | vbe::mode_has_optional_info | vbe::mode_is_colour |
                             vbe::mode_is_graphics);
    block[vbe::mode::window_a_attributes] = vbe::window_exists | vbe::window_readable | vbe::window_writable;
    Store<std::uint16_t>(block, vbe::mode::granularity, adapter.granularity_kb);
    Store<std::uint16_t>(block, vbe::mode::window_size, adapter.window_kb);
    Store<std::uint16_t>(block, vbe::mode::window_a_segment, video_segment);
    StoreFar(block, vbe::mode::window_function, window_entry);
    Store<std::uint16_t>(block, vbe::mode::line_bytes, mode->line_bytes);
    Store<std::uint16_t>(block, vbe::mode::width, mode->width);
    Store<std::uint16_t>(block, vbe::mode::height, mode->height);
    block[vbe::mode::character_width] = 8;
    block[vbe::mode::character_height] = 16;
    block[vbe::mode::planes] = 1;
    block[vbe::mode::banks] = 1;
    DescribePixels(*mode, block);
    return true;
}

/// There is only window A.
bool ControlWindow(Video& video, Registers& registers)
{
    if (LowByte(registers.ebx) != 0)
        return false;
    if (HighByte(registers.ebx) == vbe::set)
        video.MoveWindow(Word(registers.edx));
    else
        registers.edx = video.WindowPosition();
    return true;
}

bool ControlScanLine(Video& video, Registers& registers)
{
    // A reference, so the values reported at the end already include what SetLineBytes stored.
    const VideoMode& mode = video.Mode();
    // Refuses text modes, and keeps the divisions below from dividing by zero.
    if (mode.line_bytes == 0)
        return false;
    if (LowByte(registers.ebx) == vbe::set) {
        const std::size_t bytes = Word(registers.ecx) * mode.PixelBytes();
        // The new line must hold the visible width, fit in 16 bits and leave room for the full
        // height. At 640x480 with one byte a pixel, a line of 1024 needs 1024 * 480 = 491520
        // bytes, which 512 KB can hold.
        if (Word(registers.ecx) < mode.width || bytes > UINT16_MAX ||
            bytes * mode.height > video.MemoryBytes())
            return false;
        video.SetLineBytes(Word(bytes));
    }
    registers.ebx = mode.line_bytes;
    registers.ecx = mode.line_bytes / mode.PixelBytes();
    registers.edx = std::min<std::size_t>(video.MemoryBytes() / mode.line_bytes, UINT16_MAX);
    return true;
}

bool ControlDisplayStart(Video& video, Registers& registers)
{
    // The start is taken as given; Scan draws black for lines that run past video memory.
    if (LowByte(registers.ebx) == vbe::set)
        video.SetDisplayStart({Word(registers.ecx), Word(registers.edx)});
    registers.ecx = video.DisplayStart().x;
    registers.edx = video.DisplayStart().y;
    return true;
}

bool ServeVbe(Machine& machine, Registers& registers)
{
    Video& video = machine.video;
    switch (Word(registers.eax)) {
    case vbe::get_controller_info:
        return GetControllerInfo(video.Description(), registers);
    case vbe::get_mode_info:
        return GetModeInfo(video.Description(), registers);
    case vbe::set_mode:
        return SetMode(machine, Word(registers.ebx));
    case vbe::get_mode:
        registers.ebx = video.Mode().number;
        return true;
    case vbe::window_control:
        return ControlWindow(video, registers);
    case vbe::scan_line_length:
        return ControlScanLine(video, registers);
    case vbe::display_start:
        return ControlDisplayStart(video, registers);
    default:
        return false;
    }
}

/// A function that the BIOS does not know leaves the registers as they are.
void VideoService(Registers& registers)
{
    Machine& machine = TheMachine();
    const std::uint8_t function = HighByte(registers.eax);
    if (function == video_set_mode)
        SetMode(machine, LowByte(registers.eax));
    else if (function == video_get_mode)
        registers.eax = ShortModeNumber(machine.video);
    else if (function == vbe_function && machine.video.Description().has_vesa)
        registers.eax = ServeVbe(machine, registers) ? vbe::succeeded : vbe::failed;
}

} // namespace

void InstallVideoBios(Memory& memory, const Adapter& adapter)
{
    const Bytes rom = memory.Segment(rom_segment);
    // The text is copied without a terminator. The zero after it is there because Memory starts
    // out zeroed.
    std::ranges::copy(maker, rom.begin() + maker_address.offset);

    std::size_t entry = mode_list_address.offset;
    for (const VideoMode& mode : adapter.modes) {
        Store<std::uint16_t>(rom, entry, mode.number);
        entry += sizeof mode.number;
    }
    Store<std::uint16_t>(rom, entry, vbe::end_of_modes);

    // GetModeInfo hands out this address, so a program can move the window without the interrupt.
    // The machine is looked up on each call, because TheMachine() does not yet return this one
    // while its constructor runs.
    memory.Bind(window_entry, [](Registers& registers) { ControlWindow(TheMachine().video, registers); });
    memory.Bind(service_entry, VideoService);
    // Has to follow InstallBios, which points every vector at a stub of its own and would
    // overwrite this one.
    memory.SetVector(video_interrupt, service_entry);
}

} // namespace pc
