#include "core/scene/bounds.h"

#include "core/math/vector.h"

#include <kelvane/actor.h>
#include <kelvane/library.h>
#include <kelvane/matrix.h>

namespace kv {
namespace {

/// Merges the models of a subtree into `bounds`. `to_bounds` takes the space of `actor` to theirs.
void ActorBoundsAccumulate(kv_bounds3& bounds, const kv_actor& actor, const kv_model* inherited,
                           const kv_matrix34& to_bounds)
{
    const kv_model* model = actor.model ? actor.model : inherited;
    if (actor.type == KV_ACTOR_MODEL && model)
        Merge(bounds, BoundsTransform(model->bounds, to_bounds));

    for (const kv_actor* child = actor.children; child; child = child->next) {
        kv_matrix34 child_to_bounds = to_bounds;
        KvMatrix34PreTransform(&child_to_bounds, &child->transform);
        ActorBoundsAccumulate(bounds, *child, model, child_to_bounds);
    }
}

} // namespace

kv_vector3 Centre(const kv_bounds3& bounds)
{
    return MakeVector<3>([&](std::size_t axis) { return bounds.max[axis] / 2 + bounds.min[axis] / 2; });
}

kv_vector3 HalfExtent(const kv_bounds3& bounds)
{
    return MakeVector<3>([&](std::size_t axis) {
        return bounds.max[axis] == bounds.min[axis] ? KV_ONE : bounds.max[axis] / 2 - bounds.min[axis] / 2;
    });
}

kv_bounds3 BoundsTransform(const kv_bounds3& bounds, const kv_matrix34& m)
{
    kv_bounds3 result{m[3], m[3]};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const kv_scalar a = Mul(bounds.min[row], m[row][axis]);
            const kv_scalar b = Mul(bounds.max[row], m[row][axis]);
            result.min[axis] = Add(result.min[axis], std::min(a, b));
            result.max[axis] = Add(result.max[axis], std::max(a, b));
        }
    }
    return result;
}

} // namespace kv

kv_bounds3* KvActorToBounds(kv_bounds3* out, const kv_actor* actor)
{
    kv_bounds3 bounds = kv::empty_bounds;
    kv::ActorBoundsAccumulate(bounds, *actor, kv_library_state.default_model, kv::identity_matrix34);
    *out = bounds;
    return out;
}

kv_matrix34* KvBoundsToMatrix34(kv_matrix34* out, const kv_bounds3* bounds)
{
    const kv_vector3 half = kv::HalfExtent(*bounds);
    KvMatrix34Scale(out, half[0], half[1], half[2])->m[3] = kv::Centre(*bounds);
    return out;
}
