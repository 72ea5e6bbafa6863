/*
 * Lends one block that is kept between uses and replaced only when a request exceeds its size.
 * While the in-use flag is set, both another acquire and a discard fail with a message.
 */
#include <kelvane/library.h>
#include <kelvane/memory.h>

void* KvScratchAcquire(std::size_t size)
{
    kv_library& library = kv_library_state;
    if (library.scratch_in_use) {
        KvFailure("Scratchpad not available");
        return nullptr;
    }

    if (!library.scratch_block || size > library.scratch_size) {
        // The flag is clear here, so the discard cannot refuse. It also zeroes the size, so a
        // failed allocation leaves no block recorded and the next acquire starts afresh.
        KvScratchDiscard();
        library.scratch_block = KvResourceAllocate(library.anchor, size, KV_RES_SCRATCH);
        if (!library.scratch_block)
            return nullptr;
        library.scratch_size = static_cast<std::uint32_t>(size);
    }
    library.scratch_in_use = true;
    return library.scratch_block;
}

void KvScratchRelease(void* /*block*/)
{
    kv_library_state.scratch_in_use = false;
}

void KvScratchDiscard()
{
    kv_library& library = kv_library_state;
    if (library.scratch_in_use) {
        KvFailure("Scratchpad cannot be flushed while in use");
        return;
    }
    KvResourceFree(library.scratch_block);
    library.scratch_block = nullptr;
    library.scratch_size = 0;
}

std::uint32_t KvScratchSize()
{
    return kv_library_state.scratch_size;
}
