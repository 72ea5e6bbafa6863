/*
 * Turns the mouse and at most one key a frame into changes of the game. The mouse steers the ship
 * or drags the camera, and its buttons come back as `Controls` for the caller to hand to the
 * world. Keys act at once, and the return value reports quitting.
 */
#include "programs/game/input.h"

#include "pc/bios_keys.h"
#include "programs/game/overlays.h"
#include "programs/game/ship.h"

#include <kelvane/dos_mouse.h>

namespace game {
namespace {

constexpr int camera_name_ticks = 230;

/// The cameras of the keys from 1 up.
constexpr std::array numbered_cameras = {player_camera, user_camera_1, user_camera_2, dish_camera,
                                         orbital_camera};

void KeyAct(Game& game, char key)
{
    switch (key) {
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
        // Key '3' gives index 2, the second user camera.
        game.cameras.Select(numbered_cameras[key - '1'], game.world.scene);
        game.camera_name_ticks = camera_name_ticks;
        break;
    case ' ':
        game.cameras.ToggleMode();
        game.camera_name_ticks = camera_name_ticks;
        break;
    case '+':
    case '=':
        game.display.ViewSizeStep(-1);
        break;
    case '-':
        game.display.ViewSizeStep(1);
        break;
    case 'f':
        game.world.frozen = !game.world.frozen;
        break;
    case 'h':
        HelpScreen(game);
        break;
    case 'i':
        game.statistics.Toggle();
        game.statistics.Draw(game.display.Back(), game.frame_ticks);
        break;
    case 'p':
        // Waits for a key and swallows it; the reset then keeps the wait out of the next step.
        pc::KeyRead();
        TickCountersReset(game);
        break;
    case 's':
        ObjectsClear(game.world.asteroids);
        break;
    default:
        break;
    }
}

} // namespace

Controls MousePoll(Game& game)
{
    MouseMotion& motion = game.motion;
    std::int32_t buttons = 0;
    KvMouseRead(&motion.dx, &motion.dy, &buttons);
    const bool left = (buttons & KV_MOUSE_LEFT) != 0;
    const bool right = (buttons & KV_MOUSE_RIGHT) != 0;

    if (right && game.cameras.Control().move_cam) {
        game.cameras.Drag(motion.dx, motion.dy, /*zoom=*/left);
        // Used up here, so that a drag does not turn the ship as well.
        motion = {};
        return {};
    }
    // A frame that took no time leaves the motion for the next.
    if (game.frame_ticks > 0) {
        ShipSteer(game.world.ship, motion.dx, motion.dy, game.frame_ticks);
        motion = {};
    }
    // With a moving camera the right button has returned above, so this fires in the other mode.
    // Both buttons together fire without thrust.
    return {.thrust = left && !right, .fire = right};
}

bool KeysPoll(Game& game)
{
    if (!pc::KeyWaiting())
        return true;
    const char key = pc::KeyRead().ascii;
    KeyAct(game, key);
    return key != 'q';
}

} // namespace game
