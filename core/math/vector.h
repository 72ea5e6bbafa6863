// Vectors and their products with matrices, as values and inline, for the library's inner loops. Each
// product of two components is rounded before it is summed.
#pragma once

#include "core/math/arithmetic.h"

#include <kelvane/fixed.h>
#include <kelvane/types.h>

#include <cstddef>

namespace kv {

template <std::size_t N>
using Vector = kv_vector<kv_scalar, N>;

inline constexpr kv_matrix34 identity_matrix34{{{KV_ONE, 0, 0}, {0, KV_ONE, 0}, {0, 0, KV_ONE}, {0, 0, 0}}};

/// The vector whose component `i` is `component(i)`.
template <std::size_t N>
constexpr Vector<N> MakeVector(auto component)
{
    // Not a loop: compilers vectorise that, and emulating wide products in vectors doubles the time.
    static_assert(N >= 2 && N <= 4);
    if constexpr (N == 2)
        return {component(0), component(1)};
    else if constexpr (N == 3)
        return {component(0), component(1), component(2)};
    else
        return {component(0), component(1), component(2), component(3)};
}

/// The first three components.
constexpr kv_vector3 Xyz(const kv_vector4& v)
{
    return {v[0], v[1], v[2]};
}

/// `v` with a fourth component.
constexpr kv_vector4 Extend(const kv_vector3& v, kv_scalar w)
{
    return {v[0], v[1], v[2], w};
}

template <std::size_t N>
constexpr Vector<N> Add(const Vector<N>& a, const Vector<N>& b)
{
    return MakeVector<N>([&](std::size_t i) { return Add(a[i], b[i]); });
}

template <std::size_t N>
constexpr Vector<N> Sub(const Vector<N>& a, const Vector<N>& b)
{
    return MakeVector<N>([&](std::size_t i) { return Sub(a[i], b[i]); });
}

template <std::size_t N>
constexpr Vector<N> Neg(const Vector<N>& v)
{
    return MakeVector<N>([&](std::size_t i) { return Neg(v[i]); });
}

template <std::size_t N>
constexpr Vector<N> Scale(const Vector<N>& v, kv_scalar factor)
{
    return MakeVector<N>([&](std::size_t i) { return Mul(v[i], factor); });
}

template <std::size_t N>
constexpr kv_scalar Dot(const Vector<N>& a, const Vector<N>& b)
{
    kv_scalar sum = 0;
    for (std::size_t i = 0; i < N; ++i)
        sum = Add(sum, Mul(a[i], b[i]));
    return sum;
}

constexpr kv_scalar Dot(const kv_normal3& n, const kv_vector3& v)
{
    return Add(MulFraction(n[0], v[0]), MulFraction(n[1], v[1]), MulFraction(n[2], v[2]));
}

/// a * b - c * d.
constexpr kv_scalar MulSub(kv_scalar a, kv_scalar b, kv_scalar c, kv_scalar d)
{
    return Sub(Mul(a, b), Mul(c, d));
}

constexpr kv_vector3 Cross(const kv_vector3& a, const kv_vector3& b)
{
    return {MulSub(a[1], b[2], a[2], b[1]), MulSub(a[2], b[0], a[0], b[2]), MulSub(a[0], b[1], a[1], b[0])};
}

inline kv_scalar Length(const kv_vector3& v)
{
    return KvFixedLength3(v[0], v[1], v[2]);
}

/// Whether 1.0 / `value` fits a scalar, whatever its sign.
constexpr bool HasReciprocal(kv_scalar value)
{
    return Magnitude(value) > 2;
}

/// `v` scaled to unit length, or `fallback` when it is two raw units long or less.
inline kv_vector3 Normalise(const kv_vector3& v, const kv_vector3& fallback = {KV_ONE, 0, 0})
{
    const kv_scalar length = Length(v);
    return HasReciprocal(length) ? Scale(v, Reciprocal(length)) : fallback;
}

/// The rotation whose Z axis is the unit vector `z` and whose Y axis leans toward `up`, then `translation`.
inline kv_matrix34 OrthonormalFrame(const kv_vector3& z, const kv_vector3& up, const kv_vector3& translation)
{
    const kv_vector3 x = Normalise(Cross(up, z));
    return {{x, Cross(z, x), z, translation}};
}

/// v * m for a 3x4 or 4x4 matrix, without the translation.
template <std::size_t Columns>
constexpr Vector<Columns> ApplyVector(const kv_vector3& v, const kv_matrix<4, Columns>& m)
{
    return MakeVector<Columns>(
        [&](std::size_t c) { return Add(Mul(v[0], m[0][c]), Mul(v[1], m[1][c]), Mul(v[2], m[2][c])); });
}

/// p * m, with the translation.
template <std::size_t Columns>
constexpr Vector<Columns> ApplyPoint(const kv_vector3& p, const kv_matrix<4, Columns>& m)
{
    return Add(ApplyVector(p, m), m[3]);
}

/// v * m, with the translation weighted by the fourth component.
template <std::size_t Columns>
constexpr Vector<Columns> ApplyVector4(const kv_vector4& v, const kv_matrix<4, Columns>& m)
{
    return Add(ApplyVector(Xyz(v), m), Scale(m[3], v[3]));
}

/// A vector or a unit normal times the transpose of the linear part of `m`.
template <typename Component>
constexpr kv_vector3 TransApplyVector(const kv_vector<Component, 3>& v, const kv_matrix34& m)
{
    return {Dot(v, m[0]), Dot(v, m[1]), Dot(v, m[2])};
}

/// a * b, where `b` is a 3x4 or a 4x4 matrix.
template <std::size_t Columns>
constexpr kv_matrix<4, Columns> Product(const kv_matrix34& a, const kv_matrix<4, Columns>& b)
{
    return {{ApplyVector(a[0], b), ApplyVector(a[1], b), ApplyVector(a[2], b), ApplyPoint(a[3], b)}};
}

} // namespace kv
