// Putting a further transform before or after a 3x4 matrix, in place.
#include <kelvane/matrix.h>

namespace {

/// Puts the matrix that `make` builds from `arguments` before `m`.
kv_matrix34* Pre(kv_matrix34* m, auto make, auto... arguments)
{
    kv_matrix34 made;
    // Some makers return void and others a pointer, so the result is ignored and `made` is read
    // instead.
    make(&made, arguments...);
    return KvMatrix34Pre(m, &made);
}

/// Puts it after `m`.
kv_matrix34* Post(kv_matrix34* m, auto make, auto... arguments)
{
    kv_matrix34 made;
    make(&made, arguments...);
    return KvMatrix34Post(m, &made);
}

} // namespace

kv_matrix34* KvMatrix34Pre(kv_matrix34* m, const kv_matrix34* a)
{
    // `m` is both an operand and the output. This works because KvMatrix34Mul assigns the output
    // only after Product has returned.
    KvMatrix34Mul(m, a, m);
    return m;
}

kv_matrix34* KvMatrix34PreRotateX(kv_matrix34* m, kv_angle angle)
{
    return Pre(m, KvMatrix34RotateX, angle);
}

kv_matrix34* KvMatrix34PreRotateY(kv_matrix34* m, kv_angle angle)
{
    return Pre(m, KvMatrix34RotateY, angle);
}

kv_matrix34* KvMatrix34PreRotateZ(kv_matrix34* m, kv_angle angle)
{
    return Pre(m, KvMatrix34RotateZ, angle);
}

kv_matrix34* KvMatrix34PreRotate(kv_matrix34* m, kv_angle angle, const kv_vector3* axis)
{
    // The axis travels as a pointer and is not normalised on the way, so it must already have unit
    // length.
    return Pre(m, KvMatrix34Rotate, angle, axis);
}

kv_matrix34* KvMatrix34PreTranslate(kv_matrix34* m, kv_scalar x, kv_scalar y, kv_scalar z)
{
    // The offset passes through `m`: if `m` scales x by 2, a move of 1 in x adds 2 to its
    // translation.
    return Pre(m, KvMatrix34Translate, x, y, z);
}

kv_matrix34* KvMatrix34PreScale(kv_matrix34* m, kv_scalar sx, kv_scalar sy, kv_scalar sz)
{
    // The scale acts on the first three rows of `m` and leaves its translation row as it was.
    return Pre(m, KvMatrix34Scale, sx, sy, sz);
}

kv_matrix34* KvMatrix34PreShearX(kv_matrix34* m, kv_scalar sy, kv_scalar sz)
{
    return Pre(m, KvMatrix34ShearX, sy, sz);
}

kv_matrix34* KvMatrix34PreShearY(kv_matrix34* m, kv_scalar sx, kv_scalar sz)
{
    return Pre(m, KvMatrix34ShearY, sx, sz);
}

kv_matrix34* KvMatrix34PreShearZ(kv_matrix34* m, kv_scalar sx, kv_scalar sy)
{
    return Pre(m, KvMatrix34ShearZ, sx, sy);
}

kv_matrix34* KvMatrix34Post(kv_matrix34* m, const kv_matrix34* a)
{
    // The operands are the other way round from KvMatrix34Pre, so `a` acts on what `m` has already
    // produced.
    KvMatrix34Mul(m, m, a);
    return m;
}

kv_matrix34* KvMatrix34PostRotateX(kv_matrix34* m, kv_angle angle)
{
    return Post(m, KvMatrix34RotateX, angle);
}

kv_matrix34* KvMatrix34PostRotateY(kv_matrix34* m, kv_angle angle)
{
    return Post(m, KvMatrix34RotateY, angle);
}

kv_matrix34* KvMatrix34PostRotateZ(kv_matrix34* m, kv_angle angle)
{
    return Post(m, KvMatrix34RotateZ, angle);
}

kv_matrix34* KvMatrix34PostRotate(kv_matrix34* m, kv_angle angle, const kv_vector3* axis)
{
    // Coming last, the rotation also swings the translation of `m` about the origin, which
    // KvMatrix34PreRotate leaves in place.
    return Post(m, KvMatrix34Rotate, angle, axis);
}

kv_matrix34* KvMatrix34PostTranslate(kv_matrix34* m, kv_scalar x, kv_scalar y, kv_scalar z)
{
    // The offset is added after `m` and so is not scaled or turned by it: a move of 1 in x adds
    // exactly 1.
    return Post(m, KvMatrix34Translate, x, y, z);
}

kv_matrix34* KvMatrix34PostScale(kv_matrix34* m, kv_scalar sx, kv_scalar sy, kv_scalar sz)
{
    // The translation of `m` is scaled along with its linear part, unlike in KvMatrix34PreScale.
    return Post(m, KvMatrix34Scale, sx, sy, sz);
}

kv_matrix34* KvMatrix34PostShearX(kv_matrix34* m, kv_scalar sy, kv_scalar sz)
{
    return Post(m, KvMatrix34ShearX, sy, sz);
}

kv_matrix34* KvMatrix34PostShearY(kv_matrix34* m, kv_scalar sx, kv_scalar sz)
{
    return Post(m, KvMatrix34ShearY, sx, sz);
}

kv_matrix34* KvMatrix34PostShearZ(kv_matrix34* m, kv_scalar sx, kv_scalar sy)
{
    return Post(m, KvMatrix34ShearZ, sx, sy);
}
