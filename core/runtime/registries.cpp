// The front ends of the library's five registries.
#include "core/runtime/registry.h"

#include <kelvane/library.h>

#include <utility>

namespace {

// References into the global state, not copies. KvEnd assigns over that state in place, so they
// stay valid for the next KvBegin.
kv_registry& models = kv_library_state.models;
kv_registry& materials = kv_library_state.materials;
kv_registry& maps = kv_library_state.maps;
kv_registry& tables = kv_library_state.tables;
kv_registry& classes = kv_library_state.resource_classes;

// Null for a null item or when no node could be allocated. The registry stores only the pointer,
// so the item must outlive its registration.
template <typename Item>
Item* Insert(kv_registry& registry, Item* item)
{
    return static_cast<Item*>(KvRegistryInsert(&registry, item));
}

// Looks for this very pointer, not for an equal name, and frees the node but not the item.
template <typename Item>
Item* Remove(kv_registry& registry, Item* item)
{
    return static_cast<Item*>(KvRegistryRemove(&registry, item));
}

/// Models and materials carry a mark while they are registered.
template <typename Item>
Item* Mark(Item* item)
{
    // Null passes through, so the result of Insert can be handed over unchecked.
    if (item)
        item->prepared_flags |= KV_PREPARED_REGISTERED;
    return item;
}

template <typename Item>
Item* UnmarkAndRemove(kv_registry& registry, Item* item)
{
    if (!item)
        return nullptr;
    // The mark is cleared before the search, so an item that is not in the registry loses it too,
    // although the call then returns null.
    item->prepared_flags &= ~KV_PREPARED_REGISTERED;
    return Remove(registry, item);
}

} // namespace

// Models

kv_model* KvModelAdd(kv_model* model)
{
    // Preparing waits until the model is in the registry, so a failed insertion leaves the model
    // as it was.
    if (!Insert(models, model))
        return nullptr;
    KvModelPrepare(model, KV_MODEL_PREP_ALL);
    return Mark(model);
}

kv_model* KvModelRemove(kv_model* model)
{
    return UnmarkAndRemove(models, model);
}

// The newest match wins, so a later model hides an older one of the same name. Without a match,
// the find hook is asked if one is set.
kv_model* KvModelFind(const char* pattern)
{
    return static_cast<kv_model*>(KvRegistryLookup(&models, pattern));
}

// Null takes the hook away. The old hook is returned, so the caller can put it back later.
kv_find_failed_fn KvModelFindHookSet(kv_find_failed_fn hook)
{
    return std::exchange(models.find_hook, hook);
}

// Goes on after a failure, so a result below count does not tell which items failed. A negative
// count gives 0.
std::int32_t KvModelAddMany(kv_model* const* items, std::int32_t count)
{
    return kv::CountSuccesses(items, count, KvModelAdd);
}

std::int32_t KvModelRemoveMany(kv_model* const* items, std::int32_t count)
{
    return kv::CountSuccesses(items, count, KvModelRemove);
}

// Fills items from newest to oldest and stops at max. The find hook is not asked.
std::int32_t KvModelFindMany(const char* pattern, kv_model** items, std::int32_t max)
{
    return kv::LookupMany(models, pattern, items, max);
}

std::int32_t KvModelCount(const char* pattern)
{
    return KvRegistryCountMatching(&models, pattern);
}

// Runs from oldest to newest and stops at the first nonzero callback result, which it returns. The
// callback must not remove the item that it is given, because the walk goes on from that item's
// node.
std::int32_t KvModelEnum(const char* pattern, kv_enum_fn callback, void* argument)
{
    return KvRegistryForEach(&models, pattern, callback, argument);
}

// Materials

kv_material* KvMaterialAdd(kv_material* material)
{
    // Unlike a model, a material is prepared before it is inserted, so it has been prepared even
    // when the insertion fails. Insert turns null away, but only after this step, hence the check.
    if (material)
        KvMaterialPrepare(material, KV_MATERIAL_PREP_ALL);
    return Mark(Insert(materials, material));
}

kv_material* KvMaterialRemove(kv_material* material)
{
    return UnmarkAndRemove(materials, material);
}

kv_material* KvMaterialFind(const char* pattern)
{
    return static_cast<kv_material*>(KvRegistryLookup(&materials, pattern));
}

kv_find_failed_fn KvMaterialFindHookSet(kv_find_failed_fn hook)
{
    return std::exchange(materials.find_hook, hook);
}

std::int32_t KvMaterialAddMany(kv_material* const* items, std::int32_t count)
{
    return kv::CountSuccesses(items, count, KvMaterialAdd);
}

std::int32_t KvMaterialRemoveMany(kv_material* const* items, std::int32_t count)
{
    return kv::CountSuccesses(items, count, KvMaterialRemove);
}

std::int32_t KvMaterialFindMany(const char* pattern, kv_material** items, std::int32_t max)
{
    return kv::LookupMany(materials, pattern, items, max);
}

std::int32_t KvMaterialCount(const char* pattern)
{
    return KvRegistryCountMatching(&materials, pattern);
}

std::int32_t KvMaterialEnum(const char* pattern, kv_enum_fn callback, void* argument)
{
    return KvRegistryForEach(&materials, pattern, callback, argument);
}

// Texture maps

kv_pixelmap* KvMapAdd(kv_pixelmap* map)
{
    return Insert(maps, map);
}

kv_pixelmap* KvMapRemove(kv_pixelmap* map)
{
    return Remove(maps, map);
}

kv_pixelmap* KvMapFind(const char* pattern)
{
    return static_cast<kv_pixelmap*>(KvRegistryLookup(&maps, pattern));
}

kv_find_failed_fn KvMapFindHookSet(kv_find_failed_fn hook)
{
    return std::exchange(maps.find_hook, hook);
}

// InsertEach hands a negative count back: -1 gives -1 here, where KvModelAddMany gives 0.
std::int32_t KvMapAddMany(kv_pixelmap* const* items, std::int32_t count)
{
    return kv::InsertEach(items, count, KvMapAdd);
}

std::int32_t KvMapRemoveMany(kv_pixelmap* const* items, std::int32_t count)
{
    return kv::CountSuccesses(items, count, KvMapRemove);
}

std::int32_t KvMapFindMany(const char* pattern, kv_pixelmap** items, std::int32_t max)
{
    return kv::LookupMany(maps, pattern, items, max);
}

std::int32_t KvMapCount(const char* pattern)
{
    return KvRegistryCountMatching(&maps, pattern);
}

std::int32_t KvMapEnum(const char* pattern, kv_enum_fn callback, void* argument)
{
    return KvRegistryForEach(&maps, pattern, callback, argument);
}

// Shade, blend and screen-door tables

kv_pixelmap* KvTableAdd(kv_pixelmap* table)
{
    return Insert(tables, table);
}

kv_pixelmap* KvTableRemove(kv_pixelmap* table)
{
    return Remove(tables, table);
}

// Tables have a registry of their own, so a pixelmap that was added only with KvMapAdd is not
// matched here.
kv_pixelmap* KvTableFind(const char* pattern)
{
    return static_cast<kv_pixelmap*>(KvRegistryLookup(&tables, pattern));
}

kv_find_failed_fn KvTableFindHookSet(kv_find_failed_fn hook)
{
    return std::exchange(tables.find_hook, hook);
}

std::int32_t KvTableAddMany(kv_pixelmap* const* items, std::int32_t count)
{
    return kv::InsertEach(items, count, KvTableAdd);
}

std::int32_t KvTableRemoveMany(kv_pixelmap* const* items, std::int32_t count)
{
    return kv::CountSuccesses(items, count, KvTableRemove);
}

std::int32_t KvTableFindMany(const char* pattern, kv_pixelmap** items, std::int32_t max)
{
    return kv::LookupMany(tables, pattern, items, max);
}

std::int32_t KvTableCount(const char* pattern)
{
    return KvRegistryCountMatching(&tables, pattern);
}

std::int32_t KvTableEnum(const char* pattern, kv_enum_fn callback, void* argument)
{
    return KvRegistryForEach(&tables, pattern, callback, argument);
}

// Resource classes

kv_resource_class* KvResClassAdd(kv_resource_class* record)
{
    if (!Insert(classes, record))
        return nullptr;
    // Written only after the insertion has succeeded. A record whose number is already in use
    // takes over the slot, and KvResourceFree then uses its hook.
    kv_library_state.class_table[record->res_class] = record;
    return record;
}

kv_resource_class* KvResClassRemove(kv_resource_class* record)
{
    if (!Remove(classes, record))
        return nullptr;
    // KvResourceFree looks the class up at the time of freeing, so blocks of this class that are
    // still alive will be freed without a hook.
    kv_library_state.class_table[record->res_class] = nullptr;
    return record;
}

kv_resource_class* KvResClassFind(const char* pattern)
{
    return static_cast<kv_resource_class*>(KvRegistryLookup(&classes, pattern));
}

kv_find_failed_fn KvResClassFindHookSet(kv_find_failed_fn hook)
{
    return std::exchange(classes.find_hook, hook);
}

std::int32_t KvResClassAddMany(kv_resource_class* const* items, std::int32_t count)
{
    return kv::InsertEach(items, count, KvResClassAdd);
}

std::int32_t KvResClassRemoveMany(kv_resource_class* const* items, std::int32_t count)
{
    return kv::CountSuccesses(items, count, KvResClassRemove);
}

std::int32_t KvResClassFindMany(const char* pattern, kv_resource_class** items, std::int32_t max)
{
    return kv::LookupMany(classes, pattern, items, max);
}

std::int32_t KvResClassCount(const char* pattern)
{
    return KvRegistryCountMatching(&classes, pattern);
}

std::int32_t KvResClassEnum(const char* pattern, kv_enum_fn callback, void* argument)
{
    return KvRegistryForEach(&classes, pattern, callback, argument);
}
