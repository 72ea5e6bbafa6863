/*
 * Builds a small scene with the library itself and saves it for meshlook to load. The constructor
 * makes the parts from the bottom up, because the plate's faces point to the paint and the actor
 * tree points to the plate. Run then starts meshlook in the directory of those files, so tests can
 * name them without a path.
 */
#include "tests/programs/meshlook_fixture.h"

namespace kv::test {
namespace {

void SavePalette(const std::string& path)
{
    kv_pixelmap* palette = KvPixelmapCreate(KV_PMT_RGBX_888, 1, 256, nullptr, 0);
    // Multiplying by 0x010101 copies the index into red, green and blue: entry 100 is 0x646464.
    for (std::int16_t i = 0; i < 256; ++i)
        KvPixelmapPixelSet(palette, 0, i, i * 0x010101);
    KvPixelmapSave(path.c_str(), palette);
}

void SaveMaps(const std::string& path)
{
    std::vector<kv_pixelmap*> maps;
    for (const char* name : {"one", "two", "three"}) {
        maps.push_back(KvPixelmapCreate(KV_PMT_INDEX_8, 4, 4, nullptr, 0));
        maps.back()->identifier = name;
    }
    KvPixelmapSaveMany(path.c_str(), maps.data(), maps.size());
}

kv_material* MakePaint()
{
    kv_material* paint = KvMaterialAllocate("paint");
    paint->flags = 0;
    // The colour shows in true colour modes. In palette modes the base of 255 with a range of 0
    // picks the one entry 255, which is white.
    paint->colour = 0xFF8000;
    paint->index_base = 255;
    paint->index_range = 0;
    return paint;
}

kv_model* MakePlate(kv_material* paint)
{
    // Vertex 0 is not set and has to be the origin, the plate's lower left corner.
    kv_model* plate = KvModelAllocate("plate", 4, 2);
    plate->vertices[1].p = {4 * KV_ONE, 0, 0};
    plate->vertices[2].p = {4 * KV_ONE, 2 * KV_ONE, 0};
    plate->vertices[3].p = {0, 2 * KV_ONE, 0};
    // Both faces run counter-clockwise as seen from +z, where the camera stands. Paint is
    // one-sided, so the order matters.
    plate->faces[0] = {.vertices = {0, 1, 2}, .material = paint};
    plate->faces[1] = {.vertices = {0, 2, 3}, .material = paint};
    return plate;
}

kv_actor* AddChild(kv_actor* parent, std::uint8_t type, const char* name)
{
    kv_actor* child = KvActorAdd(parent, KvActorAllocate(type, nullptr));
    child->identifier = name;
    return child;
}

// The field of view of "eye" is 5311 / 65536 of a turn, or 29.17 degrees. The tangent of its half
// is 0.260, half that of the default camera's 27.5 degrees, hence the double magnification.
kv_actor* MakeTree(kv_model* model)
{
    kv_actor* tree = KvActorAllocate(KV_ACTOR_NONE, nullptr);
    tree->identifier = "scene";

    kv_actor* plate = AddChild(tree, KV_ACTOR_MODEL, "plate");
    plate->model = model;
    KvMatrix34Translate(&plate->transform.t.mat, 0, 0, -10 * KV_ONE);

    // Twice the magnification of the default camera, and stored where it cannot see the plate.
    kv_actor* eye = AddChild(tree, KV_ACTOR_CAMERA, "eye");
    *static_cast<kv_camera*>(eye->type_record) = {.type = KV_CAMERA_PERSPECTIVE,
                                                  .field_of_view = 5311,
                                                  .hither_z = KV_ONE,
                                                  .yon_z = 100 * KV_ONE,
                                                  .aspect = KvScalar(1.6)};
    // Looks along +x from (0, 1, 0), while the plate lies down -z.
    eye->transform = {.type = KV_TRANSFORM_LOOK_UP,
                      .t = {.look_up = {.look = {KV_ONE, 0, 0}, .up = {0, KV_ONE, 0}, .t = {0, KV_ONE, 0}}}};

    AddChild(tree, KV_ACTOR_LIGHT, "lamp");
    return tree;
}

} // namespace

MeshlookTest::MeshlookTest()
{
    SavePalette(files.Path("grey.pal"));
    SaveMaps(files.Path("maps.pix"));
    kv_material* paint = MakePaint();
    KvMaterialSave(files.Path("paint.mat").c_str(), paint);
    kv_model* plate = MakePlate(paint);
    KvModelSave(files.Path("plate.dat").c_str(), plate);
    KvActorSave(files.Path("scene.act").c_str(), MakeTree(plate));
    files.Write("scene.cmd", "-p grey.pal -s paint.mat -m plate.dat -a scene.act\n");
}

Outcome MeshlookTest::Run(const std::vector<std::string>& arguments, const std::string& script,
                          const Environment& environment) const
{
    return RunScripted({"meshlook", arguments, script, environment, files.Path()});
}

} // namespace kv::test
