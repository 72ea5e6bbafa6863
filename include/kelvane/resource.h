// Resources: blocks with a class and a parent. Every record that the library creates is one, and
// freeing a resource frees everything under it.
#pragma once

#include <kelvane/types.h>

/// The resource classes that `KvBegin` registers.
enum : std::uint8_t {
    KV_RES_SCRATCH = 1,
    KV_RES_PIXELMAP = 2,
    KV_RES_PIXELS = 3,
    KV_RES_VERTICES = 4,
    KV_RES_FACES = 5,
    KV_RES_GROUPS = 6,
    KV_RES_MODEL = 7,
    KV_RES_MATERIAL = 8,
    KV_RES_MATERIAL_INDEX = 9,
    KV_RES_ACTOR = 10,
    KV_RES_PREPARED_VERTICES = 11,
    KV_RES_PREPARED_FACES = 12,
    KV_RES_LIGHT = 13,
    KV_RES_CAMERA = 14,
    KV_RES_BOUNDS = 15,
    KV_RES_CLIP_PLANE = 16,
    KV_RES_STRING = 17,
    KV_RES_REGISTRY = 18,
    KV_RES_TRANSFORM = 19,
    KV_RES_RESOURCE_CLASS = 20,
    KV_RES_FILE = 21,
    KV_RES_ANCHOR = 22,
    KV_RES_POOL = 23,
    KV_RES_RENDER_MATERIAL = 24,
    KV_RES_DATAFILE = 25,
    KV_RES_RENDER_DATA = 31,
    KV_RES_APPLICATION = 128,
};

/// Called for a resource that is being freed, after its children. `units` is (requested size + 31) / 8.
using kv_resource_free_fn = void (*)(void* block, std::uint8_t res_class, std::uint32_t units);

/// A class of resources, for `KvResClassAdd`. The program owns the record.
struct kv_resource_class {
    const char* identifier;
    std::uint8_t res_class;
    kv_resource_free_fn free_callback; ///< May be null.
};

/// A block of `size` zero bytes, aligned to 16, that is freed with `parent`. With a null parent it is a
/// root, which the caller frees. Null after a failure.
void* KvResourceAllocate(void* parent, std::size_t size, std::uint8_t res_class);

/// A copy of `text` as a resource under `parent`. Null after a failure.
char* KvResourceStringDup(void* parent, const char* text);

/// Frees the children, newest first, and then the resource. Null is ignored.
void KvResourceFree(void* block);

/// Moves a resource and its subtree under `parent`. Returns `block`.
void* KvResourceReparent(void* parent, void* block);

/// Makes a resource a root, which the caller now frees. Returns `block`.
void* KvResourceDetach(void* block);

/// The class that a resource was allocated with.
std::uint8_t KvResourceClassOf(const void* block);

/// The usable size in bytes: the requested size rounded up to a multiple of 8.
std::size_t KvResourceSizeOf(const void* block);

/// The sum of `KvResourceSizeOf` over a resource and all that is under it.
std::size_t KvResourceTotalSize(const void* block);

/// Enumerates the children, newest first. The callback must not free the child it is given.
std::int32_t KvResourceForEachChild(void* block, kv_enum_fn callback, void* argument);

/// Whether the bytes in front of `block` are the header of a live resource.
bool KvResourceIsValid(const void* block);
