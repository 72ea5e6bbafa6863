// Services of the host's standard library.
#pragma once

#include <cstddef>

/// Sorts `count` elements of `size` bytes in ascending order. `compare` returns a negative, zero or
/// positive value; equal elements end in any order.
void KvSortArray(void* array, std::size_t count, std::size_t size, int (*compare)(const void*, const void*));

/// The value of an environment variable, whose name is compared without case, or null. The environment
/// owns the text.
const char* KvEnvLookup(const char* name);
