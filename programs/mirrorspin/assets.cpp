/*
 * Loads the demo's files, registers the maps, models and shade table with the library, and builds
 * three materials from one template. `LoadAssets` gets the shade table first, because each
 * material points to it, and makes the reflection frame before the mirror material, which uses
 * that frame's colour buffer as its map.
 */
#include "programs/mirrorspin/assets.h"

#include "programs/common/failure.h"

#include <kelvane/kelvane.h>

namespace kv::mirrorspin {
namespace {

constexpr std::uint16_t reflection_size = 256;

/// What the three materials have in common.
constexpr kv_material polished = {
    .colour = 0xFFFFFF,
    .opacity = 255,
    .ka = KvScalar(0.05),
    .kd = KvScalar(0.45),
    .ks = KvScalar(0.5),
    .power = KvScalar(20.0),
    .flags = KV_MATF_LIGHT | KV_MATF_SMOOTH,
    .map_transform = {{{KV_ONE, 0}, {0, KV_ONE}, {0, 0}}},
    .index_base = 0,
    .index_range = 63,
};

kv_pixelmap* LoadShadeTable()
{
    kv_pixelmap* table = KvPixelmapLoad("shade.tab");
    if (!table)
        Fail("Could't load shade.tab");
    return KvTableAdd(table);
}

kv_pixelmap* LoadMap(const char* file)
{
    kv_pixelmap* map = KvPixelmapLoad(file);
    if (!map)
        Fail("Couldn't load %s", file);
    return KvMapAdd(map);
}

kv_model* LoadModel(const char* file)
{
    kv_model* model = KvModelLoad(file);
    if (!model)
        Fail("Couldn't load %s", file);
    return KvModelAdd(model);
}

kv_material* AddMaterial(const char* name, kv_pixelmap* map, kv_pixelmap* shades,
                         std::uint32_t extra_flags = 0)
{
    kv_material* material = KvMaterialAllocate(nullptr);
    *material = polished;
    // The assignment of `polished` replaces the whole material, so what differs is set after it.
    // The name is kept as a pointer and must outlive the material, as the callers' literals do.
    material->identifier = name;
    // Added to the template's flags, so the lighting and smooth shading stay on.
    material->flags |= extra_flags;
    material->colour_map = map;
    material->index_shade = shades;
    return KvMaterialAdd(material);
}

} // namespace

Assets LoadAssets()
{
    kv_pixelmap* shades = LoadShadeTable();

    Assets assets{};
    // One pixelmap is both a registered map and the colour buffer of a frame, so what is drawn
    // into it appears on the teapot without a copy. Its 8-bit type is the one that `main` gives
    // the renderer.
    assets.reflection =
        MakeFrame(KvMapAdd(KvPixelmapCreate(KV_PMT_INDEX_8, reflection_size, reflection_size, nullptr, 0)));
    assets.mirror = AddMaterial("mirror", assets.reflection.colour, shades, KV_MATF_ENVIRONMENT_L);
    assets.earth = AddMaterial("earth", LoadMap("earth.pix"), shades);
    assets.moon = AddMaterial("moon", LoadMap("moon.pix"), shades);
    // No material uses this map: `RenderReflection` copies it into the reflection before drawing
    // the spheres.
    assets.backdrop = LoadMap("testenv1.pix");
    KvDosGfxPaletteSet(KvPixelmapLoad("std.pal")); // Without the file, the display keeps its own palette.
    assets.teapot = LoadModel("teapot.dat");
    assets.sphere = LoadModel("sph32.dat");
    return assets;
}

} // namespace kv::mirrorspin
