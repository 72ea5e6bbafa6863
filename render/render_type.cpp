/*
 * Chooses the table entry that draws a material. The material and its readable colour map are
 * reduced to a key of flag bits, and the first entry that accepts the key and the map's type and
 * size wins, so a special entry must stand before a general one. UpdateMaterial stores the choice
 * during preparation; RenderTypeOf repeats the search and replaces a choice that no longer holds.
 */
#include "render/render_type.h"

#include "core/pixelmap/pixel_types.h"
#include "render/raster/target.h"

#include <kelvane/library.h>

#include <algorithm>

namespace kv {
namespace {

/// The preparation flags that ask for a new choice of entry.
constexpr std::uint16_t render_type_flags = 0x02 | 0x08;

std::uint32_t MapKey(const kv_pixelmap& map)
{
    const kv_pixel_type_info info = PixelTypeInfo(map.type);
    std::uint32_t key = ZB_KEY_MAPPED;
    // A power of two shares no bit with the number below it: 64 & 63 is 0, but 96 & 95 is 64. A
    // width of 0 would pass too, but UsableMap lets no empty map through.
    if (map.width == map.height && (map.width & (map.width - 1)) == 0)
        key |= ZB_KEY_MAP_SQUARE_POW2;
    // A bottom-up map has a negative row size, so it never counts as packed.
    if (map.width * info.bits / 8 == map.row_bytes)
        key |= ZB_KEY_MAP_PACKED_ROWS;
    if (info.category & KV_PMCAT_ALPHA)
        key |= ZB_KEY_MAP_ALPHA;
    return key;
}

std::uint32_t MaterialKey(const kv_material& material, const kv_pixelmap* map)
{
    std::uint32_t key = material.flags;
    if (map)
        key |= MapKey(*map);
    if (material.screen_door)
        key |= ZB_KEY_SCREEN_DOOR;
    // Presence alone sets this bit. The lit routines draw unshaded if the table turns out not to
    // suit.
    if (material.index_shade)
        key |= ZB_KEY_INDEX_SHADE;
    return key;
}

// A 0 in the test accepts anything. Without a map the actual values are all 0, so an entry that
// names a type or a size turns the material down.
bool AcceptsMap(const MaterialTest& test, const kv_pixelmap& map)
{
    const auto matches = [](int wanted, int actual) { return wanted == 0 || wanted == actual; };
    return matches(test.map_type, map.type) && matches(test.map_width, map.width) &&
           matches(test.map_height, map.height);
}

/// The index of the first entry that accepts the material, or the number of entries.
std::size_t FindEntry(const zb_render_type_set& set, const kv_material& material)
{
    static constexpr kv_pixelmap no_map{};
    const kv_pixelmap* map = UsableMap(material);
    const std::uint32_t key = MaterialKey(material, map);
    const auto accepts = [&](const zb_render_type& entry) {
        // Bits outside the mask do not matter: mask 3 with value 1 accepts key 5, but not key 7.
        return (key & entry.test.key_mask) == entry.test.key_value &&
               AcceptsMap(entry.test, map ? *map : no_map);
    };
    return std::find_if(set.entries.begin(), set.entries.end(), accepts) - set.entries.begin();
}

} // namespace

const zb_render_type_set* FindRenderTypeSet(std::span<const zb_render_type_set> sets,
                                            std::uint8_t colour_type)
{
    for (const zb_render_type_set& set : sets) {
        if (set.colour_type == colour_type)
            return &set;
    }
    return nullptr;
}

void InstallMaterialUpdate(kv_material_update_fn hook)
{
    // The hook goes in first, so that the preparations below run with it in place.
    kv_library_state.material_update_hook = hook;
    KvMaterialPrepare(kv_library_state.default_material, KV_MATERIAL_PREP_ALL);
    if (kv_library_state.default_model)
        KvModelPrepare(kv_library_state.default_model, KV_MODEL_PREP_ALL);
}

std::int32_t UpdateMaterial(const zb_render_type_set* set, kv_material& material, std::uint16_t flags,
                            const char* hook_name)
{
    if (!set || (flags & render_type_flags) == 0)
        return 0;
    const std::size_t index = FindEntry(*set, material);
    // When no entry accepts the material, its earlier render type stays as it was.
    if (index == set->entries.size()) {
        KvFailure("%s: Unable to render material '%s'", hook_name,
                  material.identifier ? material.identifier : "???");
        return 0;
    }
    material.render_type = &set->entries[index];
    return static_cast<std::int32_t>(index);
}

const zb_render_type& RenderTypeOf(const zb_render_type_set& set, kv_material& material)
{
    const zb_render_type& entry = set.entries[FindEntry(set, material)];
    if (material.render_type != &entry) [[unlikely]] {
        KvMaterialPrepare(&material, KV_MATERIAL_PREP_ALL);
        // The installed hook may be the other renderer's.
        material.render_type = &entry;
    }
    return entry;
}

} // namespace kv
