// The numbers, vectors and matrices that the whole library computes with.
#pragma once

#include <cstddef>
#include <cstdint>

/// 16.16 fixed point: the value is raw / 65536. Products round toward minus infinity and wrap.
using kv_scalar = std::int32_t;

/// A `kv_scalar` that datafiles store raw, not as a real number.
using kv_fixed = std::int32_t;

/// 1.15 fixed point, from -1.0 to just under 1.0: a component of a unit normal.
using kv_fraction = std::int16_t;

/// 0.16 fixed point, from 0 to just under 1.0: a reflectance.
using kv_ufraction = std::uint16_t;

/// A binary angle: 65536 units to the turn.
using kv_angle = std::uint16_t;

/// 0x00RRGGBB.
using kv_colour = std::uint32_t;

/// 1.0 as a scalar.
inline constexpr kv_scalar KV_ONE = 0x10000;

/// A constant as a scalar, truncated toward zero: `KvScalar(0.5)`. Out of range, it does not compile.
consteval kv_scalar KvScalar(double value)
{
    return static_cast<kv_scalar>(value * KV_ONE);
}

/// `N` components, indexed as `vector[i]` or `vector.v[i]`.
template <typename Component, std::size_t N>
struct kv_vector {
    Component v[N];

    constexpr Component& operator[](std::size_t i) { return v[i]; }
    constexpr const Component& operator[](std::size_t i) const { return v[i]; }
    friend constexpr bool operator==(const kv_vector&, const kv_vector&) = default;
};

using kv_vector2 = kv_vector<kv_scalar, 2>;   ///< Texture coordinates u, v.
using kv_vector3 = kv_vector<kv_scalar, 3>;   ///< A position or a direction.
using kv_vector4 = kv_vector<kv_scalar, 4>;   ///< A homogeneous point or a plane equation.
using kv_normal3 = kv_vector<kv_fraction, 3>; ///< A unit normal.

/// Entries are `matrix[row][column]` or `matrix.m[row][column]`. Points are rows that multiply a matrix
/// from the left, so A * B is A first, then B.
template <std::size_t Rows, std::size_t Columns>
struct kv_matrix {
    kv_vector<kv_scalar, Columns> m[Rows];

    constexpr kv_vector<kv_scalar, Columns>& operator[](std::size_t row) { return m[row]; }
    constexpr const kv_vector<kv_scalar, Columns>& operator[](std::size_t row) const { return m[row]; }
    friend constexpr bool operator==(const kv_matrix&, const kv_matrix&) = default;
};

using kv_matrix23 = kv_matrix<3, 2>; ///< For texture coordinates: two linear rows, then the translation.
using kv_matrix34 = kv_matrix<4, 3>; ///< An affine transform: three linear rows, then the translation.
using kv_matrix4 = kv_matrix<4, 4>;  ///< A homogeneous transform, for projection.

/// An axis-aligned box. It is empty when a component of `min` exceeds that of `max`.
struct kv_bounds3 {
    kv_vector3 min;
    kv_vector3 max;

    friend constexpr bool operator==(const kv_bounds3&, const kv_bounds3&) = default;
};

/// Called for each item of an enumeration, which stops at the first non-zero result and returns it.
using kv_enum_fn = std::int32_t (*)(void* item, void* argument);
