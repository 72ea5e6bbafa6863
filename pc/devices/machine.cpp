#include "pc/devices/machine.h"

#include "pc/devices/video_bios.h"
#include "pc/power.h"

#include <algorithm>
#include <utility>

namespace pc {
namespace {

constexpr std::uint16_t bios_segment = 0xF000;

/// A program that takes longer than this over a frame is taken to have stopped showing frames.
constexpr Time longest_frame = std::chrono::milliseconds(500);

/// Not destroyed when the program ends, so that exit routines can still take back what they installed.
Machine* the_machine = nullptr;

void InstallBios(Memory& memory)
{
    for (std::uint16_t number = 0; number <= UINT8_MAX; ++number) {
        memory.Bind({bios_segment, number}, [](Registers&) {});
        memory.SetVector(LowByte(number), {bios_segment, number});
    }
    memory.Bind(memory.Vector(keyboard_interrupt),
                [](Registers& registers) { TheMachine().keyboard.Service(registers); });
    memory.Bind(memory.Vector(mouse_interrupt),
                [](Registers& registers) { TheMachine().mouse.Service(registers); });
}

} // namespace

Machine::Machine(std::unique_ptr<Host> host, const Adapter& adapter)
    : video(adapter, memory.Segment(video_segment)), host_(std::move(host))
{
    InstallBios(memory);
    InstallVideoBios(memory, adapter);
    vectors[timer_interrupt] = [] { TheMachine().timer.Acknowledge(); };
}

void Machine::DeliverInterrupts()
{
    const bool was_masked = std::exchange(masked, true);
    const Time now = Now();
    while (vectors[timer_interrupt] && timer.TakeTick(now))
        vectors[timer_interrupt]();

    if (now >= NextSlot()) {
        slot_ = std::chrono::floor<Frames>(now);

        // For a program that shows no frames, each slot stands in for one.
        const bool slot_is_frame = now >= animated_until_;
        if (slot_is_frame) {
            RefreshScreen();
            input_.FrameEnds();
        }
        DeliverInput();
        if (slot_is_frame)
            input_.FrameBegins();
    }
    masked = was_masked;
}

void Machine::WaitUntil(Time time)
{
    animated_until_ = {};
    SleepUntil(time);
}

void Machine::ShowFrame()
{
    // The slot is settled first, so that the time that the host takes to show the frame is part of the wait.
    const Time next_slot = NextSlot();
    RefreshScreen();
    input_.FrameEnds();
    animated_until_ = next_slot + longest_frame;
    SleepUntil(next_slot);
    input_.FrameBegins();
}

void Machine::SleepUntil(Time time)
{
    do {
        host_->SleepUntil(std::min(time, NextSlot()));
        DeliverInterrupts();
    } while (Now() < time);
}

void Machine::DeliverInput()
{
    input_.Append(host_->Poll(video));
    while (const std::optional<Input> input = input_.Take()) {
        const bool down = input->kind == Input::Kind::Press;
        if (input->kind == Input::Kind::Motion)
            mouse.Move(input->dx, input->dy);
        else if (input->control >= left_button)
            mouse.SetButton(input->control - left_button, down);
        else
            keyboard.Send(LowByte(input->control), down);
    }
}

void PowerOn(std::unique_ptr<Host> host, const Adapter& adapter)
{
    const std::unique_ptr<Machine> previous(the_machine);
    the_machine = std::make_unique<Machine>(std::move(host), adapter).release();
}

Machine& TheMachine()
{
    if (!the_machine)
        PowerOn(MakeStandardHost());
    return *the_machine;
}

Machine& Enter()
{
    Machine& machine = TheMachine();
    if (!machine.masked)
        machine.DeliverInterrupts();
    return machine;
}

} // namespace pc
