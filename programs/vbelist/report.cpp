/*
 * Asks the video BIOS for its VBE controller block, then walks the mode list that the block points
 * to and prints a report on each mode. `Query` makes the interrupt call and has the BIOS fill a
 * buffer in conventional memory, and the printing functions then pick fields out of that buffer by
 * byte offset.
 */
#include "programs/vbelist/report.h"

#include "pc/interrupts.h"
#include "pc/real_mode.h"
#include "pc/vbe.h"

#include <algorithm>
#include <iterator>

namespace vbelist {
namespace {

namespace vbe = pc::vbe;
using pc::Bytes;

// Becomes the exit status, since `main` returns what `PrintReport` does.
constexpr int failure_status = 10;

/// This is a real-mode program, so its buffers lie in conventional memory, where DOS has loaded it.
constexpr pc::FarAddress controller_buffer{pc::program_segment, 0};
// Placed just past the controller's block and not over it. A BIOS may keep the mode list inside
// that block, and the list is still being read while mode blocks arrive.
constexpr pc::FarAddress mode_buffer{pc::program_segment, vbe::block_bytes};

// The index is the memory model byte of a mode, so the order is fixed. A model of 8 or more prints
// as "Unknown".
constexpr const char* model_names[] = {"Text", "CGA", "HGC", "EGA", "Packed", "Sequ256", "Direct", "YUV"};

Bytes BytesFrom(pc::FarAddress address)
{
    return pc::SegmentBytes(address.segment).subspan(address.offset);
}

int WordAt(Bytes block, std::size_t offset)
{
    // Loaded as unsigned and then widened, so 0xFFFF comes back as 65535 and not as -1.
    return pc::Load<std::uint16_t>(block, offset);
}

/// The byte fields of a mode are printed as signed.
int SignedByteAt(Bytes block, std::size_t offset)
{
    return pc::Load<std::int8_t>(block, offset);
}

/// The same as a 16-bit int, for printing in hexadecimal.
unsigned HexByteAt(Bytes block, std::size_t offset)
{
    // The sign is carried into the upper byte: 0x05 prints as 05 under %02x, but 0x85 becomes
    // 0xFF85 and prints as ff85.
    return pc::Word(SignedByteAt(block, offset));
}

/// Returns AX. The buffer is cleared first, so that a refused call leaves no earlier answer in it.
std::uint16_t Query(std::uint16_t function, std::uint16_t mode, pc::FarAddress buffer)
{
    std::ranges::fill(BytesFrom(buffer).first(vbe::block_bytes), std::uint8_t{0});
    // VBE takes the function in AX, the mode in CX and the buffer's address in ES:DI. It answers
    // in AX with a status.
    pc::Registers registers{.eax = function, .ecx = mode, .edi = buffer.offset, .es = buffer.segment};
    pc::Interrupt(pc::video_interrupt, registers);
    return pc::Word(registers.eax);
}

void PrintController(std::FILE* out, Bytes info)
{
    std::fprintf(out, "Signature: %c%c%c%c\n", info[0], info[1], info[2], info[3]);
    // The major version is in the high byte and the minor in the low one, so VBE 2.0 prints as
    // 0200.
    std::fprintf(out, "Version : %04x\n", WordAt(info, vbe::controller::version));

    // The block holds a far pointer to the maker's text, not the text itself. The precision given
    // to %.*s stops the printing at the end of the span if no zero byte comes sooner.
    const Bytes maker = BytesFrom(pc::LoadFar(info, vbe::controller::maker));
    std::fprintf(out, "OEM     : [%.*s]\n", static_cast<int>(maker.size()),
                 reinterpret_cast<const char*>(maker.data()));

    const Bytes capabilities = info.subspan(vbe::controller::capabilities);
    std::fprintf(out, "Capabilities : %02x %02x %02x %02x\n", capabilities[0], capabilities[1],
                 capabilities[2], capabilities[3]);
}

void PrintHeading(std::FILE* out, int mode, Bytes info)
{
    const std::uint8_t model = info[vbe::mode::memory_model];
    std::fprintf(out, "%4xh: %s %dx%d %d bit ", mode,
                 model < std::size(model_names) ? model_names[model] : "Unknown",
                 WordAt(info, vbe::mode::width), WordAt(info, vbe::mode::height),
                 SignedByteAt(info, vbe::mode::bits_per_pixel));

    const int attributes = WordAt(info, vbe::mode::attributes);
    // The first three flags print a dash when clear. The last two choose between two words, so a
    // clear bit there still says something.
    std::fprintf(out, "%s %s %s %s %s\n", attributes & vbe::mode_supported ? "SUPPORTED" : "-",
                 attributes & vbe::mode_has_optional_info ? "OPTIONAL" : "-",
                 attributes & vbe::mode_has_bios_output ? "BIOS" : "-",
                 attributes & vbe::mode_is_colour ? "COLOR" : "MONO",
                 attributes & vbe::mode_is_graphics ? "GRAPHICS" : "TEXT");
}

void PrintWindow(std::FILE* out, char name, std::uint8_t attributes, int segment)
{
    // A window that does not exist prints nothing. One at A000 that can be read and written prints
    // as "A[RW]:a000 ".
    if (attributes & vbe::window_exists)
        std::fprintf(out, "%c[%s%s]:%04x ", name, attributes & vbe::window_readable ? "R" : "",
                     attributes & vbe::window_writable ? "W" : "", segment);
}

void PrintColourFields(std::FILE* out, Bytes info)
{
    const auto size = [info](std::size_t field) { return HexByteAt(info, field); };
    // Each colour field is a pair of bytes, its size in bits followed by the position of its
    // lowest bit. Red in a 5:6:5 mode has size 5 and position 11, and prints as "R 05:0b".
    const auto position = [info](std::size_t field) { return HexByteAt(info, field + 1); };
    using namespace vbe::mode;
    std::fprintf(out, "       Direct Info: %02x   ", HexByteAt(info, direct_colour_info));
    std::fprintf(out, "       R %02x:%02x G %02x:%02x B %02x:%02x Rsv %02x:%02x\n", size(red_size),
                 position(red_size), size(green_size), position(green_size), size(blue_size),
                 position(blue_size), size(spare_size), position(spare_size));
}

void PrintMode(std::FILE* out, int mode, Bytes info)
{
    PrintHeading(out, mode, info);
    std::fprintf(out, "       Bytes per Scanline  : %5d\n", WordAt(info, vbe::mode::line_bytes));

    std::fputs("       Window ", out);
    PrintWindow(out, 'A', info[vbe::mode::window_a_attributes], WordAt(info, vbe::mode::window_a_segment));
    PrintWindow(out, 'B', info[vbe::mode::window_b_attributes], WordAt(info, vbe::mode::window_b_segment));
    // Both numbers are in kilobytes, hence the k.
    std::fprintf(out, "Granularity = %dk Size = %dk\n", WordAt(info, vbe::mode::granularity),
                 WordAt(info, vbe::mode::window_size));

    std::fprintf(out, "       Character size %dx%d\n", SignedByteAt(info, vbe::mode::character_width),
                 SignedByteAt(info, vbe::mode::character_height));
    // The far address of the routine that moves a window, which is printed as segment and offset
    // but not called.
    const pc::FarAddress function = pc::LoadFar(info, vbe::mode::window_function);
    std::fprintf(out, "       Position Call: %04x:%04x\n", function.segment, function.offset);
    PrintColourFields(out, info);
    std::fputs("\n", out);
}

} // namespace

int PrintReport(std::FILE* out)
{
    const std::uint16_t status = Query(vbe::get_controller_info, 0, controller_buffer);
    // A call has worked when AL is not zero and AH is. The usual 0x004F passes, while 0x014F fails
    // on its high byte.
    if (pc::LowByte(status) == 0 || pc::HighByte(status) != 0) {
        std::fputs("INT 10:4F00 Failed\n", out);
        return failure_status;
    }
    const Bytes controller = BytesFrom(controller_buffer);
    PrintController(out, controller);

    std::fputs("Modes:\n", out);
    // The list is a row of 16-bit mode numbers with an end mark. Each step drops two bytes from
    // the front, and an empty list has the mark first.
    for (Bytes list = BytesFrom(pc::LoadFar(controller, vbe::controller::mode_list));
         WordAt(list, 0) != vbe::end_of_modes; list = list.subspan(sizeof(std::uint16_t))) {
        const int mode = WordAt(list, 0);
        // The status is not looked at. A mode whose call leaves the cleared block untouched is
        // still listed, as "Text 0x0 0 bit" with no SUPPORTED.
        Query(vbe::get_mode_info, mode, mode_buffer);
        PrintMode(out, mode, BytesFrom(mode_buffer));
    }
    return 0;
}

} // namespace vbelist
