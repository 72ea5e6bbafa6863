// Conversion between the forms of a transform, and its products with matrices.
#include "core/math/transform_kind.h"
#include "core/math/vector.h"

#include <kelvane/matrix.h>
#include <kelvane/transform.h>

#include <cstddef>

using namespace kv;

namespace {

// The translation follows three vectors' worth of data, the same place as row 3 of a 3x4 matrix.
// The checks stop the build if one of these forms changes its layout.
constexpr std::size_t translation_offset = 3 * sizeof(kv_vector3);
static_assert(offsetof(kv_quat_transform, t) == translation_offset);
static_assert(offsetof(kv_euler_transform, t) == translation_offset);
static_assert(offsetof(kv_look_up_transform, t) == translation_offset);
static_assert(offsetof(kv_translation_transform, t) == translation_offset);

bool IsKnown(const kv_transform& transform)
{
    // This relies on KV_TRANSFORM_IDENTITY having the highest value of the known types, so a new
    // type must be numbered below it.
    return transform.type <= KV_TRANSFORM_IDENTITY;
}

/// An unknown type gives the identity.
kv_matrix34 MatrixOf(const kv_transform& transform)
{
    const auto& t = transform.t;
    kv_matrix34 m = identity_matrix34;
    switch (transform.type) {
    // Both matrix forms are returned as stored, with no normalising of the second.
    case KV_TRANSFORM_MATRIX34:
    case KV_TRANSFORM_MATRIX34_LP:
        return t.mat;
    case KV_TRANSFORM_QUAT:
        KvQuatToMatrix34(&m, &t.quat.q);
        // The translation must be set after the conversion, because KvQuatToMatrix34 clears that
        // row.
        m[3] = t.quat.t;
        return m;
    case KV_TRANSFORM_EULER:
        KvEulerToMatrix34(&m, &t.euler.e);
        m[3] = t.euler.t;
        return m;
    case KV_TRANSFORM_LOOK_UP:
        // An actor looks down its -Z axis.
        return OrthonormalFrame(Neg(Normalise(t.look_up.look)), t.look_up.up, t.look_up.t);
    case KV_TRANSFORM_TRANSLATION:
        m[3] = t.translate.t;
        return m;
    // KV_TRANSFORM_IDENTITY has no case of its own and ends here too.
    default:
        return m;
    }
}

} // namespace

void KvTransformToMatrix34(kv_matrix34* out, const kv_transform* transform)
{
    // An unknown type leaves `out` untouched, where MatrixOf alone would give the identity.
    if (IsKnown(*transform))
        *out = MatrixOf(*transform);
}

void KvMatrix34ToTransform(kv_transform* transform, const kv_matrix34* m)
{
    // A copy, as `m` may be the transform's own matrix.
    const kv_matrix34 source = *m;
    auto& t = transform->t;
    // The caller sets the type beforehand. It selects the form to write and is not changed here.
    switch (transform->type) {
    case KV_TRANSFORM_MATRIX34:
        t.mat = source;
        break;
    case KV_TRANSFORM_MATRIX34_LP:
        KvMatrix34LPNormalise(&t.mat, &source);
        break;
    case KV_TRANSFORM_QUAT:
        KvMatrix34ToQuat(&t.quat.q, &source);
        t.quat.t = source[3];
        break;
    case KV_TRANSFORM_EULER:
        KvMatrix34ToEuler(&t.euler.e, &source);
        t.euler.t = source[3];
        break;
    case KV_TRANSFORM_LOOK_UP:
        // Undoes the negation in MatrixOf: a third row of (0, 0, 1) gives a look of (0, 0, -1).
        // The length is kept, as MatrixOf normalises when reading.
        t.look_up.look = Neg(source[2]);
        // An up vector already present is kept, not taken from the matrix. Only a zero one is
        // replaced, by +Y.
        if (t.look_up.up == kv_vector3{})
            t.look_up.up = {0, KV_ONE, 0};
        t.look_up.t = source[3];
        break;
    case KV_TRANSFORM_TRANSLATION:
        // The linear part of the matrix is discarded, as this form has no room for it.
        t.translate.t = source[3];
        break;
    default:
        break;
    }
}

void KvTransformToTransform(kv_transform* destination, const kv_transform* source)
{
    // Equal types are copied whole with no trip through a matrix, so nothing is rounded, and even
    // an unknown type is copied.
    if (destination->type == source->type) {
        *destination = *source;
        return;
    }
    // Without this test an unknown source would reach the destination as the identity. Instead the
    // destination keeps its value.
    if (!IsKnown(*source))
        return;

    // Every form but the general matrix preserves length already, and normalising would only round it again.
    const kv_matrix34 m = MatrixOf(*source);
    if (destination->type == KV_TRANSFORM_MATRIX34_LP && source->type != KV_TRANSFORM_MATRIX34)
        destination->t.mat = m;
    else
        KvMatrix34ToTransform(destination, &m);
}

void KvMatrix34PreTransform(kv_matrix34* m, const kv_transform* transform)
{
    // When the type does not move anything, `m` is left exactly as it is and no product is
    // computed.
    if (Moves(transform->type))
        *m = Product(MatrixOf(*transform), *m);
}

void KvMatrix4PreTransform(kv_matrix4* m, const kv_transform* transform)
{
    if (Moves(transform->type))
        *m = Product(MatrixOf(*transform), *m);
}

void KvMatrix34PostTransform(kv_matrix34* m, const kv_transform* transform)
{
    // The transform is the right operand here, so it acts after `m` and also affects the
    // translation of `m`.
    if (Moves(transform->type))
        *m = Product(*m, MatrixOf(*transform));
}
