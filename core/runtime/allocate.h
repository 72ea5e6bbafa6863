// Typed allocation of resources.
#pragma once

#include <kelvane/library.h>
#include <kelvane/resource.h>

#include <type_traits>

namespace kv {

/// `count` zeroed records as one resource under `parent`, or null after a failure.
template <typename Record>
Record* AllocateArray(void* parent, std::size_t count, std::uint8_t res_class)
{
    static_assert(std::is_trivially_destructible_v<Record> && alignof(Record) <= 16);
    // NOLINTNEXTLINE(bugprone-sizeof-expression): an array of pointers is as good as any other.
    return static_cast<Record*>(KvResourceAllocate(parent, count * sizeof(Record), res_class));
}

/// One zeroed record under the anchor, or null after a failure.
template <typename Record>
Record* Allocate(std::uint8_t res_class)
{
    return AllocateArray<Record>(kv_library_state.anchor, 1, res_class);
}

} // namespace kv
