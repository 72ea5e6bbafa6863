/*
 * Puts a header in front of each block and links blocks into trees through it, so that freeing one
 * block frees all of its descendants. The class number in the header finds the hook to run on the
 * way. Callers hold only the block pointer, and stepping back over one header gives the links, the
 * size and the class.
 */
#include <kelvane/library.h>
#include <kelvane/resource.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t alignment = 16;
constexpr std::uint32_t live_magic = 0xDEADBEEF;
constexpr std::uint32_t freed_magic = 1;

/// Sizes are kept in units of 8 bytes. Those that a free hook is given count 3 more, for the header.
constexpr std::size_t unit = 8;
constexpr std::uint32_t header_units = 3;

/// Stands directly in front of the block that the caller sees.
struct alignas(alignment) kv_resource_header {
    kv_resource_header* next;
    kv_resource_header** prev;
    kv_resource_header* children; ///< Newest first.
    kv_resource_header* self;
    std::uint32_t magic;
    std::uint32_t units;
    std::uint8_t res_class;
    std::uint8_t padding; ///< How many bytes of the allocator's block come before the header.
};

kv_resource_header* KvResourceHeaderFromBlock(const void* block)
{
    return static_cast<kv_resource_header*>(const_cast<void*>(block)) - 1;
}

void* KvResourceBlockFromHeader(kv_resource_header* header)
{
    return header + 1;
}

} // namespace

void* KvResourceAllocate(void* parent, std::size_t size, std::uint8_t res_class)
{
    // Half the address space is still refused, and adding to it cannot wrap.
    const std::size_t units = (std::min(size, SIZE_MAX / 2) + unit - 1) / unit;
    // The extra 16 bytes make room for the padding, which is 16 for a block that is already
    // aligned and 8 for one that is 8 bytes off. A size of 20 becomes 3 units, so 24 bytes follow
    // the header.
    void* memory = KvMemAllocate(alignment + sizeof(kv_resource_header) + units * unit, res_class);
    if (!memory)
        return nullptr;

    // The allocator need not align its blocks. The slack goes in front, where it hides no overrun.
    const std::size_t padding = alignment - reinterpret_cast<std::uintptr_t>(memory) % alignment;
    auto* header = reinterpret_cast<kv_resource_header*>(static_cast<std::byte*>(memory) + padding);
    *header = {.self = header,
               .magic = live_magic,
               .units = static_cast<std::uint32_t>(units),
               .res_class = res_class,
               .padding = static_cast<std::uint8_t>(padding)};

    void* block = KvResourceBlockFromHeader(header);
    return parent ? KvResourceReparent(parent, block) : block;
}

char* KvResourceStringDup(void* parent, const char* text)
{
    const std::size_t size = std::strlen(text) + 1;
    void* copy = KvResourceAllocate(parent, size, KV_RES_STRING);
    return copy ? static_cast<char*>(std::memcpy(copy, text, size)) : nullptr;
}

void KvResourceFree(void* block)
{
    if (!block)
        return;

    kv_resource_header* header = KvResourceHeaderFromBlock(block);
    // Each child unchains itself as it is freed, which brings the next one to the front. By the
    // time a block's own hook runs, its children are gone.
    while (header->children)
        KvResourceFree(KvResourceBlockFromHeader(header->children));
    KvChainRemove(header);

    const kv_resource_class* record = kv_library_state.class_table[header->res_class];
    // The hook sees the contents still whole. It may release what the block refers to, but must
    // not free the block itself.
    if (record && record->free_callback)
        record->free_callback(block, header->res_class, header->units + header_units);

    header->magic = freed_magic;
    header->self = nullptr;
    // The allocator must get back the address that it gave, which lies before the padding.
    KvMemFree(reinterpret_cast<std::byte*>(header) - header->padding);
}

// The block leaves its old parent and becomes the newest child of the new one, taking its own
// children along. The new parent must not be the block itself or one of its descendants.
void* KvResourceReparent(void* parent, void* block)
{
    kv_resource_header* header = KvChainRemove(KvResourceHeaderFromBlock(block));
    KvChainAddHead(&KvResourceHeaderFromBlock(parent)->children, header);
    return block;
}

// A detached block is no longer freed with its old parent, so the caller must free it or give it a
// new one.
void* KvResourceDetach(void* block)
{
    KvChainRemove(KvResourceHeaderFromBlock(block));
    return block;
}

std::uint8_t KvResourceClassOf(const void* block)
{
    return KvResourceHeaderFromBlock(block)->res_class;
}

// The rounded size, not the requested one: 24 for a request of 20.
std::size_t KvResourceSizeOf(const void* block)
{
    return KvResourceHeaderFromBlock(block)->units * unit;
}

std::size_t KvResourceTotalSize(const void* block)
{
    std::size_t total = KvResourceSizeOf(block);
    for (kv_resource_header* child = KvResourceHeaderFromBlock(block)->children; child; child = child->next)
        total += KvResourceTotalSize(KvResourceBlockFromHeader(child));
    return total;
}

std::int32_t KvResourceForEachChild(void* block, kv_enum_fn callback, void* argument)
{
    // The next link is read after the callback returns, so the callback must not free or move the
    // child that it is given.
    for (kv_resource_header* child = KvResourceHeaderFromBlock(block)->children; child; child = child->next) {
        if (const std::int32_t result = callback(KvResourceBlockFromHeader(child), argument))
            return result;
    }
    return 0;
}

bool KvResourceIsValid(const void* block)
{
    // Blocks are aligned to 16, so null and misaligned pointers are turned away before the header
    // in front of them is read.
    if (!block || reinterpret_cast<std::uintptr_t>(block) % alignment != 0)
        return false;
    const kv_resource_header* header = KvResourceHeaderFromBlock(block);
    return header->self == header && header->magic == live_magic;
}
