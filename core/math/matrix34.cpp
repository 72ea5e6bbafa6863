// Multiplying, inverting and applying 3x4 matrices.
#include "core/math/vector.h"

#include <kelvane/matrix.h>

using namespace kv;

namespace {

/// The determinant of the linear part.
kv_scalar Determinant(const kv_matrix34& m)
{
    const auto term = [&](std::size_t i, std::size_t j, std::size_t k) {
        return Mul(Mul(m[0][i], m[1][j]), m[2][k]);
    };
    return Sub(Add(term(0, 1, 2), term(1, 2, 0), term(2, 0, 1)),
               Add(term(2, 1, 0), term(1, 0, 2), term(0, 2, 1)));
}

/// One column of the inverse: the cofactors of the row that is neither `a` nor `b`, times `scale`. The
/// caller negates the middle column.
kv_vector3 ScaledCofactors(const kv_vector3& a, const kv_vector3& b, kv_scalar scale)
{
    // Products round down, so where a sign is applied is part of the result.
    const auto minor = [&](std::size_t i, std::size_t j) {
        return Mul(Add(Mul(a[i], b[j]), Mul(Neg(a[j]), b[i])), scale);
    };
    return {minor(1, 2), Neg(minor(0, 2)), minor(0, 1)};
}

/// The inverse of a transform with this translation, given the columns of its inverted linear part.
kv_matrix34 InverseFromColumns(const kv_vector3& x, const kv_vector3& y, const kv_vector3& z,
                               const kv_vector3& translation)
{
    const kv_vector3 shift{Dot(translation, x), Dot(translation, y), Dot(translation, z)};
    return {{{x[0], y[0], z[0]}, {x[1], y[1], z[1]}, {x[2], y[2], z[2]}, Neg(shift)}};
}

} // namespace

void KvMatrix34Mul(kv_matrix34* out, const kv_matrix34* a, const kv_matrix34* b)
{
    *out = Product(*a, *b);
}

kv_scalar KvMatrix34Inverse(kv_matrix34* out, const kv_matrix34* in)
{
    const kv_matrix34& m = *in;
    const kv_scalar determinant = Determinant(m);
    if (!HasReciprocal(determinant))
        return 0;

    const kv_scalar scale = Reciprocal(determinant);
    *out = InverseFromColumns(ScaledCofactors(m[1], m[2], scale), Neg(ScaledCofactors(m[0], m[2], scale)),
                              ScaledCofactors(m[0], m[1], scale), m[3]);
    return determinant;
}

void KvMatrix34LPInverse(kv_matrix34* out, const kv_matrix34* in)
{
    *out = InverseFromColumns(in->m[0], in->m[1], in->m[2], in->m[3]);
}

void KvMatrix34LPNormalise(kv_matrix34* out, const kv_matrix34* in)
{
    *out = OrthonormalFrame(Normalise(in->m[2]), in->m[1], in->m[3]);
}

void KvMatrix34ApplyPoint(kv_vector3* out, const kv_vector3* p, const kv_matrix34* m)
{
    *out = ApplyPoint(*p, *m);
}

void KvMatrix34ApplyVector(kv_vector3* out, const kv_vector3* v, const kv_matrix34* m)
{
    *out = ApplyVector(*v, *m);
}

void KvMatrix34ApplyVector4(kv_vector3* out, const kv_vector4* v, const kv_matrix34* m)
{
    *out = ApplyVector4(*v, *m);
}

void KvMatrix34TransApplyPoint(kv_vector3* out, const kv_vector3* p, const kv_matrix34* m)
{
    *out = TransApplyVector(*p, *m);
}

void KvMatrix34TransApplyVector(kv_vector3* out, const kv_vector3* v, const kv_matrix34* m)
{
    *out = TransApplyVector(*v, *m);
}

void KvMatrix34TransApplyFractionVector(kv_vector3* out, const kv_normal3* n, const kv_matrix34* m)
{
    *out = TransApplyVector(*n, *m);
}

void KvMatrix34TransApplyVector4(kv_vector4* out, const kv_vector4* v, const kv_matrix34* m)
{
    const kv_vector3 normal = Xyz(*v);
    *out = Extend(TransApplyVector(normal, *m), Add(Dot(normal, m->m[3]), v->v[3]));
}
