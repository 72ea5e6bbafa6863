// Making actors, and building and searching their tree.
#include "core/runtime/allocate.h"
#include "core/scene/actor_depth.h"

#include <kelvane/actor.h>
#include <kelvane/matrix.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr kv_angle degree = 182;

constexpr kv_light default_light{
    .type = KV_LIGHT_DIRECT,
    .colour = 0xFFFFFF,
    .attenuation_c = KV_ONE,
    .cone_outer = 15 * degree,
    .cone_inner = 10 * degree,
};

constexpr kv_camera default_camera{
    .type = KV_CAMERA_PERSPECTIVE,
    .field_of_view = 45 * degree,
    .hither_z = KV_ONE,
    .yon_z = KvScalar(10),
    .aspect = KV_ONE,
};

template <typename Record>
bool GiveRecord(kv_actor& actor, const Record& values, std::uint8_t res_class)
{
    auto* record = kv::AllocateArray<Record>(&actor, 1, res_class);
    if (record)
        *record = values;
    // Null after a failure. The values were copied, so a program can change the record of one
    // actor without affecting the defaults.
    actor.type_record = record;
    return record != nullptr;
}

/// Returns false after a failure.
bool GiveDefaultRecord(kv_actor& actor)
{
    switch (actor.type) {
    case KV_ACTOR_LIGHT:
        return GiveRecord(actor, default_light, KV_RES_LIGHT);
    case KV_ACTOR_CAMERA:
        return GiveRecord(actor, default_camera, KV_RES_CAMERA);
    case KV_ACTOR_BOUNDS:
    case KV_ACTOR_BOUNDS_CORRECT:
        return GiveRecord(actor, kv_bounds3{}, KV_RES_BOUNDS);
    case KV_ACTOR_CLIP_PLANE:
        return GiveRecord(actor, kv_plane{}, KV_RES_CLIP_PLANE);
    // The other types need no record, which counts as success.
    default:
        return true;
    }
}

/// The actor that follows `actor` in the subtree of `root`, parents before children, or null.
kv_actor* NextInSubtree(kv_actor* actor, const kv_actor* root)
{
    if (actor->children)
        return actor->children;
    // Climbs to the nearest actor that has a next sibling, but never past `root`, whose own
    // siblings are outside the subtree. If A has the child C and the sibling B, the order is A, C,
    // B.
    while (actor != root && !actor->next)
        actor = actor->parent;
    return actor == root ? nullptr : actor->next;
}

bool IsInSubtree(const kv_actor* actor, const kv_actor* root)
{
    // An actor counts as part of its own subtree, and a null actor is in none.
    while (actor && actor != root)
        actor = actor->parent;
    return actor != nullptr;
}

void FreeChildless(kv_actor* actor)
{
    kv_library& library = kv_library_state;
    // The library keeps pointers to actors in use. They are cleared before the memory goes, and
    // the other entries keep their places.
    std::ranges::replace(library.enabled_lights, actor, nullptr);
    std::ranges::replace(library.enabled_clip_planes, actor, nullptr);
    if (library.environment_actor == actor)
        library.environment_actor = nullptr;

    KvResourceFree(KvChainRemove(actor));
}

const char* SkipSlashes(const char* path)
{
    return path + std::strspn(path, "/");
}

} // namespace

void kv::ActorDepthSet(kv_actor* root, std::uint16_t depth)
{
    root->depth = depth;
    // Parents come first, so the depth that is read from the parent is already the new one.
    for (kv_actor* actor = root->children; actor; actor = NextInSubtree(actor, root))
        actor->depth = actor->parent->depth + 1;
}

kv_actor* KvActorAllocate(std::uint8_t type, void* type_record)
{
    auto* actor = kv::Allocate<kv_actor>(KV_RES_ACTOR);
    if (!actor)
        return nullptr;

    actor->type = type;
    actor->transform.type = KV_TRANSFORM_MATRIX34;
    KvMatrix34Identity(&actor->transform.t.mat);
    actor->type_record = type_record;
    // A record from the caller is used as it is; only a null one is replaced by the defaults for
    // the type.
    if (!type_record && !GiveDefaultRecord(*actor)) {
        KvResourceFree(actor);
        return nullptr;
    }
    return actor;
}

void KvActorFree(kv_actor* actor)
{
    // Children go before their parent. A loop, because a tree can be deeper than the stack.
    for (kv_actor* current = actor; current;) {
        // Each freed actor leaves its parent's list, so coming back to the parent finds the next
        // child, or none. For A with children B and C, the order is B, C, A.
        while (current->children)
            current = current->children;
        // Read before the actor is freed. The actor that was passed in ends the loop, so nothing
        // above it is touched.
        kv_actor* parent = current == actor ? nullptr : current->parent;
        FreeChildless(current);
        current = parent;
    }
}

kv_actor* KvActorAdd(kv_actor* parent, kv_actor* child)
{
    // Nothing here takes the child out of a former parent's list, which is why `KvActorRelink`
    // removes it first.
    KvChainAddHead(&parent->children, child);
    child->parent = parent;
    kv::ActorDepthSet(child, parent->depth + 1);
    return child;
}

kv_actor* KvActorRemove(kv_actor* actor)
{
    KvChainRemove(actor);
    actor->parent = nullptr;
    // The actor is now the root of its own tree. Its children stay with it, and their depths have
    // to follow, as `KvActorToActorMatrix34` relies on them.
    kv::ActorDepthSet(actor, 0);
    return actor;
}

kv_actor* KvActorRelink(kv_actor* parent, kv_actor* actor)
{
    if (actor->parent == parent)
        return actor;
    // Putting an actor under itself or a descendant would close a loop, and walks up the parents
    // would not end. Nothing has changed at this point.
    if (IsInSubtree(parent, actor))
        return nullptr;

    kv_matrix34 actor_to_parent;
    // Has to come before the links change, as it goes through the old parents. The new transform
    // keeps the actor where it was in space.
    KvActorToActorMatrix34(&actor_to_parent, actor, parent);
    KvMatrix34ToTransform(&actor->transform, &actor_to_parent);
    return KvActorAdd(parent, KvActorRemove(actor));
}

std::int32_t KvActorEnum(kv_actor* parent, kv_enum_fn callback, void* argument)
{
    for (kv_actor* child = parent->children; child;) {
        // Fetched first, so that the callback may remove or free the child it is given.
        kv_actor* next = child->next;
        if (const std::int32_t result = callback(child, argument))
            return result;
        child = next;
    }
    return 0;
}

std::int32_t KvActorSearchMany(kv_actor* root, const char* path, kv_actor** actors, std::int32_t max)
{
    if (!root)
        return 0;

    // The matcher stops at the next '/', so it sees one component.
    const char* component = SkipSlashes(path);
    const char* rest = SkipSlashes(component + std::strcspn(component, "/"));

    std::int32_t count = 0;
    for (kv_actor* child = root->children; child && count < max; child = child->next) {
        if (!KvPatternMatch(component, child->identifier))
            continue;
        if (*rest == '\0')
            actors[count++] = child;
        else
            count += KvActorSearchMany(child, rest, actors + count, max - count);
    }
    return count;
}

kv_actor* KvActorSearch(kv_actor* root, const char* path)
{
    kv_actor* found = nullptr;
    KvActorSearchMany(root, path, &found, 1);
    return found;
}
