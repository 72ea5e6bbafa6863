// Euler angles to and from matrices and quaternions. Each of the 24 orders is XYZ or XYX about static
// axes, once the axes are renamed i, j, k and the angles negated or exchanged.
#include "core/math/vector.h"

#include <kelvane/fixed.h>
#include <kelvane/matrix.h>
#include <kelvane/rotation.h>

#include <utility>

using namespace kv;

namespace {

/// When the two entries that give an outer angle are this short together (raw units, about a degree from
/// gimbal lock), they are mostly rounding.
constexpr kv_scalar gimbal_lock_length = 1024;

/// The fields of a `KV_EULER_*` value.
enum : std::uint8_t {
    first_axis_mask = 0x03,
    odd_bit = 0x04,
    repeated_bit = 0x08,
    rotating_bit = 0x10,
};

struct Order {
    std::size_t i, j, k;
    bool odd;      ///< i, j, k are left-handed.
    bool repeated; ///< The last turn is about i again, not about k.
    bool rotating; ///< The axes turn with the body, which is the static order backwards.
};

Order Decode(std::uint8_t order)
{
    if (order > KV_EULER_ZYZ_R || (order & first_axis_mask) > 2)
        order = KV_EULER_XYZ_S;

    const bool odd = order & odd_bit;
    const std::size_t i = order & first_axis_mask;
    const std::size_t j = (i + (odd ? 2 : 1)) % 3;
    return {i, j, 3 - i - j, odd, (order & repeated_bit) != 0, (order & rotating_bit) != 0};
}

/// Three turns about static axes, in binary-angle units.
struct Turns {
    std::int32_t first, second, third;
};

Turns StaticTurns(const kv_euler& e, const Order& order)
{
    return order.rotating ? Turns{e.c, e.b, e.a} : Turns{e.a, e.b, e.c};
}

Turns Negated(const Turns& turns)
{
    return {-turns.first, -turns.second, -turns.third};
}

/// The sines and cosines of three turns, and the products of those of the first and the third: `cs` is
/// c1 * s3. None exceeds 1.0, so the sums made of them cannot overflow.
struct Ratios {
    kv_scalar s1, c1, s2, c2, s3, c3;
    kv_scalar cc = Mul(c1, c3), cs = Mul(c1, s3), sc = Mul(s1, c3), ss = Mul(s1, s3);
};

Ratios RatiosOf(const Turns& turns)
{
    const auto first = static_cast<kv_angle>(turns.first);
    const auto second = static_cast<kv_angle>(turns.second);
    const auto third = static_cast<kv_angle>(turns.third);
    return {KvFixedSin(first),  KvFixedCos(first), KvFixedSin(second),
            KvFixedCos(second), KvFixedSin(third), KvFixedCos(third)};
}

/// A rotation whose rows and columns are in the order i, j, k.
using Rotation = kv_matrix<3, 3>;

Rotation RotationIjk(const Ratios& r)
{
    return {{{Mul(r.c2, r.c3), Mul(r.s3, r.c2), -r.s2},
             {Mul(r.s2, r.sc) - r.cs, Mul(r.s2, r.ss) + r.cc, Mul(r.s1, r.c2)},
             {Mul(r.s2, r.cc) + r.ss, Mul(r.s2, r.cs) - r.sc, Mul(r.c1, r.c2)}}};
}

Rotation RotationIji(const Ratios& r)
{
    return {{{r.c2, Mul(r.s3, r.s2), -Mul(r.c3, r.s2)},
             {Mul(r.s2, r.s1), r.cc - Mul(r.c2, r.ss), Mul(r.c2, r.sc) + r.cs},
             {Mul(r.c1, r.s2), -Mul(r.c2, r.cs) - r.sc, Mul(r.c2, r.cc) - r.ss}}};
}

/// The components i, j, k and w, from the ratios of the half angles.
kv_vector4 QuaternionIjk(const Ratios& r)
{
    return {Mul(r.c2, r.sc) - Mul(r.s2, r.cs), Mul(r.s2, r.cc) + Mul(r.c2, r.ss),
            Mul(r.c2, r.cs) - Mul(r.s2, r.sc), Mul(r.c2, r.cc) + Mul(r.s2, r.ss)};
}

kv_vector4 QuaternionIji(const Ratios& r)
{
    return {Mul(r.c2, r.cs + r.sc), Mul(r.s2, r.ss + r.cc), Mul(r.s2, r.cs - r.sc), Mul(r.c2, r.cc - r.ss)};
}

/// At gimbal lock the first and third turns are about the same line, so the first does for both.
Turns LockedTurns(const kv_matrix34& m, const Order& order, kv_angle second)
{
    return {KvFixedArcTan2(Neg(m[order.k][order.j]), m[order.j][order.j]), second, 0};
}

Turns TurnsIjk(const kv_matrix34& m, const Order& order)
{
    const std::size_t i = order.i, j = order.j, k = order.k;
    const kv_scalar sine = Neg(m[i][k]);
    const kv_scalar cosine = KvFixedLength2(m[i][i], m[i][j]);
    if (cosine <= gimbal_lock_length)
        return LockedTurns(m, order, KvFixedArcTan2(sine, 0));
    return {KvFixedArcTan2(m[j][k], m[k][k]), KvFixedArcTan2(sine, cosine), KvFixedArcTan2(m[i][j], m[i][i])};
}

Turns TurnsIji(const kv_matrix34& m, const Order& order)
{
    const std::size_t i = order.i, j = order.j, k = order.k;
    const kv_scalar sine = KvFixedLength2(m[j][i], m[k][i]);
    const kv_scalar cosine = m[i][i];
    if (sine <= gimbal_lock_length)
        return LockedTurns(m, order, KvFixedArcTan2(0, cosine));
    return {KvFixedArcTan2(m[j][i], m[k][i]), KvFixedArcTan2(sine, cosine),
            KvFixedArcTan2(m[i][j], Neg(m[i][k]))};
}

/// Puts components that are in the order i, j, k into the order x, y, z.
kv_vector3 ToXyz(const kv_vector3& v, const Order& order)
{
    kv_vector3 result{};
    result[order.i] = v[0];
    result[order.j] = v[1];
    result[order.k] = v[2];
    return result;
}

} // namespace

kv_matrix34* KvEulerToMatrix34(kv_matrix34* out, const kv_euler* e)
{
    const Order order = Decode(e->order);
    const Turns turns = StaticTurns(*e, order);
    const Ratios ratios = RatiosOf(order.odd ? Negated(turns) : turns);
    const Rotation rotation = order.repeated ? RotationIji(ratios) : RotationIjk(ratios);

    out->m[order.i] = ToXyz(rotation[0], order);
    out->m[order.j] = ToXyz(rotation[1], order);
    out->m[order.k] = ToXyz(rotation[2], order);
    out->m[3] = {};
    return out;
}

kv_matrix4* KvEulerToMatrix4(kv_matrix4* out, const kv_euler* e)
{
    kv_matrix34 rotation;
    return KvMatrix4FromMatrix34(out, KvEulerToMatrix34(&rotation, e));
}

kv_quat* KvEulerToQuat(kv_quat* out, const kv_euler* e)
{
    const Order order = Decode(e->order);
    const Turns turns = StaticTurns(*e, order);
    const std::int32_t handedness = order.odd ? -1 : 1;
    const Ratios ratios = RatiosOf({turns.first / 2, handedness * (turns.second / 2), turns.third / 2});
    const kv_vector4 q = order.repeated ? QuaternionIji(ratios) : QuaternionIjk(ratios);

    const kv_vector3 axis = ToXyz({q[0], handedness * q[1], q[2]}, order);
    *out = {axis[0], axis[1], axis[2], q[3]};
    return out;
}

kv_euler* KvMatrix34ToEuler(kv_euler* e, const kv_matrix34* m)
{
    const Order order = Decode(e->order);
    Turns turns = order.repeated ? TurnsIji(*m, order) : TurnsIjk(*m, order);
    if (order.odd)
        turns = Negated(turns);
    if (order.rotating)
        std::swap(turns.first, turns.third);

    e->a = static_cast<kv_angle>(turns.first);
    e->b = static_cast<kv_angle>(turns.second);
    e->c = static_cast<kv_angle>(turns.third);
    return e;
}

kv_euler* KvMatrix4ToEuler(kv_euler* e, const kv_matrix4* m)
{
    kv_matrix34 rotation;
    return KvMatrix34ToEuler(e, KvMatrix34FromMatrix4(&rotation, m));
}

kv_euler* KvQuatToEuler(kv_euler* e, const kv_quat* q)
{
    kv_matrix34 rotation;
    return KvMatrix34ToEuler(e, KvQuatToMatrix34(&rotation, q));
}
