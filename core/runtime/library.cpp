/*
 * Starts and ends the library by filling and clearing one global state. Starting installs the
 * handlers, readies the registries and the class table, and then makes the anchor, the parent of
 * registry nodes and file records. Ending frees the anchor with everything below it. Registry
 * calls need KvBegin first, since it links up their lists.
 */
#include "core/runtime/file.h"
#include "core/scene/defaults.h"

#include <kelvane/library.h>

#include <initializer_list>

kv_library kv_library_state;

namespace {

// Not const, because the registry and the class table keep pointers to these very records.
kv_resource_class standard_classes[] = {
    {"REGISTRY", KV_RES_REGISTRY},
    {"ANCHOR", KV_RES_ANCHOR},
    {"RESOURCE_CLASS", KV_RES_RESOURCE_CLASS},
    {"SCRATCH,", KV_RES_SCRATCH},
    {"PIXELMAP", KV_RES_PIXELMAP},
    {"PIXELS", KV_RES_PIXELS},
    {"VERTICES", KV_RES_VERTICES},
    {"FACES", KV_RES_FACES},
    {"GROUPS", KV_RES_GROUPS},
    {"MODEL", KV_RES_MODEL},
    {"MATERIAL", KV_RES_MATERIAL},
    {"MATERIAL_INDEX", KV_RES_MATERIAL_INDEX},
    {"ACTOR", KV_RES_ACTOR},
    {"PREPARED_VERTICES", KV_RES_PREPARED_VERTICES},
    {"PREPARED_FACES", KV_RES_PREPARED_FACES},
    {"LIGHT", KV_RES_LIGHT},
    {"CAMERA", KV_RES_CAMERA},
    {"BOUNDS", KV_RES_BOUNDS},
    {"CLIP_PLANE", KV_RES_CLIP_PLANE},
    {"STRING", KV_RES_STRING},
    {"TRANSFORM", KV_RES_TRANSFORM},
    {"FILE", KV_RES_FILE, kv::FileResourceClose},
    {"POOL", KV_RES_POOL},
    {"RENDER_MATERIAL", KV_RES_RENDER_MATERIAL},
    {"DATAFILE", KV_RES_DATAFILE},
    {"RENDER_DATA", KV_RES_RENDER_DATA},
    {"APPLICATION", KV_RES_APPLICATION},
};

} // namespace

void KvBegin()
{
    kv_library& library = kv_library_state;

    // A handler that the program has installed stays; null installs the standard one.
    KvDiagHandlerSet(library.diag_handler);
    KvFilesystemSet(library.filesystem);
    KvAllocatorSet(library.allocator);

    library.datafile_write_mode = KV_FILE_MODE_BINARY;
    for (kv_registry* registry :
         {&library.models, &library.materials, &library.maps, &library.tables, &library.resource_classes})
        KvRegistryInit(registry);

    // The class table is filled before anything is allocated, so that ending the library closes files
    // even if registering their class ran out of memory.
    for (kv_resource_class& record : standard_classes)
        library.class_table[record.res_class] = &record;

    // The anchor comes before the first KvResClassAdd, whose registry nodes are allocated under
    // it.
    library.anchor = KvResourceAllocate(nullptr, 0, KV_RES_ANCHOR);
    for (kv_resource_class& record : standard_classes)
        KvResClassAdd(&record);

    library.default_model = kv::NewDefaultModel();
    library.default_material = kv::ResetDefaultMaterial();
}

void KvEnd()
{
    // Freeing runs the hook that closes files, which needs the class table and the filesystem, so
    // the state is cleared only afterwards. Clearing also drops installed handlers, so they do not
    // carry over into the next KvBegin.
    KvResourceFree(kv_library_state.anchor);
    kv_library_state = {};
}
