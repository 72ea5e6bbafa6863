/*
 * Each loader hands one file to the library's matching call for that kind of item, prints a line
 * for each item found, and then registers the whole batch. `Load` and `Register` are templates on
 * the item type, so pixelmaps, materials and models take the same path and differ in the library
 * functions and words passed in.
 */
#include "programs/meshlook/loaders.h"

#include "programs/common/failure.h"
#include "programs/meshlook/split.h"

#include <kelvane/kelvane.h>

#include <cstdio>

namespace kv::meshlook {
namespace {

// The most that is taken from one file.
constexpr std::uint16_t max_tables = 10;
constexpr std::uint16_t max_items = 100;

/// One item or more. `plural` is what the failure calls them.
template <typename Item>
std::vector<Item*> Load(std::uint32_t (*load_many)(const char*, Item**, std::uint16_t), const char* file,
                        const char* plural, std::uint16_t max = max_items)
{
    // The vector is sized to the limit first, so that the library can write pointers straight into
    // it, and is then cut to the count returned.
    std::vector<Item*> items(max);
    items.resize(load_many(file, items.data(), max));
    if (items.empty())
        Fail("Failed to load any %s from '%s'", plural, file);
    return items;
}

template <typename Item>
void Register(std::int32_t (*add_many)(Item* const*, std::int32_t), const char* kind,
              const std::vector<Item*>& items)
{
    // An item may have no identifier, and a null pointer must not reach %s.
    for (const Item* item : items)
        std::printf("Added %s '%s'\n", kind, item->identifier ? item->identifier : "");
    add_many(items.data(), static_cast<std::int32_t>(items.size()));
}

} // namespace

void ViewerShadeTablesLoad(const char* file)
{
    Register(KvTableAddMany, "Table", Load(KvPixelmapLoadMany, file, "shade tables", max_tables));
}

void ViewerTexturesLoad(const char* argument)
{
    // An argument of nothing but commas gives no fields. The argument itself then serves as the
    // file name, so the failure can quote it.
    const std::vector<std::string> fields = Split(argument, ",");
    const char* file = fields.empty() ? argument : fields.front().c_str();
    const std::vector<kv_pixelmap*> maps = Load(KvPixelmapLoadMany, file, "textures");
    // Field 0 is the file, so map i takes field i + 1. With "a.pix,x,y" and three maps, the first
    // two become x and y, and the third keeps its name. Surplus names are ignored.
    for (std::size_t i = 0; i < maps.size() && i + 1 < fields.size(); ++i)
        maps[i]->identifier = KvResourceStringDup(maps[i], fields[i + 1].c_str());
    // Registering comes after the renaming, so the list shows the new names.
    Register(KvMapAddMany, "Map", maps);
}

void ViewerMaterialsLoad(const char* file)
{
    Register(KvMaterialAddMany, "Material", Load(KvMaterialLoadMany, file, "materials"));
}

void ViewerMaterialScriptLoad(const char* file)
{
    Register(KvMaterialAddMany, "Material (Script)", Load(KvMaterialScriptLoadMany, file, "materials"));
}

void ViewerModelsLoad(const char* file)
{
    Register(KvModelAddMany, "Model", Load(KvModelLoadMany, file, "models"));
}

} // namespace kv::meshlook
