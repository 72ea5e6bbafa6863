/*
 * Passes allocation to the installed allocator, or to malloc where none is set. Blocks from
 * KvMemAllocate come back zeroed whatever the allocator does. A size beyond the allocator's 32-bit
 * parameter is reported through KvFailure and, if the handler returns, gives null.
 */
#include "core/math/arithmetic.h"

#include <kelvane/library.h>
#include <kelvane/memory.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

void StdMemFree(void* block)
{
    std::free(block);
}

/// The heap grows on demand, so what it has left is what the machine has.
std::uint32_t StdMemInquire(std::uint8_t /*res_class*/)
{
    return kv::Saturate<std::uint32_t>(std::int64_t{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE));
}

constexpr kv_allocator standard_allocator{"malloc", KvStdlibAllocate, StdMemFree, StdMemInquire};

const kv_allocator& Allocator()
{
    return kv_library_state.allocator ? *kv_library_state.allocator : standard_allocator;
}

} // namespace

// Change the allocator only while no blocks are outstanding, because KvMemFree hands a block to
// the one installed at that time.
const kv_allocator* KvAllocatorSet(const kv_allocator* allocator)
{
    return std::exchange(kv_library_state.allocator, allocator ? allocator : &standard_allocator);
}

void* KvStdlibAllocate(std::uint32_t size, std::uint8_t res_class)
{
    // malloc(0) may return null, which would pass for a failure.
    void* block = std::malloc(std::max(size, 1U));
    if (!block)
        KvFailure("KvStdlibAllocate: failed with size=%u, type=%d", size, res_class);
    return block;
}

void* KvMemAllocate(std::size_t size, std::uint8_t res_class)
{
    if (!std::in_range<std::uint32_t>(size)) {
        KvFailure("KvMemAllocate: failed with size=%zu, type=%d", size, res_class);
        return nullptr;
    }
    void* block = Allocator().allocate(static_cast<std::uint32_t>(size), res_class);
    return block ? std::memset(block, 0, size) : nullptr;
}

void* KvMemCalloc(std::size_t count, std::size_t size, std::uint8_t res_class)
{
    // A product that would wrap is replaced by SIZE_MAX, which KvMemAllocate refuses where size_t
    // has 64 bits. There, 2^61 items of 16 bytes would otherwise wrap to 0.
    const bool overflows = size != 0 && count > SIZE_MAX / size;
    return KvMemAllocate(overflows ? SIZE_MAX : count * size, res_class);
}

char* KvMemStrDup(const char* text)
{
    const std::size_t size = std::strlen(text) + 1;
    void* copy = KvMemAllocate(size, KV_RES_STRING);
    return copy ? static_cast<char*>(std::memcpy(copy, text, size)) : nullptr;
}

void KvMemFree(void* block)
{
    if (block)
        Allocator().free(block);
}

std::uint32_t KvMemInquire(std::uint8_t res_class)
{
    return Allocator().available(res_class);
}
