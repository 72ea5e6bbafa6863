/*
 * Queues input in order and delays a release until its press has been on show from one FrameBegins
 * to the following FrameEnds.
 */
#include "pc/devices/input_queue.h"

namespace pc {

void InputQueue::Append(const std::vector<Input>& inputs)
{
    inputs_.insert(inputs_.end(), inputs.begin(), inputs.end());
}

std::optional<Input> InputQueue::Take()
{
    if (inputs_.empty())
        return std::nullopt;
    const Input input = inputs_.front();
    if (input.kind == Input::Kind::Release && (just_pressed_[input.control] || on_show_[input.control]))
        return std::nullopt;
    if (input.kind == Input::Kind::Press)
        just_pressed_.set(input.control);
    inputs_.pop_front();
    return input;
}

void InputQueue::FrameBegins()
{
    // A press taken in the middle of a frame counts as shown only from here, so the partial frame
    // before it is not enough.
    on_show_ |= just_pressed_;
    just_pressed_.reset();
}

void InputQueue::FrameEnds()
{
    on_show_.reset();
}

} // namespace pc
