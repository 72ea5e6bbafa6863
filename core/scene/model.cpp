/*
 * Allocates a model, then its name and arrays with the model as their owner, and frees the model
 * again if one of them cannot be had.
 */
#include "core/runtime/allocate.h"

#include <kelvane/model.h>

namespace {

/// Returns false at the first allocation that fails.
bool AllocateMembers(kv_model& model, const char* name)
{
    if (name) {
        model.identifier = KvResourceStringDup(&model, name);
        if (!model.identifier)
            return false;
    }
    if (model.nvertices > 0) {
        model.vertices = kv::AllocateArray<kv_vertex>(&model, model.nvertices, KV_RES_VERTICES);
        if (!model.vertices)
            return false;
    }
    if (model.nfaces > 0)
        model.faces = kv::AllocateArray<kv_face>(&model, model.nfaces, KV_RES_FACES);
    // A null array is a failure only when faces were asked for, as a count of 0 allocates nothing.
    return model.nfaces == 0 || model.faces;
}

} // namespace

kv_model* KvModelAllocate(const char* name, std::uint16_t nvertices, std::uint16_t nfaces)
{
    auto* model = kv::Allocate<kv_model>(KV_RES_MODEL);
    if (!model)
        return nullptr;

    // AllocateMembers sizes the arrays from these counts, so they are set first.
    model->nvertices = nvertices;
    model->nfaces = nfaces;
    if (!AllocateMembers(*model, name)) {
        KvModelFree(model);
        return nullptr;
    }
    return model;
}

void KvModelFree(kv_model* model)
{
    KvResourceFree(model);
}
