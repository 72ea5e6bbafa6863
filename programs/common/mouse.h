// What the mouse did during one frame.
#pragma once

#include <kelvane/dos_mouse.h>

namespace kv {

/// The radius, in mickeys, of the imaginary ball that the mouse rolls to turn things.
inline constexpr std::int32_t rolling_ball_radius = 800;

struct Mouse {
    std::int32_t dx;      ///< Mickeys to the right.
    std::int32_t dy;      ///< Mickeys down.
    std::int32_t buttons; ///< `KV_MOUSE_*`.
};

/// The motion since the previous read, and the buttons that are held.
inline Mouse ReadMouse()
{
    Mouse mouse{};
    KvMouseRead(&mouse.dx, &mouse.dy, &mouse.buttons);
    return mouse;
}

} // namespace kv
