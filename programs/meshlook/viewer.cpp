#include "programs/meshlook/viewer.h"

#include "programs/meshlook/camera_control.h"

#include <kelvane/dos_keyboard.h>

namespace kv::meshlook {
namespace {

constexpr std::uint32_t background = 16; ///< A palette index, or in true colour a dark blue.

/// Scan codes.
enum class Key : std::uint8_t {
    Escape = 1,
    Minus = 12,
    Equals = 13,
    Q = 16,
    Comma = 51,
    FullStop = 52,
    Slash = 53,
    Space = 57,
};

bool IsDown(Key key)
{
    return KvKeyTest(static_cast<std::uint8_t>(key), 0, 0) != 0;
}

/// True once for each press.
bool WasPressed(Key key)
{
    return KvKeyTest(static_cast<std::uint8_t>(key), 0, KV_KEY_PRESSED) != 0;
}

void ReadPlaybackKeys(Playback& playback)
{
    if (WasPressed(Key::Minus))
        --playback.frame;
    if (WasPressed(Key::Equals))
        ++playback.frame;
    if (IsDown(Key::Comma))
        playback.direction = -1;
    if (IsDown(Key::FullStop))
        playback.direction = 1;
    if (IsDown(Key::Slash))
        playback.direction = 0;
}

/// A camera or light from a file may have any form of transform, and the others cannot hold a matrix.
void Place(kv_actor* actor, const kv_matrix34& placement)
{
    if (actor->transform.type != KV_TRANSFORM_MATRIX34_LP)
        actor->transform.type = KV_TRANSFORM_MATRIX34;
    actor->transform.t.mat = placement;
}

} // namespace

void ViewUntilQuit(const Scene& scene, kv_pixelmap* screen, const Frame& frame)
{
    Playback playback;
    CameraControl control;
    bool recentred = false; // The frame after is left blank, as a sign that it happened.

    while (!IsDown(Key::Escape) && !IsDown(Key::Q)) {
        ReadPlaybackKeys(playback);
        Play(scene.animation, playback);
        const kv_matrix34 placement = control.Placement();
        Place(scene.camera, placement);
        Place(scene.light, placement);

        ClearFrame(frame, background);
        if (!recentred)
            RenderFrame(frame, scene.world, scene.camera);

        const Mouse mouse = ReadMouse();
        recentred = IsDown(Key::Space);
        if (recentred)
            control.Recentre();
        else
            control.Steer(mouse);

        KvPixelmapDoubleBuffer(screen, frame.colour);
    }
}

} // namespace kv::meshlook
