// Kelvane in space: fly a ship round a box of asteroids, and shoot them.

#include "pc/clock.h"
#include "pc/random.h"
#include "programs/common/banner.h"
#include "programs/game/attract.h"
#include "programs/game/divide_trap.h"
#include "programs/game/fonts.h"
#include "programs/game/play.h"
#include "programs/game/stdio_handler.h"
#include "programs/game/timer.h"

#include <kelvane/kelvane.h>

#include <cstdlib>

namespace game {
namespace {

constexpr const char* default_search_path = "../dat;../maps;dat;maps";

Scene SceneLoad(Display& display)
{
    FindHooksInstall();
    PaletteAndShadeTableLoad();
    KvPixelmapText(display.Back(), 105, 90, text_colour, &fntp7x9, "Please wait ...loading");
    display.Show();

    const Materials materials = GameMaterialsLoad();
    const Models models = GameModelsLoad();
    // Seeded before `SceneCreate`, which draws the places of the stars and the planet.
    pc::SeedRand(pc::ProcessClock());
    return SceneCreate(models, materials);
}

void PlayUntilQuit()
{
    // Declared before the game, which holds a reference to it, and so destroyed after it.
    Display display;
    Game game{.display = display, .world = World(SceneLoad(display))};
    TimerInstall();
    // A game over leads back to the attract mode; quitting leaves the loop.
    do
        AttractMode(game);
    while (GamePlay(game) != Outcome::Quit);
}

int GameMain()
{
    kv::ShowBanner("Kelvane in space", "1.1");
    KvDivTrapBegin();
    // A path that is already set is kept.
    if (KvEnvLookup("KELVANE_PATH") == nullptr)
        setenv("KELVANE_PATH", default_search_path, /*overwrite=*/1);
    KvDiagHandlerSet(&stdio_handler);
    KvBegin();
    KvMouseBegin();

    PlayUntilQuit();

    // The display and the game are out of scope by now. The timer, installed in `PlayUntilQuit`,
    // is removed here.
    KvMouseEnd();
    KvZbEnd();
    KvEnd();
    KvDosGfxEnd();
    TimerRemove();
    KvDivTrapEnd();
    return 0;
}

} // namespace
} // namespace game

int main()
{
    return game::GameMain();
}
