// A PC for tests to run on, and ways to look into it and to make its BIOS misbehave.
#pragma once

#include "pc/interrupts.h"
#include "pc/power.h"
#include "pc/real_mode.h"

#include <functional>
#include <string>

namespace pc::test {

/// Powers on a fresh PC under a script, after which an hour passes.
void Boot(const std::string& script = "", const Adapter& adapter = {});

/// Makes an interrupt call and returns its results.
Registers Call(std::uint8_t interrupt, Registers registers);

Picture ScreenNow();

/// The largest DOS block that can be had, in paragraphs.
int FreeParagraphs();

/// Stands in front of the video BIOS until the next `Boot`, and decides whether and when to call `bios`.
using VideoHook = std::function<void(Registers& registers, const std::function<void()>& bios)>;
void HookVideoBios(VideoHook hook);

/// Makes a VESA function fail.
void RefuseFunction(std::uint16_t function);

/// Changes the block with which function 4F00h or 4F01h answers.
void PatchAnswer(std::uint16_t function, std::function<void(Bytes block)> patch);

} // namespace pc::test
