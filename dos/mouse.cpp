// The callback that the mouse driver calls at every change, and the counts that it keeps.
#include "core/math/arithmetic.h"
#include "dos/event_queue.h"
#include "dos/real_mode.h"
#include "pc/interrupts.h"
#include "pc/services.h"

#include <kelvane/diagnostics.h>
#include <kelvane/dos_mouse.h>

#include <utility>

namespace {

/// Offsets in the callback's block.
enum : std::uint32_t {
    queue_pointer = 0x00A8, ///< Far pointer.
    count_x = 0x00AC,       ///< Words.
    count_y = 0x00AE,
    button_state = 0x00B0,
    image_size = 246,
};

struct Cause {
    std::uint16_t condition;
    std::uint32_t event;
};

/// In the order in which the events of one call are queued.
constexpr Cause causes[] = {
    {pc::mouse_left_pressed, KV_EVENT_LEFT_DOWN},
    {pc::mouse_left_released, KV_EVENT_LEFT_UP},
    {pc::mouse_middle_pressed, KV_EVENT_MIDDLE_DOWN},
    {pc::mouse_middle_released, KV_EVENT_MIDDLE_UP},
    {pc::mouse_right_pressed, KV_EVENT_RIGHT_DOWN},
    {pc::mouse_right_released, KV_EVENT_RIGHT_UP},
    {pc::mouse_moved, KV_EVENT_MOTION},
};

/// Present while the callback is installed.
std::optional<kv_real_block> callback;

/// The counts at the previous read.
std::uint16_t previous_x = 0;
std::uint16_t previous_y = 0;

/// In real mode.
void Callback(pc::Registers& registers)
{
    const pc::Bytes image = pc::SegmentBytes(registers.cs);
    const auto x = static_cast<std::int16_t>(registers.esi);
    const auto y = static_cast<std::int16_t>(registers.edi);
    pc::Store<std::uint16_t>(image, button_state, pc::Word(registers.ebx));
    pc::Store<std::int16_t>(image, count_x, x);
    pc::Store<std::int16_t>(image, count_y, y);

    for (const Cause& cause : causes) {
        if (registers.eax & cause.condition)
            kv::AppendEvent(pc::LoadFar(image, queue_pointer), {cause.event, x, y});
    }
}

void CallDriver(kv_real_regs registers, std::uint16_t es = 0)
{
    kv_real_sregs segments{.es = es};
    kv::RealInterrupt(pc::mouse_interrupt, &registers, &registers, &segments);
}

/// The counts wrap, so their difference is taken in 16 bits too.
std::int16_t Motion(std::uint16_t count, std::uint16_t& previous)
{
    return static_cast<std::int16_t>(count - std::exchange(previous, count));
}

} // namespace

void KvMouseBegin()
{
    KvMouseEnd();
    callback = kv::LoadProducer({Callback, image_size, queue_pointer});
    if (!callback) {
        KvFailure("Could not allocate real mode buffer  (M)\n");
        return;
    }
    previous_x = 0;
    previous_y = 0;
    CallDriver({.eax = pc::mouse_reset});
    CallDriver({.eax = pc::mouse_set_callback, .ecx = pc::mouse_all_conditions, .edx = 0}, callback->segment);
}

void KvMouseEnd()
{
    if (!callback)
        return;
    CallDriver({.eax = pc::mouse_reset});
    kv::RealBlockFree(&*callback);
    callback.reset();
}

void KvMouseRead(std::int32_t* x, std::int32_t* y, std::int32_t* buttons)
{
    *buttons = 0;
    if (!callback)
        return;
    const pc::InterruptMask mask;
    *buttons = kv::FarPeekWord(button_state, callback->selector);
    *x = kv::Add(*x, Motion(kv::FarPeekWord(count_x, callback->selector), previous_x));
    *y = kv::Add(*y, Motion(kv::FarPeekWord(count_y, callback->selector), previous_y));
}
