// Reads and writes the chunks of an actor tree. A transform, a type record or a child is first built on
// the stack, and an empty chunk then attaches it to the actor below.
#include "core/scene/actor_depth.h"
#include "formats/objects/chunk_shapes.h"
#include "formats/objects/object_kinds.h"

#include <kelvane/actor.h>
#include <kelvane/list.h>
#include <kelvane/material.h>
#include <kelvane/model.h>
#include <kelvane/registry.h>

#include <algorithm>
#include <utility>

namespace kv {
namespace {

// An entry's position in `transform_kinds` is its transform type, so the table's order matters.
struct TransformKind {
    Chunk id;
    const df_struct_template* layout; ///< Null for an empty chunk.
};

/// By `KV_TRANSFORM_*`.
constexpr auto transform_kinds = std::to_array<TransformKind>({
    {Chunk::TRANSFORM_MATRIX34, &transform_matrix34_template},
    {Chunk::TRANSFORM_MATRIX34_LP, &transform_matrix34_template},
    {Chunk::TRANSFORM_QUAT, &transform_quat_template},
    {Chunk::TRANSFORM_EULER, &transform_euler_template},
    {Chunk::TRANSFORM_LOOK_UP, &transform_look_up_template},
    {Chunk::TRANSFORM_TRANSLATION, &transform_translation_template},
    {Chunk::TRANSFORM_IDENTITY, nullptr},
});

// A record travels in two chunks: `id` carries its members and leaves it on the stack of
// `stack_type`, and the empty `attaching_id` moves it from there to the actor.
struct TypeRecordKind {
    Chunk id;
    Chunk attaching_id;
    const df_struct_template* layout;
    df_stack_type stack_type;
    std::uint8_t res_class;
};

// The kinds are compared by address and passed as template arguments by reference, so there must
// be one object for each.
constexpr TypeRecordKind light_kind{Chunk::LIGHT, Chunk::ACTOR_LIGHT, &light_template, DF_TYPE_LIGHT,
                                    KV_RES_LIGHT};
constexpr TypeRecordKind camera_kind{Chunk::CAMERA, Chunk::ACTOR_CAMERA, &camera_template, DF_TYPE_CAMERA,
                                     KV_RES_CAMERA};
constexpr TypeRecordKind bounds_kind{Chunk::BOUNDS, Chunk::ACTOR_BOUNDS, &bounds_template, DF_TYPE_BOUNDS,
                                     KV_RES_BOUNDS};
constexpr TypeRecordKind plane_kind{Chunk::PLANE, Chunk::ACTOR_CLIP_PLANE, &plane_template, DF_TYPE_PLANE,
                                    KV_RES_CLIP_PLANE};

/// Null for the types that have no record.
const TypeRecordKind* TypeRecordKindOf(const kv_actor& actor)
{
    switch (actor.type) {
    case KV_ACTOR_LIGHT:
        return &light_kind;
    case KV_ACTOR_CAMERA:
        return &camera_kind;
    // Both bounds types share one kind, so either accepts the same chunk.
    case KV_ACTOR_BOUNDS:
    case KV_ACTOR_BOUNDS_CORRECT:
        return &bounds_kind;
    case KV_ACTOR_CLIP_PLANE:
        return &plane_kind;
    default:
        return nullptr;
    }
}

// Reading.

/// The actor is allocated only once its type is known, so that it has that type's default record. All of
/// its ancestors lie on the stack, so a tree that loads is never deeper than one that saves.
void ActorRead(kv_datafile& datafile, const df_chunk&)
{
    // The stack holds the ancestors but not yet this actor, so a count equal to the limit means
    // one level too many.
    if (DfStackCount(datafile, DF_TYPE_ACTOR) >= max_nesting)
        return DfFail(datafile, "Cannot load a tree of more than %zu levels", max_nesting);

    kv_actor stored{};
    // Not `RecordRead`: `stored` is a local and no resource, so it cannot own the identifier that
    // is read.
    datafile.prims->struct_read(datafile, actor_template, &stored);
    // After a failed read the type may not have been filled in, so nothing is allocated from it.
    if (datafile.failed)
        return;

    kv_actor* actor = KvActorAllocate(stored.type, nullptr);
    if (!DfStackPush(datafile, DF_TYPE_ACTOR, actor))
        return;
    actor->render_style = stored.render_style;
    // Stays in force unless an ACTOR_TRANSFORM chunk follows.
    actor->transform.type = KV_TRANSFORM_IDENTITY;
    actor->identifier = stored.identifier;
    // Hands the string to the actor, so that it belongs to the object that points at it.
    if (stored.identifier)
        KvResourceReparent(actor, const_cast<char*>(stored.identifier));
}

void ActorModelRead(kv_datafile& datafile, const df_chunk&)
{
    // The actor is looked at, not popped, because the chunks after this one apply to it as well.
    if (auto* actor = DfStackTop<kv_actor>(datafile, DF_TYPE_ACTOR))
        actor->model = ReferenceRead(datafile, KvModelFind);
}

void ActorMaterialRead(kv_datafile& datafile, const df_chunk&)
{
    if (auto* actor = DfStackTop<kv_actor>(datafile, DF_TYPE_ACTOR))
        actor->material = ReferenceRead(datafile, KvMaterialFind);
}

void TransformRead(kv_datafile& datafile, const df_chunk& chunk)
{
    auto* transform = DfAllocate<kv_transform>(datafile, 1, KV_RES_TRANSFORM);
    // The transform is on the stack before its members are read, so it has an owner even if the
    // read fails.
    if (!DfStackPush(datafile, DF_TYPE_TRANSFORM, transform))
        return;
    // The search cannot miss, since `actor_chunks` sends only ids from this table here. A new
    // transform chunk needs an entry in both, or `kind` would point past the end.
    const auto* kind = std::find_if(transform_kinds.begin(), transform_kinds.end(),
                                    [&](const TransformKind& entry) { return entry.id == chunk.id; });
    // TRANSFORM_QUAT is the third entry, for example, so its type is 2.
    transform->type = kind - transform_kinds.begin();
    if (kind->layout)
        RecordRead(datafile, *kind->layout, transform);
}

void ActorTransformRead(kv_datafile& datafile, const df_chunk&)
{
    const Owned<kv_transform> transform = DfStackPop<kv_transform>(datafile, DF_TYPE_TRANSFORM);
    // The actor gets a copy; the popped transform remains with `transform`, which ends with this
    // function.
    if (auto* actor = DfStackTop<kv_actor>(datafile, DF_TYPE_ACTOR))
        actor->transform = *transform;
}

// The kind is a template argument so that each instance has the plain signature that the handler
// table needs.
template <const TypeRecordKind& kind>
void TypeRecordRead(kv_datafile& datafile, const df_chunk&)
{
    void* record = KvResourceAllocate(&datafile, kind.layout->stride, kind.res_class);
    if (DfStackPush(datafile, kind.stack_type, record))
        RecordRead(datafile, *kind.layout, record);
}

template <const TypeRecordKind& kind>
void ActorTypeRecordRead(kv_datafile& datafile, const df_chunk&)
{
    // Popped into an owner first, so that the early returns below do not lose the record.
    Owned<void> record = DfStackPop<void>(datafile, kind.stack_type);
    auto* actor = DfStackTop<kv_actor>(datafile, DF_TYPE_ACTOR);
    if (!actor)
        return;
    // `type_record` is untyped, and other code can tell its layout only from the actor's type. A
    // light record on a camera would be read as the wrong structure.
    if (TypeRecordKindOf(*actor) != &kind)
        return DfFail(datafile, "%s does not belong to an actor of type %d", ChunkName(kind.id).data(),
                      actor->type);
    // The actor came with a default record. The new one takes its place and becomes the actor's
    // property before the old one is freed.
    KvResourceFree(std::exchange(actor->type_record, KvResourceReparent(actor, record.release())));
}

/// `KvActorAdd` would number the depths of a subtree again for each level above it, so they wait until the
/// tree is whole.
void ActorAddChildRead(kv_datafile& datafile, const df_chunk&)
{
    // The child must be popped first: only then is its parent at the top of the same stack.
    Owned<kv_actor> child = DfStackPop<kv_actor>(datafile, DF_TYPE_ACTOR);
    if (auto* parent = DfStackTop<kv_actor>(datafile, DF_TYPE_ACTOR)) {
        // The child is released to the list only when a parent was found; until then `child` owns
        // it.
        child->parent = parent;
        KvChainAddHead(&parent->children, child.release());
    }
}

void CompleteTree(kv_datafile&, kv_actor& root)
{
    ActorDepthSet(&root, 0);
}

// A record chunk pushes and its attaching chunk pops, so in a file the record has to come first.
// TRANSFORM_IDENTITY is accepted here although `TransformWrite` leaves it out.
constexpr df_chunk_handler actor_chunks[] = {
    {Chunk::END, ChunkEndRead},
    {Chunk::ACTOR, ActorRead},
    {Chunk::ACTOR_MODEL, ActorModelRead},
    {Chunk::ACTOR_TRANSFORM, ActorTransformRead},
    {Chunk::ACTOR_MATERIAL, ActorMaterialRead},
    {Chunk::ACTOR_LIGHT, ActorTypeRecordRead<light_kind>},
    {Chunk::ACTOR_CAMERA, ActorTypeRecordRead<camera_kind>},
    {Chunk::ACTOR_BOUNDS, ActorTypeRecordRead<bounds_kind>},
    {Chunk::ACTOR_CLIP_PLANE, ActorTypeRecordRead<plane_kind>},
    {Chunk::ACTOR_ADD_CHILD, ActorAddChildRead},
    {Chunk::TRANSFORM_MATRIX34, TransformRead},
    {Chunk::TRANSFORM_MATRIX34_LP, TransformRead},
    {Chunk::TRANSFORM_QUAT, TransformRead},
    {Chunk::TRANSFORM_EULER, TransformRead},
    {Chunk::TRANSFORM_LOOK_UP, TransformRead},
    {Chunk::TRANSFORM_TRANSLATION, TransformRead},
    {Chunk::TRANSFORM_IDENTITY, TransformRead},
    {Chunk::BOUNDS, TypeRecordRead<bounds_kind>},
    {Chunk::LIGHT, TypeRecordRead<light_kind>},
    {Chunk::CAMERA, TypeRecordRead<camera_kind>},
    {Chunk::PLANE, TypeRecordRead<plane_kind>},
};

// Writing.

/// An actor without a transform chunk is read with the identity, so that is not written.
void TransformWrite(kv_datafile& datafile, const kv_transform& transform)
{
    // The type is about to index the table, so it must be below the number of entries.
    if (transform.type >= transform_kinds.size())
        return DfFail(datafile, "Unknown transform type %d", transform.type);
    if (const TransformKind& kind = transform_kinds[transform.type]; kind.layout) {
        RecordChunkWrite(datafile, kind.id, *kind.layout, &transform);
        EmptyChunkWrite(datafile, Chunk::ACTOR_TRANSFORM);
    }
}

/// `level` is 1 for the actor that is being saved, 2 for its children, and so on.
void WriteSubtree(kv_datafile& datafile, const kv_actor& actor, std::size_t level)
{
    // Matches the limit in `ActorRead`: an actor at level `max_nesting` has `max_nesting` - 1
    // ancestors on the stack when it is read, which still passes there.
    if (level > max_nesting)
        return DfFail(datafile, "Cannot save a tree of more than %zu levels", max_nesting);

    // Goes first, because the chunks that follow act on the actor at the top of the reader's
    // stack.
    RecordChunkWrite(datafile, Chunk::ACTOR, actor_template, &actor);
    TransformWrite(datafile, actor.transform);
    if (actor.material)
        NameChunkWrite(datafile, Chunk::ACTOR_MATERIAL, actor.material->identifier);
    if (actor.model)
        NameChunkWrite(datafile, Chunk::ACTOR_MODEL, actor.model->identifier);
    // Without a record nothing is written, and the actor that is loaded keeps the default one of
    // its type.
    if (const TypeRecordKind* kind = TypeRecordKindOf(actor); kind && actor.type_record) {
        RecordChunkWrite(datafile, kind->id, *kind->layout, actor.type_record);
        EmptyChunkWrite(datafile, kind->attaching_id);
    }
    // The check on `failed` keeps a failure deep in the tree from being followed by the remaining
    // siblings.
    for (const kv_actor* child = actor.children; child && !datafile.failed; child = child->next) {
        // A child's whole subtree precedes the chunk that attaches it. For A with child B and
        // grandchild C the order is ACTOR A, ACTOR B, ACTOR C, then one ACTOR_ADD_CHILD that puts
        // C under B and another that puts B under A.
        WriteSubtree(datafile, *child, level + 1);
        EmptyChunkWrite(datafile, Chunk::ACTOR_ADD_CHILD);
    }
}

} // namespace

// In a complete tree each actor but the root is popped by an ACTOR_ADD_CHILD, so the root is what
// remains on this stack.
const ObjectReader<kv_actor> actor_reader{actor_chunks, DF_TYPE_ACTOR, CompleteTree};

void ActorWriteChunks(kv_datafile& datafile, const kv_actor& actor)
{
    WriteSubtree(datafile, actor, 1);
}

} // namespace kv
