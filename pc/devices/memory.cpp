/*
 * Keeps low memory as one byte array, with maps beside it for selectors, allocated blocks and
 * callable real-mode routines. A block has an entry in both descriptors_ and blocks_, and
 * AllocateBlock and FreeBlock change the two together. Whole-segment descriptors stay for good,
 * whereas freeing a block also drops the routines bound inside it.
 */
#include "pc/devices/memory.h"

namespace pc {
namespace {

constexpr std::size_t vector_bytes = 4;

/// DOS and the program have what lies below, and the adapter what lies above.
constexpr std::uint32_t free_memory_start = 0x10000;
constexpr std::uint32_t free_memory_end = video_segment * paragraph_bytes;

/// The low three bits of a selector say "local table, ring 3".
constexpr std::uint32_t first_selector = 0x0087;
constexpr std::uint32_t selector_step = 8;

} // namespace

Memory::Memory() : bytes_(size)
{
    // Programs keep these two selectors for good, so they are the same on every PC.
    SelectorOfSegment(0);
    SelectorOfSegment(video_segment);
}

FarAddress Memory::Vector(std::uint8_t number)
{
    return LoadFar(bytes_, number * vector_bytes);
}

void Memory::SetVector(std::uint8_t number, FarAddress handler)
{
    StoreFar(bytes_, number * vector_bytes, handler);
}

const Descriptor* Memory::FindDescriptor(std::uint16_t selector) const
{
    const auto found = descriptors_.find(selector);
    return found == descriptors_.end() ? nullptr : &found->second;
}

std::optional<std::uint16_t> Memory::SelectorOfSegment(std::uint16_t segment)
{
    for (const auto& [selector, descriptor] : descriptors_) {
        if (!descriptor.is_block && descriptor.segment == segment)
            return selector;
    }
    return AddDescriptor({segment, segment_bytes, false});
}

std::optional<std::uint16_t> Memory::AllocateBlock(std::uint16_t paragraphs)
{
    const std::uint32_t bytes = paragraphs * paragraph_bytes;
    std::uint32_t start = free_memory_start;
    // The map is ordered by start, so this walks the gaps upwards. With one block from 0x10000 to
    // 0x11000, a request for 0x100 paragraphs (0x1000 bytes) moves past it and starts at 0x11000.
    for (const auto& [block_start, block_end] : blocks_) {
        if (start + bytes <= block_start)
            break;
        start = block_end;
    }
    if (bytes == 0 || start + bytes > free_memory_end)
        return std::nullopt;

    // The block is recorded only once it has a selector, so running out of selectors takes up no
    // memory.
    const std::optional<std::uint16_t> selector = AddDescriptor({Word(start / paragraph_bytes), bytes, true});
    if (selector)
        blocks_[start] = start + bytes;
    return selector;
}

bool Memory::FreeBlock(std::uint16_t selector)
{
    const Descriptor* block = FindDescriptor(selector);
    if (!block || !block->is_block)
        return false;
    routines_.erase(routines_.lower_bound(block->Base()),
                    routines_.lower_bound(block->Base() + block->bytes));
    blocks_.erase(block->Base());
    // Erased last, because `block` points into this map.
    descriptors_.erase(selector);
    return true;
}

RealRoutine Memory::RoutineAt(FarAddress address) const
{
    const auto found = routines_.find(address.Linear());
    return found == routines_.end() ? nullptr : found->second;
}

std::optional<std::uint16_t> Memory::AddDescriptor(const Descriptor& descriptor)
{
    // The 32-bit counter can step past 0xFFFF and end the loop, where 16 bits would wrap round.
    // The lowest free selector is taken, so a freed one is reused.
    for (std::uint32_t selector = first_selector; selector <= UINT16_MAX; selector += selector_step) {
        if (descriptors_.try_emplace(Word(selector), descriptor).second)
            return Word(selector);
    }
    return std::nullopt;
}

} // namespace pc
