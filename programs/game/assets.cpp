/*
 * Loads the palette, shade table, materials and models from data files, and hands back structs of
 * pointers to what was registered. The palette, the shade table and the models stop the program
 * when they cannot be loaded, while a material that is not found is left null. The find hooks
 * serve lookups that come later, and pass a failed load back as null.
 */
#include "programs/game/assets.h"

#include "programs/common/failure.h"

#include <kelvane/kelvane.h>

namespace game {
namespace {

constexpr std::uint16_t max_materials = 50;
// A power of two that keeps a colour exactly: 200 * 256 / 256 is 200, and a scale of 128 gives
// 100.
constexpr int full_brightness = 256;

struct PaletteEntry {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

using Palette = std::array<PaletteEntry, 256>;
static_assert(sizeof(Palette) == 768, "the file is read straight into it");

Palette PaletteLoad(const char* name)
{
    std::int32_t mode = KV_FILE_MODE_BINARY;
    kv_file* file = KvFileOpenRead(name, 0, nullptr, &mode);
    if (file == nullptr)
        kv::Fail("could not load %s", name);
    Palette palette;
    // With an element size of 1 the result counts bytes, so a short file can be told from a whole
    // one.
    const std::size_t size = KvFileRead(palette.data(), 1, sizeof palette, file);
    KvFileClose(file);
    if (size < sizeof palette)
        kv::Fail("%s has %zu of its %zu bytes", name, size, sizeof palette);
    return palette;
}

/// `scale` is the share of each colour that is kept, from 0 to `full_brightness`.
void PaletteSetFaded(const Palette& palette, int scale)
{
    const auto faded = [scale](int component) { return component * scale / full_brightness; };
    std::int32_t index = 0;
    // Entries go out in file order as 0xRRGGBB, so red 255, green 128 and blue 0 make 0xFF8000.
    for (const auto& [red, green, blue] : palette)
        KvDosGfxPaletteSetEntry(index++, faded(red) << 16 | faded(green) << 8 | faded(blue));
}

// The registering function is a template argument, so that each instance is a plain function that
// fits a hook.
template <kv_pixelmap* (*Register)(kv_pixelmap*)>
void* LoadAndRegister(const char* name)
{
    kv_pixelmap* pixelmap = KvPixelmapLoad(name);
    if (pixelmap == nullptr)
        return nullptr;
    // The pixelmap takes the name that was looked for, whatever its file calls it, and must have
    // it before it is registered.
    pixelmap->identifier = KvResourceStringDup(pixelmap, name);
    return Register(pixelmap);
}

kv_model* GameModelLoad(const char* name)
{
    kv_model* model = KvModelLoad(name);
    if (model == nullptr)
        kv::Fail("could not load %s", name);
    return KvModelAdd(model);
}

} // namespace

void FindHooksInstall()
{
    KvTableFindHookSet(LoadAndRegister<KvTableAdd>);
    KvMapFindHookSet(LoadAndRegister<KvMapAdd>);
}

void PaletteAndShadeTableLoad()
{
    // This sets all 256 entries, space_colour among them, so a BackgroundRestore made earlier is
    // lost.
    PaletteSetFaded(PaletteLoad("game.pal"), full_brightness);

    kv_pixelmap* table = KvPixelmapLoad("game.tab");
    if (table == nullptr)
        kv::Fail("could not load shade table");
    KvTableAdd(table);
}

Materials GameMaterialsLoad()
{
    std::array<kv_material*, max_materials> loaded{};
    // The script loader's count limits what is added to the entries that it filled.
    KvMaterialAddMany(loaded.data(), KvMaterialScriptLoadMany("game.mat", loaded.data(), max_materials));
    // The lookups search the registry, so they must follow the adding above.
    return {
        .rock = KvMaterialFind("rock"),
        .rosewood = KvMaterialFind("rosewood"),
        .barrier = KvMaterialFind("barrier"),
        .jupiter = KvMaterialFind("jupiter"),
        .flame = KvMaterialFind("flame"),
        .banner = KvMaterialFind("banner"),
        .zigzag = KvMaterialFind("zigzag pattern"),
        .planet = KvMaterialFind("earth2"),
        .box_field = KvMaterialFind("box field"),
        .box = KvMaterialFind("box"),
        .arrow = KvMaterialFind("arrow"),
        .stars = {KvMaterialFind("stars1"), KvMaterialFind("stars2"), KvMaterialFind("stars3")},
    };
}

// The order inside both asteroid arrays matters, because Resize and DetailSwitch index them by
// ObjectType.
Models GameModelsLoad()
{
    return {
        .ship = GameModelLoad("astro.dat"),
        .bullet = GameModelLoad("bullet.dat"),
        .asteroids = {GameModelLoad("aster.dat"), GameModelLoad("astrdm0.dat"), GameModelLoad("astrds0.dat")},
        .coarse_asteroids = {GameModelLoad("aster2.dat"), GameModelLoad("astrdm1.dat"),
                             GameModelLoad("astrds1.dat")},
        .dish = GameModelLoad("dish.dat"),
        .barrier = GameModelLoad("barrier.dat"),
        .frame = GameModelLoad("frame.dat"),
        .flame = GameModelLoad("flame.dat"),
        .porthole = GameModelLoad("porthole.dat"),
        .light_box = GameModelLoad("lightbox.dat"),
        .disk = GameModelLoad("disk.dat"),
        .alien = GameModelLoad("sp-ship.dat"),
        .star = GameModelLoad("star.dat"),
        .planet = GameModelLoad("earth.dat"),
        .arrow = GameModelLoad("arrow.dat"),
    };
}

} // namespace game
