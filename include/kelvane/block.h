// Filling and copying blocks of 32-bit words, a word at a time from the lowest address up. Blocks need no
// alignment.
#pragma once

#include <cstdint>

void KvBlockFill(void* destination, std::uint32_t value, std::uint32_t count);

/// A destination that starts inside the source gets the source's first words over and over.
void KvBlockCopy(void* destination, const void* source, std::uint32_t count);

/// The same, to `offset` bytes into the memory that a pixelmap context's `selector` names.
void KvBlockCopyFar(std::uint32_t offset, std::uint8_t* selector, const void* source, std::uint32_t count);
