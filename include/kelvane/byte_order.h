// Reversing bytes, between the order of memory and the big-endian order of datafiles.
#pragma once

#include <cstddef>
#include <cstdint>

/// The value with its bytes in reverse order.
std::uint16_t KvSwap16(std::uint16_t value);
std::uint32_t KvSwap32(std::uint32_t value);
float KvSwapFloat(float value);

/// Reverses the bytes of each of `count` elements of `size` bytes, in place. Returns `block`.
void* KvSwapBlock(void* block, std::size_t count, std::size_t size);
