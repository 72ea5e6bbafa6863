/*
 * Reverses the byte order of single numbers by rotation, and of whole blocks in place, element by
 * element.
 */
#include <kelvane/byte_order.h>

#include <algorithm>
#include <bit>

std::uint16_t KvSwap16(std::uint16_t value)
{
    return std::rotl(value, 8);
}

std::uint32_t KvSwap32(std::uint32_t value)
{
    // 0x11223344 gives 0x00330011 from the left rotation and 0x44002200 from the right one,
    // together 0x44332211.
    return (std::rotl(value, 8) & 0x00FF00FF) | (std::rotr(value, 8) & 0xFF00FF00);
}

float KvSwapFloat(float value)
{
    return std::bit_cast<float>(KvSwap32(std::bit_cast<std::uint32_t>(value)));
}

void* KvSwapBlock(void* block, std::size_t count, std::size_t size)
{
    if (size > 1) {
        auto* element = static_cast<std::byte*>(block);
        for (std::size_t i = 0; i < count; ++i, element += size)
            std::reverse(element, element + size);
    }
    return block;
}
