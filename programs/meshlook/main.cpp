// meshlook: shows the models, actor trees and animation that its command line names.

#include "programs/common/failure.h"
#include "programs/meshlook/command_files.h"
#include "programs/meshlook/options.h"
#include "programs/meshlook/viewer.h"

#include <kelvane/kelvane.h>

int main(int argc, char** argv)
{
    using namespace kv::meshlook;

    // This comes before the library and the display begin, so the usage text appears without a
    // change of screen mode.
    if (argc < 2) {
        PrintUsage();
        return 0;
    }

    KvBegin();
    kv_pixelmap* screen = KvDosGfxBegin(nullptr);
    if (!screen)
        kv::Fail("Can't open screen mode");
    const kv::Frame frame = kv::MakeFrame(KvPixelmapMatch(screen, KV_PMMATCH_OFFSCREEN));
    // The renderer is told the pixel types of the off-screen buffers, so the frame has to exist
    // first.
    KvZbBegin(frame.colour->type, frame.depth->type);
    // The options act as they are read: they fill registries and set the display's palette, so the
    // library and display must have begun.
    const Scene scene = ReadOptions(ResponseFileExpand({argv + 1, argv + argc}));
    KvKeyboardBegin();
    KvMouseBegin();

    ViewUntilQuit(scene, screen, frame);

    KvMouseEnd();
    KvKeyboardEnd();
    KvDosGfxEnd();
    KvZbEnd();
    KvEnd();
    return 0;
}
