/*
 * Draws text and lines into the back pixelmap, over what is already there. The head-up display
 * also keeps two things going from frame to frame, the blink of the alien warning and the
 * countdown of the camera's name. The help screen shows the frame itself, holds the game until a
 * key comes and then resets the clock.
 */
#include "programs/game/overlays.h"

#include "pc/bios_keys.h"
#include "programs/game/fonts.h"

#include <algorithm>

namespace game {
namespace {

/// Placed by the character cells of the 3x5 font.
struct HelpLine {
    // Multiplied by the font's spacing to give pixels, as is the row.
    int column;
    int row;
    const char* text;
};

constexpr HelpLine help_lines[] = {
    {30, 3, "KELVANE IN SPACE"},
    {30, 4, "----------------"},
    {24, 6, "I) System info On/Off"},
    {24, 7, "1) Players forward view"},
    {24, 8, "2) Players external view 1"},
    {24, 9, "3) Players external view 2"},
    {24, 10, "4) View from dish camera"},
    {24, 11, "5) View from Orbital camera"},
    {20, 12, "space) Toggle cameras :-"},
    {27, 13, "FireMode(FixedCam) <-> MovingCamera"},
    {24, 14, "P) Pause"},
    {24, 15, "Q) Quit"},
    {24, 17, "Mouse buttons used in FireMode"},
    {24, 18, "------------------------------"},
    {26, 19, "LeftMsBut) Thrust forward"},
    {26, 20, "RghtMsBut) Fire"},
    {24, 22, "Mouse buttons used in MoveCam"},
    {24, 23, "------------------------------"},
    {26, 24, "LeftMsBut) Thrust forward"},
    {26, 25, "RghtMsBut) Rotate camera"},
    {26, 26, "Rght+Left) Forward and back"},
    {30, 28, "PRESS ANY KEY"},
};

void CrosshairDraw(kv_pixelmap* frame)
{
    // Each arm runs between these distances from the centre.
    constexpr int outer = 7;
    // Leaves the centre open: in a frame 320 wide the left arm runs from 153 to 157.
    constexpr int inner = 3;
    const int x = frame->width / 2;
    const int y = frame->height / 2;
    for (const int side : {-1, 1}) {
        KvPixelmapLine(frame, x + side * outer, y, x + side * inner, y, crosshair_colour);
        KvPixelmapLine(frame, x, y + side * outer, x, y + side * inner, crosshair_colour);
    }
}

} // namespace

void HeadUpDisplayDraw(Game& game)
{
    kv_pixelmap* frame = game.display.Back();
    const World& world = game.world;

    if (game.cameras.Selected() == player_camera)
        CrosshairDraw(frame);
    // Levels count from 0 in the world and from 1 on the screen.
    if (game.cameras.Selected() == dish_camera) {
        KvPixelmapTextF(frame, 0, 7, caption_colour, &fntp4x6, "Astroids %d : Level %d",
                        ObjectsInUse(world.asteroids), world.level + 1);
    }

    // Flips with or without an alien, so a warning shows in every other frame.
    game.blink = !game.blink;
    if (world.alien_mind.present && game.blink)
        KvPixelmapText(frame, 120, 0, text_colour, &fnt3x5, "--ALIEN--");

    KvPixelmapTextF(frame, 0, 0, text_colour, &fntp4x6, "score %8d : lives %2d", world.score, game.lives);

    if (game.camera_name_ticks > 0) {
        // Counted down before drawing, so the frame that reaches 0 still has the name: 230 ticks
        // at 10 a frame give 23 frames.
        game.camera_name_ticks = std::max(game.camera_name_ticks - game.frame_ticks, 0);
        KvPixelmapTextF(frame, 80, 16, caption_colour, &fntp7x9, "%s (%s)", game.cameras.Name(),
                        game.cameras.Control().move_cam ? "MoveCam" : "FireMode");
    }
}

void HelpScreen(Game& game)
{
    for (const auto& [column, row, text] : help_lines) {
        KvPixelmapText(game.display.Back(), column * fnt3x5.spacing_x, row * fnt3x5.spacing_y, text_colour,
                       &fnt3x5, text);
    }
    game.display.Show();
    // The key is swallowed and does not act on the game.
    pc::KeyRead();
    TickCountersReset(game);
}

} // namespace game
