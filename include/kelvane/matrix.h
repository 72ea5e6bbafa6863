// Affine (3x4) and homogeneous (4x4) matrices. Each product of two entries is rounded before it is
// summed. An output may be one of the inputs, and a function that returns a pointer returns its first
// argument.
#pragma once

#include <kelvane/types.h>

#include <cstdint>

// Making a 3x4 matrix

/// The transform that changes nothing.
kv_matrix34* KvMatrix34Identity(kv_matrix34* out);

/// Copies all twelve entries.
kv_matrix34* KvMatrix34Copy(kv_matrix34* out, const kv_matrix34* in);

/// The first three columns of `in`.
kv_matrix34* KvMatrix34FromMatrix4(kv_matrix34* out, const kv_matrix4* in);

/// A rotation about a coordinate axis. A positive angle about X turns +Y toward +Z.
void KvMatrix34RotateX(kv_matrix34* out, kv_angle angle);
void KvMatrix34RotateY(kv_matrix34* out, kv_angle angle);
void KvMatrix34RotateZ(kv_matrix34* out, kv_angle angle);

/// A rotation about an axis of unit length.
void KvMatrix34Rotate(kv_matrix34* out, kv_angle angle, const kv_vector3* axis);

/// The rotation of a ball that is dragged by (dx, dy): a drag to the right turns it about +Y. All three
/// are whole numbers in one unit, from -32768 to 32767.
void KvMatrix34RollingBall(kv_matrix34* out, std::int32_t dx, std::int32_t dy, std::int32_t radius);

/// A translation by (x, y, z).
kv_matrix34* KvMatrix34Translate(kv_matrix34* out, kv_scalar x, kv_scalar y, kv_scalar z);

/// A scale along each axis.
kv_matrix34* KvMatrix34Scale(kv_matrix34* out, kv_scalar sx, kv_scalar sy, kv_scalar sz);

/// A shear that adds multiples of the named coordinate to the other two.
kv_matrix34* KvMatrix34ShearX(kv_matrix34* out, kv_scalar sy, kv_scalar sz);
kv_matrix34* KvMatrix34ShearY(kv_matrix34* out, kv_scalar sx, kv_scalar sz);
kv_matrix34* KvMatrix34ShearZ(kv_matrix34* out, kv_scalar sx, kv_scalar sy);

// Combining and inverting 3x4 matrices

/// a * b: `a` first, then `b`.
void KvMatrix34Mul(kv_matrix34* out, const kv_matrix34* a, const kv_matrix34* b);

/// Inverts `in` and returns its determinant. When that is within two raw units of zero, returns 0 and
/// leaves `out` alone.
kv_scalar KvMatrix34Inverse(kv_matrix34* out, const kv_matrix34* in);

/// Inverts a length-preserving matrix: one that only rotates and translates.
void KvMatrix34LPInverse(kv_matrix34* out, const kv_matrix34* in);

/// Makes the linear part orthonormal. The direction of row 2 and the translation are kept.
void KvMatrix34LPNormalise(kv_matrix34* out, const kv_matrix34* in);

/// m = X * m: the new transform X acts on a point before `m` does.
kv_matrix34* KvMatrix34Pre(kv_matrix34* m, const kv_matrix34* a);
kv_matrix34* KvMatrix34PreRotateX(kv_matrix34* m, kv_angle angle);
kv_matrix34* KvMatrix34PreRotateY(kv_matrix34* m, kv_angle angle);
kv_matrix34* KvMatrix34PreRotateZ(kv_matrix34* m, kv_angle angle);
kv_matrix34* KvMatrix34PreRotate(kv_matrix34* m, kv_angle angle, const kv_vector3* axis);
kv_matrix34* KvMatrix34PreTranslate(kv_matrix34* m, kv_scalar x, kv_scalar y, kv_scalar z);
kv_matrix34* KvMatrix34PreScale(kv_matrix34* m, kv_scalar sx, kv_scalar sy, kv_scalar sz);
kv_matrix34* KvMatrix34PreShearX(kv_matrix34* m, kv_scalar sy, kv_scalar sz);
kv_matrix34* KvMatrix34PreShearY(kv_matrix34* m, kv_scalar sx, kv_scalar sz);
kv_matrix34* KvMatrix34PreShearZ(kv_matrix34* m, kv_scalar sx, kv_scalar sy);

/// m = m * X: the new transform X acts on a point after `m` does.
kv_matrix34* KvMatrix34Post(kv_matrix34* m, const kv_matrix34* a);
kv_matrix34* KvMatrix34PostRotateX(kv_matrix34* m, kv_angle angle);
kv_matrix34* KvMatrix34PostRotateY(kv_matrix34* m, kv_angle angle);
kv_matrix34* KvMatrix34PostRotateZ(kv_matrix34* m, kv_angle angle);
kv_matrix34* KvMatrix34PostRotate(kv_matrix34* m, kv_angle angle, const kv_vector3* axis);
kv_matrix34* KvMatrix34PostTranslate(kv_matrix34* m, kv_scalar x, kv_scalar y, kv_scalar z);
kv_matrix34* KvMatrix34PostScale(kv_matrix34* m, kv_scalar sx, kv_scalar sy, kv_scalar sz);
kv_matrix34* KvMatrix34PostShearX(kv_matrix34* m, kv_scalar sy, kv_scalar sz);
kv_matrix34* KvMatrix34PostShearY(kv_matrix34* m, kv_scalar sx, kv_scalar sz);
kv_matrix34* KvMatrix34PostShearZ(kv_matrix34* m, kv_scalar sx, kv_scalar sy);

// Applying a 3x4 matrix

/// p * m, with the translation.
void KvMatrix34ApplyPoint(kv_vector3* out, const kv_vector3* p, const kv_matrix34* m);

/// v * m, without the translation.
void KvMatrix34ApplyVector(kv_vector3* out, const kv_vector3* v, const kv_matrix34* m);

/// v * m, with the translation weighted by the fourth component.
void KvMatrix34ApplyVector4(kv_vector3* out, const kv_vector4* v, const kv_matrix34* m);

/// Applies the transpose of the linear part. The translation is not used, even for a point.
void KvMatrix34TransApplyPoint(kv_vector3* out, const kv_vector3* p, const kv_matrix34* m);
void KvMatrix34TransApplyVector(kv_vector3* out, const kv_vector3* v, const kv_matrix34* m);
void KvMatrix34TransApplyFractionVector(kv_vector3* out, const kv_normal3* n, const kv_matrix34* m);

/// Applies the whole transpose, which carries a plane equation back across the transform.
void KvMatrix34TransApplyVector4(kv_vector4* out, const kv_vector4* v, const kv_matrix34* m);

// Making a 4x4 matrix

/// The transform that changes nothing.
kv_matrix4* KvMatrix4Identity(kv_matrix4* out);

/// Copies all sixteen entries.
kv_matrix4* KvMatrix4Copy(kv_matrix4* out, const kv_matrix4* in);

/// `in` with the last column (0, 0, 0, 1.0).
kv_matrix4* KvMatrix4FromMatrix34(kv_matrix4* out, const kv_matrix34* in);

/// A scale along each axis.
kv_matrix4* KvMatrix4Scale(kv_matrix4* out, kv_scalar sx, kv_scalar sy, kv_scalar sz);

/// The projection of a camera that looks down -Z. The field of view is vertical and the aspect is width
/// over height. `near_z` and `far_z` are negative, and come out as depths of 1.0 and -1.0. Entries that
/// the arguments make infinite saturate.
void KvMatrix4Perspective(kv_matrix4* out, kv_angle field_of_view, kv_scalar aspect, kv_scalar near_z,
                          kv_scalar far_z);

// Combining and inverting 4x4 matrices

/// a * b: `a` first, then `b`.
void KvMatrix4Mul(kv_matrix4* out, const kv_matrix4* a, const kv_matrix4* b);

/// m = a * m.
kv_matrix4* KvMatrix4PreMatrix34(kv_matrix4* m, const kv_matrix34* a);

/// The determinant of the rows (a, b, c), (d, e, f) and (g, h, i).
kv_scalar KvDeterminant3x3(kv_scalar a, kv_scalar b, kv_scalar c, kv_scalar d, kv_scalar e, kv_scalar f,
                           kv_scalar g, kv_scalar h, kv_scalar i);

/// The determinant, expanded along row 0.
kv_scalar KvMatrix4Determinant(const kv_matrix4* m);

/// The transposed matrix of cofactors.
void KvMatrix4Adjoint(kv_matrix4* out, const kv_matrix4* in);

/// Inverts `in` and returns its determinant. When that is within one raw unit of zero, returns 0 and
/// leaves the adjoint in `out`.
kv_scalar KvMatrix4Inverse(kv_matrix4* out, const kv_matrix4* in);

// Applying a 4x4 matrix

/// v * m. A point has the fourth component 1.0, a vector 0.
void KvMatrix4ApplyVector4(kv_vector4* out, const kv_vector4* v, const kv_matrix4* m);
void KvMatrix4ApplyPoint(kv_vector4* out, const kv_vector3* p, const kv_matrix4* m);
void KvMatrix4ApplyVector(kv_vector4* out, const kv_vector3* v, const kv_matrix4* m);

/// The same with the transpose of `m`.
void KvMatrix4TransApplyVector4(kv_vector4* out, const kv_vector4* v, const kv_matrix4* m);
void KvMatrix4TransApplyPoint(kv_vector4* out, const kv_vector3* p, const kv_matrix4* m);
void KvMatrix4TransApplyVector(kv_vector4* out, const kv_vector3* v, const kv_matrix4* m);
