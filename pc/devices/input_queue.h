// Input on its way from the host to the keyboard and the mouse.
#pragma once

#include "pc/host/host.h"

#include <bitset>
#include <deque>
#include <optional>
#include <vector>

namespace pc {

/// Holds back a release, and all that follows it, until the program has had a whole frame with the key or
/// button down. A program that polls would otherwise miss a quick tap.
class InputQueue {
public:
    void Append(const std::vector<Input>& inputs);

    /// The oldest input, unless it has to wait.
    std::optional<Input> Take();

    void FrameBegins();
    void FrameEnds();

private:
    std::deque<Input> inputs_;
    std::bitset<control_count> just_pressed_; ///< Since the frame began.
    std::bitset<control_count> on_show_;      ///< Pressed before the frame began, and down until it ends.
};

} // namespace pc
