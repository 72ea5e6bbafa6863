/*
 * Reads and sets the video mode through the BIOS and loads the colour table through its ports. A
 * whole palette goes row by row through the function that sets a single entry, and is ignored
 * unless the device has marked its screen as indexed.
 */
#include "dos/vga.h"

#include "core/pixelmap/addressing.h"
#include "pc/interrupts.h"
#include "pc/ports.h"
#include "pc/services.h"

#include <algorithm>

namespace kv {
namespace {

constexpr int dac_entries = 256;

/// Whether each row starts with the bytes blue, green and red.
bool HoldsColours(const kv_pixelmap& palette)
{
    const bool is_rgb = (PixelTypeInfo(palette.type).category & KV_PMCAT_RGB) != 0;
    return is_rgb && BytesPerPixel(palette) >= 3 && palette.width > 0 && IsDirectlyAddressable(palette);
}

} // namespace

VgaState vga_state{};

std::uint8_t VgaModeGet()
{
    pc::Registers registers{.eax = pc::Word(pc::video_get_mode, 0)};
    pc::Interrupt(pc::video_interrupt, registers);
    return pc::LowByte(registers.eax);
}

void VgaModeSet(std::uint8_t mode)
{
    pc::Registers registers{.eax = pc::Word(pc::video_set_mode, mode)};
    pc::Interrupt(pc::video_interrupt, registers);
}

void VgaPaletteLoad(const kv_pixelmap* palette)
{
    if (!vga_state.palette_active || !palette || !HoldsColours(*palette))
        return;
    for (int index = 0; index < std::min<int>(palette->height, dac_entries); ++index)
        VgaPaletteEntrySet(index, LoadPixel<3>(PixelMemory(*palette) + index * palette->row_bytes));
}

void VgaPaletteEntrySet(std::int32_t index, kv_colour colour)
{
    // The index goes first, then red, green and blue in that order. The table keeps six bits a
    // channel, so 255 is written as 63.
    pc::PortWrite(pc::dac_index_port, pc::LowByte(index));
    for (const int shift : {16, 8, 0})
        pc::PortWrite(pc::dac_data_port, pc::LowByte(colour >> shift) >> 2);
}

} // namespace kv
