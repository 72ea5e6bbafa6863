// The scratch block, borrowed for a scope and cut into arrays.
#pragma once

#include <kelvane/memory.h>

#include <cstddef>
#include <span>

namespace kv {

/// Hands out consecutive arrays of a block. Without a block it only adds up their sizes.
class ScratchArrays {
public:
    explicit ScratchArrays(void* block) : block_(static_cast<std::byte*>(block)) {}

    /// Points `array` at the next `count` elements, which hold whatever the block held.
    template <typename Element>
    void Take(std::span<Element>& array, std::size_t count)
    {
        static_assert(alignof(Element) <= alignment);
        if (block_)
            array = {reinterpret_cast<Element*>(block_ + size_), count};
        size_ += (sizeof(Element[1]) * count + alignment - 1) / alignment * alignment;
    }

    std::size_t Size() const { return size_; }

private:
    static constexpr std::size_t alignment = 16;

    std::byte* block_;
    std::size_t size_ = 0;
};

/// Holds the scratch block until the scope ends.
class [[nodiscard]] ScratchLease {
public:
    /// `lay_out` takes its arrays from a `ScratchArrays`. It runs twice: to measure, then to place.
    explicit ScratchLease(auto lay_out)
    {
        ScratchArrays measured(nullptr);
        lay_out(measured);
        block_ = KvScratchAcquire(measured.Size());
        ScratchArrays placed(block_);
        lay_out(placed);
    }

    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;

    ~ScratchLease()
    {
        if (block_)
            KvScratchRelease(block_);
    }

    /// False after a failure: there are no arrays.
    explicit operator bool() const { return block_ != nullptr; }

private:
    void* block_;
};

} // namespace kv
