// Keyboard and mouse input as a queue of events. Link kelvane::dos.
#pragma once

#include <cstdint>

/// The low 16 bits of an event's type.
enum : std::uint32_t {
    KV_EVENT_KEY_DOWN, ///< Also for each repeat of a held key.
    KV_EVENT_KEY_UP,
    KV_EVENT_LEFT_DOWN,
    KV_EVENT_LEFT_UP,
    KV_EVENT_MIDDLE_DOWN,
    KV_EVENT_MIDDLE_UP,
    KV_EVENT_RIGHT_DOWN,
    KV_EVENT_RIGHT_UP,
    KV_EVENT_MOTION,
};

/// One change of a key or of the mouse.
struct kv_event {
    std::uint32_t type;  ///< `KV_EVENT_*`. A key event has its `KV_KEY_*` qualifiers in bits 16 to 18.
    std::int32_t value1; ///< The key's index, or the mouse's running horizontal count in mickeys.
    std::int32_t value2; ///< 0, or the mouse's running vertical count.

    friend constexpr bool operator==(const kv_event&, const kv_event&) = default;
};

/// Makes an empty queue, which holds 49 events and drops any more. The keyboard and the mouse feed it only
/// if they are begun after it.
void KvEventQueueBegin();

/// Frees the queue. End the keyboard and the mouse first.
void KvEventQueueEnd();

/// Takes the oldest event and returns 1. If there is none it returns 0, or with `wait` sleeps until one
/// comes.
std::int32_t KvEventQueueRead(kv_event* event, std::int32_t wait);
