/*
 * Keeps registered items in a linked list, newest at the head, with one node per insertion
 * allocated under the anchor. Lookups walk from the head, so the newest match wins, while
 * enumeration walks from the tail. An item's name is read afresh for each comparison through the
 * pointer at the item's start, so every registered type must begin with that pointer.
 */
#include "core/runtime/registry.h"

#include "core/runtime/allocate.h"
#include "core/runtime/text.h"

#include <string_view>

using kv::kv_registry_node;

namespace {

/// Only the latest '*' ever needs to take more of the name, so the time is at most the product of the
/// two lengths.
bool Matches(std::string_view pattern, std::string_view name)
{
    constexpr std::size_t no_star = std::string_view::npos;
    std::size_t after_star = no_star; // In the pattern.
    std::size_t star_end = 0;         // In the name.

    std::size_t p = 0;
    for (std::size_t n = 0; n < name.size();) {
        if (p < pattern.size() && pattern[p] == '*') {
            after_star = ++p;
            star_end = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || kv::UpperCase(pattern[p]) == kv::UpperCase(name[n]))) {
            ++p;
            ++n;
        } else if (after_star != no_star) {
            // The latest star takes one more character, and matching resumes behind it. For "*ab"
            // and "aab", 'b' fails against the second 'a', so p goes back to 1 and n becomes 1,
            // and the rest then fits.
            p = after_star;
            n = ++star_end;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars may remain: "ab*" matches "ab", but "ab?" does not.
    return pattern.find_first_not_of('*', p) == std::string_view::npos;
}

void Discard(kv_registry& registry, kv_node* node)
{
    KvResourceFree(static_cast<kv_registry_node*>(KvListRemove(node)));
    --registry.count;
}

} // namespace

kv_registry_node* kv::NextMatch(kv_node* node, const char* pattern)
{
    // The starting node is skipped, which is why the list's head can be passed in. The tail has a
    // null next and ends the walk before it could be read as an entry.
    for (node = node->next; node->next; node = node->next) {
        if (auto* entry = static_cast<kv_registry_node*>(node); entry->Matches(pattern))
            return entry;
    }
    return nullptr;
}

bool KvPatternMatch(const char* pattern, const char* name)
{
    // A null pattern matches even an item without a name. Otherwise the pattern ends at its first
    // '/', so "wood/2" is matched as "wood".
    return !pattern || (name && Matches({pattern, std::strcspn(pattern, "/")}, name));
}

// Forgets earlier nodes without freeing them, which is the work of KvRegistryClear. The find hook
// is left alone, so one set before KvBegin survives it.
kv_registry* KvRegistryInit(kv_registry* registry)
{
    KvListInit(&registry->list);
    registry->count = 0;
    return registry;
}

kv_registry* KvRegistryClear(kv_registry* registry)
{
    while (registry->count > 0)
        Discard(*registry, registry->list.head.next);
    return registry;
}

void* KvRegistryInsert(kv_registry* registry, void* item)
{
    auto* node = item ? kv::Allocate<kv_registry_node>(KV_RES_REGISTRY) : nullptr;
    if (!node)
        return nullptr;
    node->item = item;
    KvListAddHead(&registry->list, node);
    ++registry->count;
    return item;
}

std::int32_t KvRegistryInsertMany(kv_registry* registry, void* const* items, std::int32_t count)
{
    return kv::InsertEach(items, count, [&](void* item) { return KvRegistryInsert(registry, item); });
}

void* KvRegistryRemove(kv_registry* registry, void* item)
{
    // An item inserted twice has two nodes, and only the newer one is taken out.
    for (kv_node* node = registry->list.head.next; node->next; node = node->next) {
        if (static_cast<kv_registry_node*>(node)->item == item) {
            Discard(*registry, node);
            return item;
        }
    }
    return nullptr;
}

std::int32_t KvRegistryRemoveMany(kv_registry* registry, void* const* items, std::int32_t count)
{
    return kv::CountSuccesses(items, count, [&](void* item) { return KvRegistryRemove(registry, item); });
}

void* KvRegistryLookup(kv_registry* registry, const char* pattern)
{
    if (const kv_registry_node* node = kv::NextMatch(&registry->list.head, pattern))
        return node->item;
    return registry->find_hook ? registry->find_hook(pattern) : nullptr;
}

std::int32_t KvRegistryLookupMany(kv_registry* registry, const char* pattern, void** items, std::int32_t max)
{
    return kv::LookupMany(*registry, pattern, items, max);
}

std::int32_t KvRegistryCountMatching(kv_registry* registry, const char* pattern)
{
    if (!pattern)
        return registry->count;

    std::int32_t count = 0;
    for (auto* node = kv::NextMatch(&registry->list.head, pattern); node; node = kv::NextMatch(node, pattern))
        ++count;
    return count;
}

std::int32_t KvRegistryForEach(kv_registry* registry, const char* pattern, kv_enum_fn callback,
                               void* argument)
{
    // An item that the callback adds goes in at the head, where this walk ends, so it is visited
    // too.
    for (kv_node* node = registry->list.tail.prev; node->prev; node = node->prev) {
        const auto* entry = static_cast<kv_registry_node*>(node);
        if (const std::int32_t result = entry->Matches(pattern) ? callback(entry->item, argument) : 0)
            return result;
    }
    return 0;
}
