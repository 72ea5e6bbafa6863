/*
 * Creates a material as a copy of the library's default one, and derives its prepared shading
 * flags from its smooth flag and colour map before the update hook sees it.
 */
#include "core/runtime/allocate.h"

#include <kelvane/material.h>

kv_material* KvMaterialAllocate(const char* name)
{
    auto* material = kv::Allocate<kv_material>(KV_RES_MATERIAL);
    if (!material)
        return nullptr;

    *material = *kv_library_state.default_material;
    // The copy above also took the default's identifier pointer, so this assigns null when there
    // is no name, or the two would share a string.
    material->identifier = name ? KvResourceStringDup(material, name) : nullptr;
    if (name && !material->identifier) {
        KvResourceFree(material);
        return nullptr;
    }
    return material;
}

std::intptr_t KvMaterialPrepare(kv_material* material, std::uint16_t flags)
{
    const bool smooth = material->flags & KV_MATF_SMOOTH;
    material->prepared_flags &= ~(KV_PREPARED_FACE_SHADING | KV_PREPARED_VERTEX_SHADING);
    if (!smooth)
        material->prepared_flags |= KV_PREPARED_FACE_SHADING;
    if (smooth || material->colour_map)
        material->prepared_flags |= KV_PREPARED_VERTEX_SHADING;

    const kv_material_update_fn hook = kv_library_state.material_update_hook;
    return hook ? hook(material, flags) : reinterpret_cast<std::intptr_t>(material);
}
