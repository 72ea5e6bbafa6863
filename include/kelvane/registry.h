// Registries: lists of named items that are found by pattern. A registry owns its nodes and never its
// items, so remove an item before freeing it.
#pragma once

#include <kelvane/list.h>
#include <kelvane/types.h>

struct kv_material;
struct kv_model;
struct kv_pixelmap;
struct kv_resource_class;

/// Asked for an item, or null, when a lookup matches nothing. What it returns is not registered for it.
using kv_find_failed_fn = void* (*)(const char* pattern);

/// An item is any record whose first member is a pointer to its name.
struct kv_registry {
    kv_list list; ///< Newest first.
    std::int32_t count;
    kv_find_failed_fn find_hook;
};

/// Whether `name` matches `pattern`: '*' is any run, '?' is any one character, a to z match either case,
/// and '/' ends the pattern. A null pattern matches every name, and a null name no other pattern.
bool KvPatternMatch(const char* pattern, const char* name);

/// Makes a new registry empty and keeps its find hook. Returns the registry.
kv_registry* KvRegistryInit(kv_registry* registry);

/// Removes every item. Returns the registry.
kv_registry* KvRegistryClear(kv_registry* registry);

/// Makes `item` the newest and returns it, or null after a failure.
void* KvRegistryInsert(kv_registry* registry, void* item);

/// Inserts the items from first to last. Returns `count`, less any that failed.
std::int32_t KvRegistryInsertMany(kv_registry* registry, void* const* items, std::int32_t count);

/// Removes the newest entry of `item` and returns it, or null when it is not registered.
void* KvRegistryRemove(kv_registry* registry, void* item);

/// Returns how many of the items were found and removed.
std::int32_t KvRegistryRemoveMany(kv_registry* registry, void* const* items, std::int32_t count);

/// The newest match, else the find hook's answer, else null.
void* KvRegistryLookup(kv_registry* registry, const char* pattern);

/// Stores up to `max` matches, newest first, and returns how many. The find hook is not asked.
std::int32_t KvRegistryLookupMany(kv_registry* registry, const char* pattern, void** items, std::int32_t max);

/// How many items match.
std::int32_t KvRegistryCountMatching(kv_registry* registry, const char* pattern);

/// Enumerates the matches, oldest first. The callback must not remove the item it is given.
std::int32_t KvRegistryForEach(kv_registry* registry, const char* pattern, kv_enum_fn callback,
                               void* argument);

// The library's five registries have the same nine operations, which work as those above. `FindHookSet`
// returns the hook that was set before.

/// Models. Adding one prepares it.
kv_model* KvModelAdd(kv_model* model);
kv_model* KvModelRemove(kv_model* model);
kv_model* KvModelFind(const char* pattern);
kv_find_failed_fn KvModelFindHookSet(kv_find_failed_fn hook);
std::int32_t KvModelAddMany(kv_model* const* items, std::int32_t count);
std::int32_t KvModelRemoveMany(kv_model* const* items, std::int32_t count);
std::int32_t KvModelFindMany(const char* pattern, kv_model** items, std::int32_t max);
std::int32_t KvModelCount(const char* pattern);
std::int32_t KvModelEnum(const char* pattern, kv_enum_fn callback, void* argument);

/// Materials. Adding one prepares it.
kv_material* KvMaterialAdd(kv_material* material);
kv_material* KvMaterialRemove(kv_material* material);
kv_material* KvMaterialFind(const char* pattern);
kv_find_failed_fn KvMaterialFindHookSet(kv_find_failed_fn hook);
std::int32_t KvMaterialAddMany(kv_material* const* items, std::int32_t count);
std::int32_t KvMaterialRemoveMany(kv_material* const* items, std::int32_t count);
std::int32_t KvMaterialFindMany(const char* pattern, kv_material** items, std::int32_t max);
std::int32_t KvMaterialCount(const char* pattern);
std::int32_t KvMaterialEnum(const char* pattern, kv_enum_fn callback, void* argument);

/// Texture maps.
kv_pixelmap* KvMapAdd(kv_pixelmap* map);
kv_pixelmap* KvMapRemove(kv_pixelmap* map);
kv_pixelmap* KvMapFind(const char* pattern);
kv_find_failed_fn KvMapFindHookSet(kv_find_failed_fn hook);
std::int32_t KvMapAddMany(kv_pixelmap* const* items, std::int32_t count);
std::int32_t KvMapRemoveMany(kv_pixelmap* const* items, std::int32_t count);
std::int32_t KvMapFindMany(const char* pattern, kv_pixelmap** items, std::int32_t max);
std::int32_t KvMapCount(const char* pattern);
std::int32_t KvMapEnum(const char* pattern, kv_enum_fn callback, void* argument);

/// Shade, blend and screen-door tables.
kv_pixelmap* KvTableAdd(kv_pixelmap* table);
kv_pixelmap* KvTableRemove(kv_pixelmap* table);
kv_pixelmap* KvTableFind(const char* pattern);
kv_find_failed_fn KvTableFindHookSet(kv_find_failed_fn hook);
std::int32_t KvTableAddMany(kv_pixelmap* const* items, std::int32_t count);
std::int32_t KvTableRemoveMany(kv_pixelmap* const* items, std::int32_t count);
std::int32_t KvTableFindMany(const char* pattern, kv_pixelmap** items, std::int32_t max);
std::int32_t KvTableCount(const char* pattern);
std::int32_t KvTableEnum(const char* pattern, kv_enum_fn callback, void* argument);

/// Resource classes. A class's free hook runs while it is registered.
kv_resource_class* KvResClassAdd(kv_resource_class* record);
kv_resource_class* KvResClassRemove(kv_resource_class* record);
kv_resource_class* KvResClassFind(const char* pattern);
kv_find_failed_fn KvResClassFindHookSet(kv_find_failed_fn hook);
std::int32_t KvResClassAddMany(kv_resource_class* const* items, std::int32_t count);
std::int32_t KvResClassRemoveMany(kv_resource_class* const* items, std::int32_t count);
std::int32_t KvResClassFindMany(const char* pattern, kv_resource_class** items, std::int32_t max);
std::int32_t KvResClassCount(const char* pattern);
std::int32_t KvResClassEnum(const char* pattern, kv_enum_fn callback, void* argument);
