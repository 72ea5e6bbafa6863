/*
 * Builds matrices between the spaces of actors by climbing parent links and composing the
 * transforms on the way. Between two actors, both sides climb to a common ancestor and the
 * target's side is inverted, which relies on the depths that `ActorDepthSet` stores. For the
 * screen, the camera's projection is made first and the matrix from actor to camera is put in
 * front of it.
 */
#include "core/scene/actor_matrices.h"

#include "core/math/transform_kind.h"
#include "core/math/vector.h"

#include <kelvane/diagnostics.h>
#include <kelvane/matrix.h>

namespace kv {
namespace {

/// The matrix from an actor's space to that of the ancestor reached so far.
struct Ascent {
    const kv_actor* actor;
    kv_matrix34 matrix = identity_matrix34;
    std::uint16_t kind = KV_TRANSFORM_IDENTITY;

    void Climb()
    {
        // The transform and its type are read before `actor` moves on, so that matrix and kind
        // describe the same climb. `Inverse` chooses its method by that kind.
        KvMatrix34PostTransform(&matrix, &actor->transform);
        kind = ComposedKind(kind, actor->transform.type);
        actor = actor->parent;
    }

    /// The identity stands in for the inverse of a singular matrix.
    kv_matrix34 Inverse() const
    {
        kv_matrix34 inverse = identity_matrix34;
        if (kind == KV_TRANSFORM_MATRIX34)
            KvMatrix34Inverse(&inverse, &matrix);
        else
            KvMatrix34LPInverse(&inverse, &matrix);
        return inverse;
    }
};

const char* ParallelCameraFault(const kv_camera& camera)
{
    if (camera.width == 0)
        return "Parallel camera has zero width";
    if (camera.height == 0)
        return "Parallel camera has zero height";
    // Equal distances are refused too, as the depth is a divisor just like the width and the
    // height.
    if (camera.yon_z <= camera.hither_z)
        return "Parallel camera has invalid yon and hither";
    return nullptr;
}

std::int32_t ParallelProjection(kv_matrix4* out, const kv_camera& camera)
{
    if (const char* fault = ParallelCameraFault(camera)) {
        KvFailure("%s", fault);
        return no_projection;
    }

    // The difference of two scalars may not fit in one, so it is taken in 64 bits and then
    // limited.
    const kv_scalar depth = Saturate(std::int64_t{camera.yon_z} - camera.hither_z);
    kv_matrix34 m;
    KvMatrix34Scale(&m, Reciprocal(camera.width), Reciprocal(camera.height), Reciprocal(depth));
    // Applies before the scale. With hither 1 and yon 11, a z of -1 becomes 0 and a z of -11
    // becomes -10 / 10 = -1.
    KvMatrix34PreTranslate(&m, 0, 0, camera.hither_z);
    KvMatrix4FromMatrix34(out, &m);
    return KV_CAMERA_PARALLEL;
}

} // namespace

bool ActorToRootMatrix34(const kv_actor* actor, const kv_actor* root, kv_matrix34* out)
{
    Ascent ascent{actor};
    while (ascent.actor && ascent.actor != root)
        ascent.Climb();
    *out = ascent.matrix;
    // With a null root the climb ends above the top, and null equals null. For a root that was not
    // met, `out` still gets the matrix to the top of the tree.
    return ascent.actor == root;
}

std::int32_t CameraToScreenMatrix4(kv_matrix4* out, const kv_actor* camera)
{
    const auto& lens = *static_cast<const kv_camera*>(camera->type_record);
    switch (lens.type) {
    case KV_CAMERA_PERSPECTIVE:
        // The record holds distances in front of the camera, which looks along negative z.
        KvMatrix4Perspective(out, lens.field_of_view, lens.aspect, Neg(lens.hither_z), Neg(lens.yon_z));
        return KV_CAMERA_PERSPECTIVE;
    case KV_CAMERA_PARALLEL:
        return ParallelProjection(out, lens);
    default:
        return no_projection;
    }
}

} // namespace kv

std::uint8_t KvActorToActorMatrix34(kv_matrix34* out, const kv_actor* from, const kv_actor* to)
{
    // Both climb to their common ancestor. Actors of two trees meet above the roots.
    kv::Ascent up{from};
    kv::Ascent down{to};
    while (up.actor && down.actor && up.actor != down.actor) {
        // The deeper side climbs alone until both are level, then they climb together, so neither
        // can pass the common ancestor. From depths 3 and 1, the first climbs twice before the
        // second moves.
        const int deeper_by = up.actor->depth - down.actor->depth;
        if (deeper_by >= 0)
            up.Climb();
        if (deeper_by <= 0)
            down.Climb();
    }

    *out = kv::Product(up.matrix, down.Inverse());
    // Inverting is taken to keep the kind of a matrix, so that of the target's side goes in
    // unchanged.
    return static_cast<std::uint8_t>(kv::ComposedKind(up.kind, down.kind));
}

std::int32_t KvActorToScreenMatrix4(kv_matrix4* out, const kv_actor* actor, const kv_actor* camera)
{
    const std::int32_t projection = kv::CameraToScreenMatrix4(out, camera);
    if (projection != kv::no_projection) {
        kv_matrix34 actor_to_camera;
        KvActorToActorMatrix34(&actor_to_camera, actor, camera);
        KvMatrix4PreMatrix34(out, &actor_to_camera);
    }
    return projection;
}
