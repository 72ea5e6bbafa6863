// The whole PC: its devices, its host, and the delivery of interrupts as time passes.
#pragma once

#include "pc/clock.h"
#include "pc/devices/input_queue.h"
#include "pc/devices/keyboard.h"
#include "pc/devices/memory.h"
#include "pc/devices/mouse.h"
#include "pc/devices/timer.h"
#include "pc/devices/video.h"
#include "pc/host/host.h"
#include "pc/interrupts.h"

#include <array>
#include <cstdint>
#include <memory>

namespace pc {

class Machine {
public:
    Machine(std::unique_ptr<Host> host, const Adapter& adapter);

    Time Now() { return host_->Now(); }
    Time StartOfRun() { return host_->StartOfRun(); }

    /// The start of the first frame slot whose input has not been delivered.
    Time NextSlot() const { return std::chrono::ceil<Time>(slot_ + Frames(1)); }

    /// Delivers the timer ticks that are due and, once in each frame slot, the host's input.
    void DeliverInterrupts();

    /// Sleeps on behalf of a program that is waiting for something other than its next frame.
    void WaitUntil(Time time);

    void ShowFrame();
    void RefreshScreen() { host_->Show(video); }

    Memory memory;
    Video video;
    Keyboard keyboard;
    Mouse mouse;
    Timer timer;

    std::array<InterruptHandler, 256> vectors{}; ///< Of protected mode.
    bool masked = false;
    std::uint32_t rand_state = 1;
    Time next_time_of_day{}; ///< When it will differ from what the program last read.

private:
    void SleepUntil(Time time);
    void DeliverInput();

    std::unique_ptr<Host> host_;
    InputQueue input_;
    Frames slot_{-1};
    Time animated_until_{}; ///< Until then, the program is taken to be at work on its next frame.
};

/// Powers on the standard PC if there is none yet.
Machine& TheMachine();

/// The same, having delivered the interrupts that are due, unless they are masked.
Machine& Enter();

} // namespace pc
