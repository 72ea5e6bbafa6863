// The elementary 3x4 matrices: rotations, translations, scales and shears.
#include "core/math/vector.h"

#include <kelvane/fixed.h>
#include <kelvane/matrix.h>

using namespace kv;

namespace {

/// The identity with one row replaced.
kv_matrix34* IdentityWithRow(kv_matrix34* out, std::size_t row, const kv_vector3& entries)
{
    *out = identity_matrix34;
    // Vectors multiply from the left, so rows 0 to 2 are the images of the x, y and z axes and row
    // 3 is the translation.
    out->m[row] = entries;
    return out;
}

/// The rotation that turns the axis `from` toward the axis `to`.
kv_matrix34 PlaneRotation(std::size_t from, std::size_t to, kv_angle angle)
{
    const kv_scalar sine = KvFixedSin(angle);
    kv_matrix34 m = identity_matrix34;
    m[from][from] = m[to][to] = KvFixedCos(angle);
    // Row `from` is the image of that axis, so at a quarter turn it becomes the axis `to`.
    // Swapping the signs of the two sines would reverse the turn.
    m[from][to] = sine;
    m[to][from] = -sine;
    return m;
}

} // namespace

kv_matrix34* KvMatrix34Identity(kv_matrix34* out)
{
    *out = identity_matrix34;
    return out;
}

kv_matrix34* KvMatrix34Copy(kv_matrix34* out, const kv_matrix34* in)
{
    *out = *in;
    return out;
}

// The fourth column is dropped without dividing by it, so a projection does not survive the
// conversion.
kv_matrix34* KvMatrix34FromMatrix4(kv_matrix34* out, const kv_matrix4* in)
{
    *out = {{Xyz(in->m[0]), Xyz(in->m[1]), Xyz(in->m[2]), Xyz(in->m[3])}};
    return out;
}

void KvMatrix34RotateX(kv_matrix34* out, kv_angle angle)
{
    *out = PlaneRotation(1, 2, angle);
}

// The axes are given as z toward x to keep the cycle of the other two, y toward z and x toward y.
// The order 0, 2 would turn the opposite way.
void KvMatrix34RotateY(kv_matrix34* out, kv_angle angle)
{
    *out = PlaneRotation(2, 0, angle);
}

void KvMatrix34RotateZ(kv_matrix34* out, kv_angle angle)
{
    *out = PlaneRotation(0, 1, angle);
}

// The axis is used as given, so it must have unit length. With the axis (1, 0, 0) the entries
// reduce to those of KvMatrix34RotateX.
void KvMatrix34Rotate(kv_matrix34* out, kv_angle angle, const kv_vector3* axis)
{
    const auto [x, y, z] = axis->v;
    const kv_scalar c = KvFixedCos(angle);
    const kv_scalar t = KV_ONE - c;
    const kv_vector3 turn = Scale(*axis, KvFixedSin(angle));

    // Products round, so their grouping is part of the result.
    const kv_scalar txy = Mul(Mul(t, x), y);
    const kv_scalar txz = Mul(Mul(t, x), z);
    const kv_scalar tyz = Mul(t, Mul(y, z));
    const auto diagonal = [&](kv_scalar component) { return Add(c, Mul(t, Mul(component, component))); };

    *out = {{{diagonal(x), Add(txy, turn[2]), Sub(txz, turn[1])},
             {Sub(txy, turn[2]), diagonal(y), Add(tyz, turn[0])},
             {Add(txz, turn[1]), Sub(tyz, turn[0]), diagonal(z)},
             {0, 0, 0}}};
}

void KvMatrix34RollingBall(kv_matrix34* out, std::int32_t dx, std::int32_t dy, std::int32_t radius)
{
    const kv_scalar drag = KvFixedLength2(IntToScalar(dx), IntToScalar(dy));
    // Without a drag there is no direction for the axis, and the divisions below would be by zero.
    if (drag == 0) {
        *out = identity_matrix34;
        return;
    }

    // The axis (x, y, 0) lies across the drag.
    const kv_scalar x = Neg(Div(IntToScalar(dy), drag));
    const kv_scalar y = Div(IntToScalar(dx), drag);

    // The tangent of the angle is drag / radius.
    const kv_scalar hypotenuse = KvFixedLength2(IntToScalar(radius), drag);
    // Sine and cosine come from the triangle's sides, with no angle needed. A drag of (3, 4) on a
    // radius of 12 has length 5 and hypotenuse 13, so c = 12/13 and s = 5/13. A radius of 0 gives
    // a quarter turn.
    const kv_scalar c = Div(IntToScalar(radius), hypotenuse);
    const kv_scalar s = Div(drag, hypotenuse);
    const kv_scalar t = Sub(KV_ONE, c);

    // As the axis has no z part, the two xy entries are equal and the last diagonal entry is just
    // `c`.
    const kv_scalar xyt = Mul(Mul(x, y), t);
    *out = {{{Add(c, Mul(Mul(x, x), t)), xyt, Neg(Mul(y, s))},
             {xyt, Add(c, Mul(Mul(y, y), t)), Mul(x, s)},
             {Mul(y, s), Neg(Mul(x, s)), c},
             {0, 0, 0}}};
}

kv_matrix34* KvMatrix34Translate(kv_matrix34* out, kv_scalar x, kv_scalar y, kv_scalar z)
{
    return IdentityWithRow(out, 3, {x, y, z});
}

kv_matrix34* KvMatrix34Scale(kv_matrix34* out, kv_scalar sx, kv_scalar sy, kv_scalar sz)
{
    *out = {{{sx, 0, 0}, {0, sy, 0}, {0, 0, sz}, {0, 0, 0}}};
    return out;
}

kv_matrix34* KvMatrix34ShearX(kv_matrix34* out, kv_scalar sy, kv_scalar sz)
{
    // Row 0 adds multiples of x to y and z: with sy = 0.5 and sz = 0, the point (2, 0, 0) goes to
    // (2, 1, 0).
    return IdentityWithRow(out, 0, {KV_ONE, sy, sz});
}

kv_matrix34* KvMatrix34ShearY(kv_matrix34* out, kv_scalar sx, kv_scalar sz)
{
    return IdentityWithRow(out, 1, {sx, KV_ONE, sz});
}

kv_matrix34* KvMatrix34ShearZ(kv_matrix34* out, kv_scalar sx, kv_scalar sy)
{
    return IdentityWithRow(out, 2, {sx, sy, KV_ONE});
}
