// The registry operations on arrays, for items of any type.
#pragma once

#include <kelvane/registry.h>

#include <cstring>

namespace kv {

struct kv_registry_node : kv_node {
    void* item;

    bool Matches(const char* pattern) const
    {
        const char* identifier = nullptr;
        std::memcpy(&identifier, item, sizeof identifier);
        return KvPatternMatch(pattern, identifier);
    }
};

/// The next older node that matches, or null. From the head of the list, that is the newest match.
kv_registry_node* NextMatch(kv_node* node, const char* pattern);

/// Applies `operation` to the items from first to last, and returns for how many it gave an item back.
template <typename Item>
std::int32_t CountSuccesses(Item* const* items, std::int32_t count, auto operation)
{
    std::int32_t successes = 0;
    for (std::int32_t i = 0; i < count; ++i)
        successes += operation(items[i]) != nullptr;
    return successes;
}

/// As `CountSuccesses`, except that a negative count comes back as it is.
template <typename Item>
std::int32_t InsertEach(Item* const* items, std::int32_t count, auto insert)
{
    return count < 0 ? count : CountSuccesses(items, count, insert);
}

template <typename Item>
std::int32_t LookupMany(kv_registry& registry, const char* pattern, Item** items, std::int32_t max)
{
    std::int32_t count = 0;
    for (auto* node = NextMatch(&registry.list.head, pattern); node && count < max;
         node = NextMatch(node, pattern))
        items[count++] = static_cast<Item*>(node->item);
    return count;
}

} // namespace kv
