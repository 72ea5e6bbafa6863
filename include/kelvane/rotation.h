// Rotations as quaternions and as Euler angles. An output may be one of the inputs, and every function
// returns its first argument.
#pragma once

#include <kelvane/types.h>

#include <cstdint>

/// The rotation by an angle t about the unit axis u is (u * sin(t / 2), cos(t / 2)).
struct kv_quat {
    kv_scalar x;
    kv_scalar y;
    kv_scalar z;
    kv_scalar w;

    friend constexpr bool operator==(const kv_quat&, const kv_quat&) = default;
};

/// The axes that three Euler angles turn about, in order. They are static (`_S`) or rotate with the
/// body (`_R`).
enum : std::uint8_t {
    KV_EULER_XYZ_S = 0,
    KV_EULER_YZX_S = 1,
    KV_EULER_ZXY_S = 2,
    KV_EULER_XZY_S = 4,
    KV_EULER_YXZ_S = 5,
    KV_EULER_ZYX_S = 6,
    KV_EULER_XYX_S = 8,
    KV_EULER_YZY_S = 9,
    KV_EULER_ZXZ_S = 10,
    KV_EULER_XZX_S = 12,
    KV_EULER_YXY_S = 13,
    KV_EULER_ZYZ_S = 14,
    KV_EULER_ZYX_R = 16,
    KV_EULER_XZY_R = 17,
    KV_EULER_YXZ_R = 18,
    KV_EULER_YZX_R = 20,
    KV_EULER_ZXY_R = 21,
    KV_EULER_XYZ_R = 22,
    KV_EULER_XYX_R = 24,
    KV_EULER_YZY_R = 25,
    KV_EULER_ZXZ_R = 26,
    KV_EULER_XZX_R = 28,
    KV_EULER_YXY_R = 29,
    KV_EULER_ZYZ_R = 30,
};

/// Three turns, one after another.
struct kv_euler {
    kv_angle a;
    kv_angle b;
    kv_angle c;
    std::uint8_t order; ///< A `KV_EULER_*` value. Any other is taken as `KV_EULER_XYZ_S`.

    friend constexpr bool operator==(const kv_euler&, const kv_euler&) = default;
};

/// The Hamilton product a * b: as rotations, `b` first, then `a`.
kv_quat* KvQuatMul(kv_quat* out, const kv_quat* a, const kv_quat* b);

/// Scales `q` to unit length. The zero quaternion stays zero.
kv_quat* KvQuatNormalise(kv_quat* out, const kv_quat* q);

/// The opposite rotation.
kv_quat* KvQuatConjugate(kv_quat* out, const kv_quat* q);

/// Turns from `a` (t = 0) to `b` (t = 1.0) along the shorter arc, with `spins` whole turns added. Both
/// are of unit length.
kv_quat* KvQuatSlerp(kv_quat* out, const kv_quat* a, const kv_quat* b, kv_scalar t, std::int16_t spins);

/// The matrix of a unit quaternion, with no translation.
kv_matrix34* KvQuatToMatrix34(kv_matrix34* out, const kv_quat* q);
kv_matrix4* KvQuatToMatrix4(kv_matrix4* out, const kv_quat* q);

/// The quaternion of a matrix whose linear part is a rotation.
kv_quat* KvMatrix34ToQuat(kv_quat* out, const kv_matrix34* m);
kv_quat* KvMatrix4ToQuat(kv_quat* out, const kv_matrix4* m);

/// The matrix of three angles, with no translation.
kv_matrix34* KvEulerToMatrix34(kv_matrix34* out, const kv_euler* e);
kv_matrix4* KvEulerToMatrix4(kv_matrix4* out, const kv_euler* e);

/// The quaternion of three angles.
kv_quat* KvEulerToQuat(kv_quat* out, const kv_euler* e);

/// The angles of a rotation, for the order that `e` already holds. Within about a degree of gimbal lock,
/// one of the two outer angles carries both turns and the other is 0.
kv_euler* KvMatrix34ToEuler(kv_euler* e, const kv_matrix34* m);
kv_euler* KvMatrix4ToEuler(kv_euler* e, const kv_matrix4* m);
kv_euler* KvQuatToEuler(kv_euler* e, const kv_quat* q);
