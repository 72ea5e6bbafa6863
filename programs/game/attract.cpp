/*
 * Runs the loop between games: it times a frame, turns the title scene, draws the texts and then
 * the scene, shows the result and reads the input. Keys for help and statistics are handled inside
 * the loop, and another key or the left button ends it.
 */
#include "programs/game/attract.h"

#include "pc/bios_keys.h"
#include "programs/game/fonts.h"
#include "programs/game/overlays.h"
#include "programs/game/title_scene.h"

#include <kelvane/dos_mouse.h>

namespace game {
namespace {

/// The ship tumbles about this axis, until the mouse moves its x and y.
constexpr kv_vector3 first_axis = {210, 100, 30};

void TextsDraw(const Game& game)
{
    kv_pixelmap* frame = game.display.Back();
    // Levels count from 0 in the world and from 1 on the screen.
    KvPixelmapTextF(frame, 0, 0, text_colour, &fntp4x6, "Score %8d : Level %d", game.world.score,
                    game.world.level + 1);
    game.high_scores.Draw(frame);
    KvPixelmapText(frame, 120, 180, prompt_colour, &fntp7x9, "Press H for help");
    KvPixelmapText(frame, 120, 190, prompt_colour, &fntp7x9, "Any key to start");
}

void HelpOverTitle(Game& game, TitleScene& title)
{
    // The dimming lasts only for the help, and must be undone before the title loop draws again.
    title.Dim(true);
    game.display.Clear();
    GameSceneRender(game, title.Root(), title.Camera());
    HelpScreen(game);
    title.Dim(false);
}

/// Acts on one waiting key, and returns whether it starts a game.
bool KeyStarts(Game& game, TitleScene& title)
{
    if (!pc::KeyWaiting())
        return false;
    const char key = pc::KeyRead().ascii;
    if (key == 'i')
        game.statistics.Toggle();
    if (key == 'h')
        HelpOverTitle(game, title);
    return key != 'i' && key != 'h';
}

} // namespace

void AttractMode(Game& game)
{
    HighScoreEntry(game.high_scores, game.world.score, game.display);

    TitleScene title(game.world.scene.models, game.world.scene.materials);
    kv_vector3 axis = first_axis;
    // Comes after the score entry and the building of the scene, so that the first frame is not
    // charged for them.
    TickCountersReset(game);
    for (bool start = false; !start;) {
        FrameClock(game);
        // A frame may take no whole tick, and then there is nothing to turn.
        if (game.frame_ticks > 0)
            title.Turn(axis, game.frame_ticks);

        // The scene passes in front of the texts.
        game.display.Clear();
        TextsDraw(game);
        GameSceneRender(game, title.Root(), title.Camera());
        game.display.Show();

        std::int32_t buttons = 0;
        // The mouse is given x and y alone, so it cannot take away the z part that keeps the axis
        // from being zero.
        KvMouseRead(&axis[0], &axis[1], &buttons);
        start = KeyStarts(game, title) || (buttons & KV_MOUSE_LEFT) != 0;
    }
}

} // namespace game
