/*
 * Implements the tests' PC: powering it on, calling interrupts, scanning the screen and standing
 * in for the video BIOS. `HookVideoBios` keeps one hook and the original vector in file-level
 * variables. `RefuseFunction` and `PatchAnswer` both go through it, so the later of them replaces
 * the earlier.
 */
#include "tests/pc/test_pc.h"

#include "pc/devices/machine.h"
#include "pc/services.h"
#include "pc/vbe.h"

#include <utility>

namespace pc::test {
namespace {

VideoHook video_hook;
FarAddress video_bios;

} // namespace

void Boot(const std::string& script, const Adapter& adapter)
{
    // 126000 frames at 35 a second make the hour. Added at the end, they leave the script's line
    // numbers as they were.
    PowerOn(MakeScriptHost("test", script + "\nwait 126000"), adapter);
}

Registers Call(std::uint8_t interrupt, Registers registers)
{
    Interrupt(interrupt, registers);
    return registers;
}

Picture ScreenNow()
{
    Picture picture;
    TheMachine().video.Scan(picture);
    return picture;
}

int FreeParagraphs()
{
    std::uint32_t paragraphs = 0;
    // Builds the size from the highest bit down, keeping each bit with which a block can still be
    // had. With 5000h free, 8000h fails, 4000h is kept, 6000h fails, 5000h is kept and the rest
    // fail.
    for (std::uint32_t bit = 0x8000; bit != 0; bit >>= 1) {
        const Registers block =
            Call(dpmi_interrupt, {.eax = dpmi_allocate_dos_block, .ebx = paragraphs | bit});
        if (block.Flag(carry_flag))
            continue;
        Call(dpmi_interrupt, {.eax = dpmi_free_dos_block, .edx = block.edx});
        paragraphs |= bit;
    }
    return static_cast<int>(paragraphs);
}

void HookVideoBios(VideoHook hook)
{
    constexpr FarAddress entry{0xD000, 0};
    Memory& memory = TheMachine().memory;
    video_hook = std::move(hook);
    // A second hook must not save the first one's entry as the BIOS, or `bios` would call itself
    // without end.
    if (memory.Vector(video_interrupt) != entry)
        video_bios = memory.Vector(video_interrupt);
    memory.Bind(
        entry, [](Registers& registers) { video_hook(registers, [&] { CallReal(video_bios, registers); }); });
    memory.SetVector(video_interrupt, entry);
}

void RefuseFunction(std::uint16_t function)
{
    HookVideoBios([function](Registers& registers, const auto& bios) {
        if (Word(registers.eax) == function)
            registers.eax = vbe::failed;
        else
            bios();
    });
}

void PatchAnswer(std::uint16_t function, std::function<void(Bytes block)> patch)
{
    HookVideoBios([function, patch = std::move(patch)](Registers& registers, const auto& bios) {
        // Decided before the call, because the BIOS puts its status in the same register.
        const bool wanted = Word(registers.eax) == function;
        bios();
        if (wanted)
            patch(SegmentBytes(registers.es).subspan(Word(registers.edi), vbe::block_bytes));
    });
}

} // namespace pc::test
