/*
 * Computes boxes around actor trees and converts boxes to matrices. The walk over a tree keeps its
 * own stack, where each entry carries the model it inherits and the matrix to the starting actor's
 * space. The transformed box of each model found is merged into one that starts inside out, so the
 * first merge simply replaces it.
 */
#include "core/scene/bounds.h"

#include "core/math/vector.h"
#include "core/runtime/stack.h"

#include <kelvane/actor.h>
#include <kelvane/library.h>
#include <kelvane/matrix.h>

namespace kv {
namespace {

/// An actor that is still to be visited.
struct Visit {
    const kv_actor* actor;
    const kv_model* inherited;
    kv_matrix34 to_bounds; ///< From its space to that of the bounds.
};

/// Merges the models of a subtree into `bounds`, which are in the space of `root`. False after a failure.
bool ActorBoundsAccumulate(kv_bounds3& bounds, const kv_actor& root)
{
    Stack<Visit> waiting;
    // Starts from the identity, so the transform of `root` itself plays no part.
    Visit visit{&root, kv_library_state.default_model, identity_matrix34};
    for (;;) {
        // Actors of other types draw nothing here, but a model set on them still passes down to
        // their children.
        const kv_model* model = visit.actor->model ? visit.actor->model : visit.inherited;
        if (visit.actor->type == KV_ACTOR_MODEL && model)
            Merge(bounds, BoundsTransform(model->bounds, visit.to_bounds));

        for (const kv_actor* child = visit.actor->children; child; child = child->next) {
            if (!waiting.Push({child, model, visit.to_bounds}))
                return false;
            // The entry was pushed with its parent's matrix and is completed in place on the
            // stack, with the child's transform applied first.
            KvMatrix34PreTransform(&waiting.Top().to_bounds, &child->transform);
        }
        if (waiting.Empty())
            return true;
        visit = waiting.Top();
        waiting.Pop();
    }
}

} // namespace

kv_vector3 Centre(const kv_bounds3& bounds)
{
    // Halved before adding, as the sum of two large coordinates could overflow. This can lose one
    // smallest unit: 3 and 1 give 1 + 0 = 1.
    return MakeVector<3>([&](std::size_t axis) { return bounds.max[axis] / 2 + bounds.min[axis] / 2; });
}

kv_vector3 HalfExtent(const kv_bounds3& bounds)
{
    return MakeVector<3>([&](std::size_t axis) {
        // A zero scale on a flat axis would make the matrix of `KvBoundsToMatrix34` singular.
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
            // A negative entry swaps the two ends, so they are sorted again: 1 to 3 times -2 gives
            // -6 to -2. Summing these ranges over the rows gives the box without transforming
            // eight corners.
            result.min[axis] = Add(result.min[axis], std::min(a, b));
            result.max[axis] = Add(result.max[axis], std::max(a, b));
        }
    }
    return result;
}

} // namespace kv

kv_bounds3* KvActorToBounds(kv_bounds3* out, const kv_actor* actor)
{
    // Collected in a local, so `out` is untouched after a failure. A tree without models succeeds
    // and gives the empty box, whose minimum is above its maximum.
    kv_bounds3 bounds = kv::empty_bounds;
    if (!kv::ActorBoundsAccumulate(bounds, *actor))
        return nullptr;
    *out = bounds;
    return out;
}

kv_matrix34* KvBoundsToMatrix34(kv_matrix34* out, const kv_bounds3* bounds)
{
    const kv_vector3 half = kv::HalfExtent(*bounds);
    // Row 3 is the translation. For a side from 2 to 6 the half is 2 and the centre 4, so -1 goes
    // to 2 and 1 goes to 6.
    KvMatrix34Scale(out, half[0], half[1], half[2])->m[3] = kv::Centre(*bounds);
    return out;
}
