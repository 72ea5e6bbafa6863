/*
 * Fills and copies memory by the 32-bit word, going through `memcpy` and `memmove` so that no
 * address need be aligned. Counts are in words, not bytes.
 */
#include <kelvane/block.h>

#include <cstddef>
#include <cstring>

namespace {

constexpr std::size_t word_bytes = sizeof(std::uint32_t);

} // namespace

void KvBlockFill(void* destination, std::uint32_t value, std::uint32_t count)
{
    for (std::size_t at = 0; at < count * word_bytes; at += word_bytes)
        std::memcpy(static_cast<std::byte*>(destination) + at, &value, word_bytes);
}

void KvBlockCopy(void* destination, const void* source, std::uint32_t count)
{
    // Runs upwards, so a destination overlapping one word above the source receives the first word
    // repeated.
    for (std::size_t at = 0; at < count * word_bytes; at += word_bytes)
        std::memmove(static_cast<std::byte*>(destination) + at, static_cast<const std::byte*>(source) + at,
                     word_bytes);
}

void KvBlockCopyFar(std::uint32_t offset, std::uint8_t* selector, const void* source, std::uint32_t count)
{
    // The offset counts bytes.
    KvBlockCopy(selector + offset, source, count);
}
