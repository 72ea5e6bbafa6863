// The record that places an actor in its parent's space, in one of seven forms.
#pragma once

#include <kelvane/rotation.h>
#include <kelvane/types.h>

#include <cstdint>

/// The forms of a transform, from the most general to the least.
enum : std::uint16_t {
    KV_TRANSFORM_MATRIX34 = 0,    ///< `t.mat`.
    KV_TRANSFORM_MATRIX34_LP = 1, ///< `t.mat`, length-preserving: it only rotates and translates.
    KV_TRANSFORM_QUAT = 2,        ///< `t.quat`.
    KV_TRANSFORM_EULER = 3,       ///< `t.euler`.
    KV_TRANSFORM_LOOK_UP = 4,     ///< `t.look_up`.
    KV_TRANSFORM_TRANSLATION = 5, ///< `t.translate`.
    KV_TRANSFORM_IDENTITY = 6,    ///< No data.
};

/// A rotation, then a translation.
struct kv_quat_transform {
    kv_quat q;
    kv_scalar padding[5];
    kv_vector3 t;
};

/// A rotation, then a translation.
struct kv_euler_transform {
    kv_euler e;
    kv_scalar padding[7];
    kv_vector3 t;
};

/// Turns -Z to `look` and +Y as near to `up` as it can, then translates. Neither need be of unit length.
struct kv_look_up_transform {
    kv_vector3 look;
    kv_vector3 up;
    kv_scalar padding[3];
    kv_vector3 t;
};

/// A translation alone.
struct kv_translation_transform {
    kv_scalar padding[9];
    kv_vector3 t;
};

/// Each form is padded so that its translation lies over row 3 of `mat`, and so survives a change of `type`.
struct kv_transform {
    std::uint16_t type; ///< A `KV_TRANSFORM_*` value: which member of `t` holds the data.
    union {
        kv_matrix34 mat;
        kv_quat_transform quat;
        kv_euler_transform euler;
        kv_look_up_transform look_up;
        kv_translation_transform translate;
    } t;
};

/// The matrix of a transform. One of an unknown type leaves `out` alone.
void KvTransformToMatrix34(kv_matrix34* out, const kv_transform* transform);

/// Sets a transform to as much of `m` as its type can hold. The type, an Euler order and a non-zero `up`
/// are kept.
void KvMatrix34ToTransform(kv_transform* transform, const kv_matrix34* m);

/// Converts `source` to the type of `destination`. Nothing changes if the two differ and either is unknown.
void KvTransformToTransform(kv_transform* destination, const kv_transform* source);

/// m = transform * m. A transform of an unknown type changes nothing.
void KvMatrix34PreTransform(kv_matrix34* m, const kv_transform* transform);
void KvMatrix4PreTransform(kv_matrix4* m, const kv_transform* transform);

/// m = m * transform. A transform of an unknown type changes nothing.
void KvMatrix34PostTransform(kv_matrix34* m, const kv_transform* transform);
