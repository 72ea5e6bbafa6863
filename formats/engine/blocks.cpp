/*
 * Turns blocks from memory order into file order and back. For writing, DfBlockGather lends out
 * the block's own bytes where it can, else packs the rows into the scratch block and swaps each
 * element there. For reading, IncomingBlock is filled piece by piece, growing as it goes, and
 * Finish swaps the whole block in place once the bytes are in.
 */
#include "formats/engine/blocks.h"

#include <kelvane/byte_order.h>
#include <kelvane/memory.h>

#include <algorithm>
#include <utility>

namespace kv {
namespace {

/// How many bytes are allocated on the file's word alone.
constexpr std::size_t trusted_bytes = 256 * 1024;

} // namespace

DfBlockGather::DfBlockGather(kv_datafile& datafile, const df_block& block)
{
    const auto* data = static_cast<const char*>(block.data);
    const std::ptrdiff_t row_bytes = block.per_row * block.size;
    if (block.Bytes() == 0)
        return;
    // Single bytes need no swapping, and one row, or rows without gaps, already lie together.
    if (block.size == 1 && (block.rows == 1 || block.stride == row_bytes)) {
        bytes_ = {data, block.Bytes()};
        return;
    }

    scratch_ = static_cast<char*>(DfChecked(datafile, KvScratchAcquire(block.Bytes())));
    if (!scratch_)
        return;
    for (std::ptrdiff_t row = 0; row < block.rows; ++row)
        std::copy_n(data + row * block.stride, row_bytes, scratch_ + row * row_bytes);
    KvSwapBlock(scratch_, block.Count(), block.size);
    bytes_ = {scratch_, block.Bytes()};
}

DfBlockGather::~DfBlockGather()
{
    if (scratch_)
        KvScratchRelease(scratch_);
}

IncomingBlock::IncomingBlock(kv_datafile& datafile, void* buffer, std::uint32_t count, std::uint32_t size,
                             std::uint8_t res_class)
    : datafile_(datafile), bytes_(static_cast<char*>(buffer)), total_(std::size_t{count} * size),
      capacity_(total_), element_size_(size), res_class_(res_class)
{
    if (!buffer)
        Grow(trusted_bytes);
}

std::span<char> IncomingBlock::Append(std::size_t count)
{
    count = std::min(count, Missing());
    // A caller's buffer has the capacity `total_`, which this sum cannot pass, so Grow never
    // replaces or frees it. Doubling keeps the copies few, and Grow cuts the new capacity to
    // `total_`.
    if (stored_ + count > capacity_)
        Grow(2 * (stored_ + count));
    if (datafile_.failed)
        return {};
    return {bytes_ + std::exchange(stored_, stored_ + count), count};
}

bool IncomingBlock::AppendFromFile()
{
    while (Missing() != 0) {
        const std::span<char> room = Append(buffer_size);
        const char* bytes = DfTake(datafile_, room.size());
        if (!bytes)
            return false;
        std::copy_n(bytes, room.size(), room.begin());
    }
    return true;
}

void* IncomingBlock::Finish()
{
    return datafile_.failed ? nullptr : KvSwapBlock(bytes_, total_ / element_size_, element_size_);
}

void IncomingBlock::Grow(std::size_t capacity)
{
    capacity_ = std::min(capacity, total_);
    char* bytes = DfAllocate<char>(datafile_, capacity_, res_class_);
    if (!bytes)
        return;
    KvResourceReparent(datafile_.res, bytes);
    std::copy_n(bytes_, stored_, bytes);
    KvResourceFree(std::exchange(bytes_, bytes));
}

} // namespace kv
