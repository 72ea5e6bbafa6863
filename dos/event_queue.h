// The producers' side of the event queue. A producer is a real-mode routine in a DOS block, which has its
// data at fixed offsets. One of them holds a far pointer to the queue, or zero.
#pragma once

#include "dos/real_mode.h"

#include <kelvane/dos_events.h>

#include <cstdint>
#include <optional>

namespace kv {

struct ProducerImage {
    pc::RealRoutine entry; ///< At offset 0.
    std::uint32_t size;
    std::uint32_t queue_pointer; ///< The offset of the far pointer.
};

/// A block with the image in it, its data zeroed, and handed the queue if that is active. None if there
/// is no DOS memory for it.
std::optional<kv_real_block> LoadProducer(const ProducerImage& image);

/// For a producer, at interrupt time. The event is dropped if there is no queue, or no room in it.
void AppendEvent(pc::FarAddress queue, const kv_event& event);

} // namespace kv
