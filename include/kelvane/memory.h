// Plain blocks from the installed allocator, and the one scratch block.
#pragma once

#include <cstddef>
#include <cstdint>

/// Where all of the library's memory comes from. The program owns the record.
struct kv_allocator {
    const char* identifier;
    /// `size` bytes for a record of the given resource class. Reports an exhausted heap itself.
    void* (*allocate)(std::uint32_t size, std::uint8_t res_class);
    void (*free)(void* block);
    /// How many bytes are still to be had.
    std::uint32_t (*available)(std::uint8_t res_class);
};

/// Installs an allocator, or the standard one for null, and returns the one before it (null if none).
/// May be called before `KvBegin`.
const kv_allocator* KvAllocatorSet(const kv_allocator* allocator);

/// A block of `size` zero bytes, which the caller gives back with `KvMemFree`. Null after a failure.
void* KvMemAllocate(std::size_t size, std::uint8_t res_class);

/// As `KvMemAllocate`, for `count` elements of `size` bytes.
void* KvMemCalloc(std::size_t count, std::size_t size, std::uint8_t res_class);

/// A copy of `text`, which the caller gives back with `KvMemFree`.
char* KvMemStrDup(const char* text);

/// Gives a block back. Null is ignored.
void KvMemFree(void* block);

/// How many bytes the allocator still has for a class.
std::uint32_t KvMemInquire(std::uint8_t res_class);

/// The standard allocator's `allocate`, for allocators that build on it.
void* KvStdlibAllocate(std::uint32_t size, std::uint8_t res_class);

/// Lends the scratch block, grown to at least `size` bytes and holding what its last user left. While it
/// is lent, asking again is a failure and gives null.
void* KvScratchAcquire(std::size_t size);

/// Ends the loan. The block is kept for the next user.
void KvScratchRelease(void* block);

/// Frees the scratch block. It is a failure while the block is lent.
void KvScratchDiscard();

/// The size of the scratch block in bytes.
std::uint32_t KvScratchSize();
