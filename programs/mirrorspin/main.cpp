// mirrorspin: a teapot that mirrors the scene around it, by drawing that scene into its environment map.

#include "pc/bios_keys.h"
#include "programs/common/banner.h"
#include "programs/common/failure.h"
#include "programs/mirrorspin/steering.h"

#include <kelvane/kelvane.h>

namespace kv::mirrorspin {
namespace {

// The scene is a copy, so its angles advance here alone, while the actors it points to are shared.
void RunUntilQuit(kv_pixelmap* screen, const Assets& assets, Scene scene)
{
    const Frame view = MakeFrame(KvPixelmapMatch(screen, KV_PMMATCH_OFFSCREEN));
    bool teapot_mode = false;
    for (;;) {
        ClearFrame(view, 0);
        // The reflection comes before the view, which shows the teapot with that map. The spheres
        // move in between, so the mirror image is one step behind them.
        RenderReflection(scene, assets);
        MoveSpheres(scene);
        RenderFrame(view, scene.world, scene.camera);
        KvPixelmapDoubleBuffer(screen, view.colour);

        Steer(scene, ReadMouse(), teapot_mode);
        // A key is read only when one is waiting, so that the animation need not stop for it.
        const char key = pc::KeyWaiting() ? pc::KeyRead().ascii : '\0';
        if (key == 'q')
            return;
        if (key == 't')
            teapot_mode = !teapot_mode;
    }
}

} // namespace
} // namespace kv::mirrorspin

int main()
{
    using namespace kv::mirrorspin;

    kv::ShowBanner("Reflection Demo", "1.2");
    KvBegin();
    kv_pixelmap* screen = KvDosGfxBegin(nullptr);
    // The reflection map and the renderer are set up for 8-bit indexed pixels, and the view takes
    // its type from the screen, so all must agree.
    if (screen->type != KV_PMT_INDEX_8)
        kv::Fail("mirrorspin needs an 8-bit display");
    KvZbBegin(KV_PMT_INDEX_8, KV_PMT_DEPTH_16);
    // Loading also sets the palette, so the display must have begun.
    const Assets assets = LoadAssets();
    KvMouseBegin();

    RunUntilQuit(screen, assets, MakeScene(assets));

    KvZbEnd();
    KvDosGfxEnd();
    KvMouseEnd();
    KvEnd();
    return 0;
}
