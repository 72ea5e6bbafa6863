// layershow: spins the default model for 360 frames, drawn back to front with no depth buffer.

#include "programs/common/actors.h"

#include <kelvane/kelvane.h>

namespace {

constexpr int frame_count = 360;
constexpr std::uint32_t heap_size = 10000; // Bytes: room for the cube's twelve triangles and more.

struct Scene {
    kv_actor* world;
    kv_actor* camera;
    kv_actor* cube;
};

Scene MakeScene()
{
    Scene scene{};
    scene.world = KvActorAllocate(KV_ACTOR_NONE, nullptr);
    scene.camera = kv::AddActor(scene.world, KV_ACTOR_CAMERA);
    kv::AddLight(scene.world, KV_LIGHT_DIRECT);
    scene.cube = kv::AddActor(scene.world, KV_ACTOR_MODEL);
    scene.cube->transform = {
        .type = KV_TRANSFORM_EULER,
        .t = {.euler = {.e = {.order = KV_EULER_ZXY_S}, .t = {0, 0, KvScalar(-6.0)}}},
    };
    return scene;
}

void Spin(const Scene& scene, kv_pixelmap* screen)
{
    kv_pixelmap* back = KvPixelmapMatch(screen, KV_PMMATCH_OFFSCREEN);
    for (int frame = 0; frame < frame_count; ++frame) {
        KvPixelmapFill(back, 0);
        KvZsDefaultOrderTableClear();
        KvZsSceneRenderAll(scene.world, scene.camera, back, 0, KV_SORT_MEAN);
        back = KvPixelmapDoubleBuffer(screen, back);

        kv_euler& angles = scene.cube->transform.t.euler.e;
        angles.a = kv::Degrees(frame);
        angles.b = kv::Degrees(2 * frame);
        angles.c = kv::Degrees(3 * frame);
    }
    KvPixelmapFree(back);
}

} // namespace

int main()
{
    KvBegin();
    kv_pixelmap* screen = KvDosGfxBegin(nullptr);
    void* heap = KvMemAllocate(heap_size, KV_RES_APPLICATION);
    KvZsBegin(screen->type, heap, heap_size);
    KvDosGfxPaletteSet(KvPixelmapLoad("std.pal")); // Without the file, the display keeps its own palette.

    Spin(MakeScene(), screen);

    KvZsEnd();
    KvMemFree(heap);
    KvDosGfxEnd();
    KvEnd();
    return 0;
}
