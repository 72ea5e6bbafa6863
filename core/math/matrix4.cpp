// Making, multiplying, inverting and applying 4x4 matrices.
#include "core/math/vector.h"

#include <kelvane/fixed.h>
#include <kelvane/matrix.h>

using namespace kv;

namespace {

/// The determinant of what is left of `m` without one row and one column.
kv_scalar Minor(const kv_matrix4& m, std::size_t row, std::size_t column)
{
    const auto at = [&](std::size_t r, std::size_t c) {
        // Indices from the removed one onwards move up by one: without row 1, the rows 0, 1, 2
        // read 0, 2, 3.
        return m[r < row ? r : r + 1][c < column ? c : c + 1];
    };
    return KvDeterminant3x3(at(0, 0), at(0, 1), at(0, 2), at(1, 0), at(1, 1), at(1, 2), at(2, 0), at(2, 1),
                            at(2, 2));
}

kv_vector4 TransApply(const kv_vector4& v, const kv_matrix4& m)
{
    // Taking the dot product with each row multiplies by the transpose without building it.
    return MakeVector<4>([&](std::size_t row) { return Dot(v, m[row]); });
}

} // namespace

kv_matrix4* KvMatrix4Identity(kv_matrix4* out)
{
    return KvMatrix4FromMatrix34(out, &identity_matrix34);
}

kv_matrix4* KvMatrix4Copy(kv_matrix4* out, const kv_matrix4* in)
{
    *out = *in;
    return out;
}

kv_matrix4* KvMatrix4FromMatrix34(kv_matrix4* out, const kv_matrix34* in)
{
    *out = {{Extend(in->m[0], 0), Extend(in->m[1], 0), Extend(in->m[2], 0), Extend(in->m[3], KV_ONE)}};
    return out;
}

kv_matrix4* KvMatrix4Scale(kv_matrix4* out, kv_scalar sx, kv_scalar sy, kv_scalar sz)
{
    *out = {{{sx, 0, 0, 0}, {0, sy, 0, 0}, {0, 0, sz, 0}, {0, 0, 0, KV_ONE}}};
    return out;
}

void KvMatrix4Perspective(kv_matrix4* out, kv_angle field_of_view, kv_scalar aspect, kv_scalar near_z,
                          kv_scalar far_z)
{
    const kv_angle half_angle = field_of_view / 2;
    const kv_scalar cotangent = Div(KvFixedCos(half_angle), KvFixedSin(half_angle));

    // A far plane at the end of the range makes the sum too big for a scalar.
    const std::int64_t sum = std::int64_t{far_z} + near_z;
    const std::int64_t depth = std::int64_t{far_z} - near_z;

    *out = {};
    // Only x is divided by the aspect: a 90 degree field of view has a cotangent of 1, so an
    // aspect of 2 scales x by 0.5 and y by 1.
    out->m[0][0] = Div(cotangent, aspect);
    out->m[1][1] = cotangent;
    out->m[2][2] = Quotient(sum * KV_ONE, depth);
    // This makes the resulting w equal to -z for a point, so what lies down the -Z axis gets a
    // positive w.
    out->m[2][3] = -KV_ONE;
    out->m[3][2] = Saturate(Wide(-2, Quotient(Wide(far_z, near_z), depth)));
}

// All four rows are computed before `out` is assigned, so it may be the same matrix as `a` or `b`.
void KvMatrix4Mul(kv_matrix4* out, const kv_matrix4* a, const kv_matrix4* b)
{
    *out = {{ApplyVector4(a->m[0], *b), ApplyVector4(a->m[1], *b), ApplyVector4(a->m[2], *b),
             ApplyVector4(a->m[3], *b)}};
}

kv_matrix4* KvMatrix4PreMatrix34(kv_matrix4* m, const kv_matrix34* a)
{
    *m = Product(*a, *m);
    return m;
}

kv_scalar KvDeterminant3x3(kv_scalar a, kv_scalar b, kv_scalar c, kv_scalar d, kv_scalar e, kv_scalar f,
                           kv_scalar g, kv_scalar h, kv_scalar i)
{
    // Expands down the first column, `a`, `d`, `g`, with the arguments read row by row.
    return Add(MulSub(a, MulSub(e, i, f, h), d, MulSub(b, i, c, h)), Mul(g, MulSub(b, f, c, e)));
}

kv_scalar KvMatrix4Determinant(const kv_matrix4* m)
{
    const auto term = [&](std::size_t column) { return Mul(m->m[0][column], Minor(*m, 0, column)); };
    // Expands along row 0, where the signs alternate, so the odd columns are subtracted.
    return Sub(Add(term(0), term(2)), Add(term(1), term(3)));
}

void KvMatrix4Adjoint(kv_matrix4* out, const kv_matrix4* in)
{
    // The copy lets `out` be `in`: each minor reads entries that earlier passes would otherwise
    // have overwritten.
    const kv_matrix4 m = *in;
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            const kv_scalar minor = Minor(m, row, column);
            // The indices are swapped on writing, as the adjoint is the transpose of the
            // cofactors. Those with an odd row plus column change sign.
            out->m[column][row] = (row + column) % 2 == 0 ? minor : Neg(minor);
        }
    }
}

kv_scalar KvMatrix4Inverse(kv_matrix4* out, const kv_matrix4* in)
{
    // This has to come before the adjoint is written, which destroys the input when `out` is `in`.
    const kv_scalar determinant = KvMatrix4Determinant(in);
    KvMatrix4Adjoint(out, in);
    // Raw determinants of -1, 0 and 1 count as having no inverse. By then `out` already holds the
    // unscaled adjoint, whereas KvMatrix34Inverse leaves its output untouched on failure, so
    // callers must check for a result of 0.
    if (Magnitude(determinant) < 2)
        return 0;

    const kv_scalar scale = Reciprocal(determinant);
    for (kv_vector4& row : out->m)
        row = Scale(row, scale);
    return determinant;
}

void KvMatrix4ApplyVector4(kv_vector4* out, const kv_vector4* v, const kv_matrix4* m)
{
    *out = ApplyVector4(*v, *m);
}

void KvMatrix4ApplyPoint(kv_vector4* out, const kv_vector3* p, const kv_matrix4* m)
{
    *out = ApplyPoint(*p, *m);
}

void KvMatrix4ApplyVector(kv_vector4* out, const kv_vector3* v, const kv_matrix4* m)
{
    *out = ApplyVector(*v, *m);
}

void KvMatrix4TransApplyVector4(kv_vector4* out, const kv_vector4* v, const kv_matrix4* m)
{
    *out = TransApply(*v, *m);
}

void KvMatrix4TransApplyPoint(kv_vector4* out, const kv_vector3* p, const kv_matrix4* m)
{
    *out = TransApply(Extend(*p, KV_ONE), *m);
}

void KvMatrix4TransApplyVector(kv_vector4* out, const kv_vector3* v, const kv_matrix4* m)
{
    *out = TransApply(Extend(*v, 0), *m);
}
