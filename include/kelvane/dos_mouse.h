// Relative mouse motion and buttons. Link kelvane::dos.
#pragma once

#include <cstdint>

/// The bits of the button state.
enum : std::int32_t {
    KV_MOUSE_LEFT = 0x01,
    KV_MOUSE_RIGHT = 0x02,
    KV_MOUSE_MIDDLE = 0x04,
};

/// Resets the mouse driver and starts to track the mouse.
void KvMouseBegin();

/// Stops tracking the mouse. May be called after `KvEnd`.
void KvMouseEnd();

/// Adds the motion since the previous read to `*x` and `*y`, in mickeys, right and down being positive.
/// Stores the `KV_MOUSE_*` buttons that are held in `*buttons`.
void KvMouseRead(std::int32_t* x, std::int32_t* y, std::int32_t* buttons);
