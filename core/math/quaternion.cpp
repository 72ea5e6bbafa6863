// Quaternions: their algebra, and conversion to and from matrices.
#include "core/math/vector.h"

#include <kelvane/fixed.h>
#include <kelvane/matrix.h>
#include <kelvane/rotation.h>

using namespace kv;

namespace {

/// A quaternion turns by half the angle of its rotation, so a spin adds (just under) half a turn.
constexpr std::int32_t angle_per_spin = 32766;

kv_vector4 Components(const kv_quat& q)
{
    return {q.x, q.y, q.z, q.w};
}

kv_quat* Store(kv_quat* out, const kv_vector4& components)
{
    *out = {components[0], components[1], components[2], components[3]};
    return out;
}

/// The weights of two unit quaternions, whose dot product is `cosine`, at `t` along the arc between them.
kv_vector2 ArcWeights(kv_scalar cosine, kv_scalar t, std::int16_t spins)
{
    // So short an arc has no sine to divide by, and is as good as straight.
    if (cosine >= KV_ONE - 1)
        return {Sub(KV_ONE, t), t};

    const kv_angle arc = KvFixedArcCos(cosine);
    const std::int32_t travelled = Mul(t, arc + spins * angle_per_spin);
    const auto weight = [&](std::int32_t angle) {
        return Div(KvFixedSin(static_cast<kv_angle>(angle)), KvFixedSin(arc));
    };
    return {weight(Sub(arc, travelled)), weight(travelled)};
}

/// The component that is found first, and the factor that gives the others from the matrix.
struct Pivot {
    kv_scalar component;
    kv_scalar scale;
};

/// `diagonal_sum` is 4 * component^2 - 1.0.
Pivot MakePivot(kv_scalar diagonal_sum)
{
    const kv_scalar root = KvFixedSqrtFloat(Add(diagonal_sum, KV_ONE));
    return {root / 2, Div(KvScalar(0.5), root)};
}

/// The first of the largest entries on the diagonal.
std::size_t LargestDiagonal(const kv_matrix34& m)
{
    const std::size_t i = m[1][1] > m[0][0] ? 1 : 0;
    return m[2][2] > m[i][i] ? 2 : i;
}

/// Works from a large component, as dividing by a small one would magnify the rounding.
kv_vector4 RotationComponents(const kv_matrix34& m)
{
    const kv_vector3 skew{Sub(m[1][2], m[2][1]), Sub(m[2][0], m[0][2]), Sub(m[0][1], m[1][0])};
    const kv_scalar trace = Add(m[0][0], m[1][1], m[2][2]);
    if (trace >= 0) {
        const Pivot w = MakePivot(trace);
        return Extend(Scale(skew, w.scale), w.component);
    }

    const std::size_t i = LargestDiagonal(m);
    const std::size_t j = (i + 1) % 3;
    const std::size_t k = (i + 2) % 3;
    const Pivot pivot = MakePivot(Sub(m[i][i], Add(m[j][j], m[k][k])));
    kv_vector3 axis{};
    axis[i] = pivot.component;
    axis[j] = Mul(Add(m[i][j], m[j][i]), pivot.scale);
    axis[k] = Mul(Add(m[i][k], m[k][i]), pivot.scale);
    return Extend(axis, Mul(skew[i], pivot.scale));
}

} // namespace

kv_quat* KvQuatMul(kv_quat* out, const kv_quat* a, const kv_quat* b)
{
    // Eight products in place of sixteen.
    const kv_scalar p1 = Mul(Sub(a->z, a->y), Sub(b->y, b->z));
    const kv_scalar p2 = Mul(Add(a->x, a->w), Add(b->x, b->w));
    const kv_scalar p3 = Mul(Sub(a->w, a->x), Add(b->y, b->z));
    const kv_scalar p4 = Mul(Add(a->y, a->z), Sub(b->w, b->x));
    const kv_scalar p5 = Mul(Sub(a->z, a->x), Sub(b->x, b->y));
    const kv_scalar p6 = Mul(Add(a->x, a->z), Add(b->x, b->y));
    const kv_scalar p7 = Mul(Add(a->w, a->y), Sub(b->w, b->z));
    const kv_scalar p8 = Mul(Sub(a->w, a->y), Add(b->w, b->z));
    const kv_scalar half = Add(p5, p6, p7, p8) / 2;

    *out = {.x = Sub(Add(p2, half), Add(p6, p7, p8)),
            .y = Sub(Add(p3, half), p8),
            .z = Sub(Add(p4, half), p7),
            .w = Sub(Add(p1, half), p6)};
    return out;
}

kv_quat* KvQuatNormalise(kv_quat* out, const kv_quat* q)
{
    return Store(out, Scale(Components(*q), Reciprocal(KvFixedLength4(q->x, q->y, q->z, q->w))));
}

kv_quat* KvQuatConjugate(kv_quat* out, const kv_quat* q)
{
    *out = {Neg(q->x), Neg(q->y), Neg(q->z), q->w};
    return out;
}

kv_quat* KvQuatSlerp(kv_quat* out, const kv_quat* a, const kv_quat* b, kv_scalar t, std::int16_t spins)
{
    const kv_vector4 from = Components(*a);
    kv_vector4 to = Components(*b);
    kv_scalar cosine = Dot(from, to);

    // A quaternion and its negation are the same rotation: go to the nearer.
    if (cosine < 0) {
        cosine = Neg(cosine);
        to = Neg(to);
    }

    const kv_vector2 weights = ArcWeights(cosine, t, spins);
    return Store(out, Add(Scale(from, weights[0]), Scale(to, weights[1])));
}

kv_matrix34* KvQuatToMatrix34(kv_matrix34* out, const kv_quat* q)
{
    const auto twice = [](kv_scalar a, kv_scalar b) { return Mul(a, Times(2, b)); };
    const auto [x, y, z, w] = *q;
    const kv_scalar xx = twice(x, x), yy = twice(y, y), zz = twice(z, z);
    const kv_scalar xy = twice(x, y), xz = twice(x, z), yz = twice(y, z);
    const kv_scalar wx = twice(w, x), wy = twice(w, y), wz = twice(w, z);

    *out = {{{Sub(KV_ONE, Add(yy, zz)), Add(xy, wz), Sub(xz, wy)},
             {Sub(xy, wz), Sub(KV_ONE, Add(xx, zz)), Add(yz, wx)},
             {Add(xz, wy), Sub(yz, wx), Sub(KV_ONE, Add(xx, yy))},
             {0, 0, 0}}};
    return out;
}

kv_matrix4* KvQuatToMatrix4(kv_matrix4* out, const kv_quat* q)
{
    kv_matrix34 rotation;
    return KvMatrix4FromMatrix34(out, KvQuatToMatrix34(&rotation, q));
}

kv_quat* KvMatrix34ToQuat(kv_quat* out, const kv_matrix34* m)
{
    return Store(out, RotationComponents(*m));
}

kv_quat* KvMatrix4ToQuat(kv_quat* out, const kv_matrix4* m)
{
    kv_matrix34 rotation;
    return KvMatrix34ToQuat(out, KvMatrix34FromMatrix4(&rotation, m));
}
