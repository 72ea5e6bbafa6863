// Seeded inputs, and comparison within a number of raw units, for the tests of the maths.
#pragma once

#include <kelvane/matrix.h>
#include <kelvane/rotation.h>

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <random>

inline constexpr kv_scalar most_negative = std::numeric_limits<kv_scalar>::min();
inline constexpr kv_scalar most_positive = std::numeric_limits<kv_scalar>::max();
inline constexpr double radians_per_unit = std::numbers::pi / 0x8000;

inline constexpr kv_matrix34 identity{{{KV_ONE, 0, 0}, {0, KV_ONE, 0}, {0, 0, KV_ONE}, {0, 0, 0}}};

/// Skewed, scaled and moved, with entries whose products all round.
inline constexpr kv_matrix34 skewed{
    {{70001, -12345, 23457}, {-34567, 81233, 4567}, {15679, -26789, 59871}, {100003, -200005, 300007}}};

/// Whether each scalar of a vector, quaternion or matrix is within `tolerance` of its counterpart.
template <typename Scalars>
testing::AssertionResult Near(const Scalars& actual, const Scalars& expected, kv_scalar tolerance)
{
    using Entries = std::array<kv_scalar, sizeof(Scalars) / sizeof(kv_scalar)>;
    const auto a = std::bit_cast<Entries>(actual);
    const auto e = std::bit_cast<Entries>(expected);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::abs(std::int64_t{a[i]} - e[i]) > tolerance)
            return testing::AssertionFailure()
                   << testing::PrintToString(a) << " is not " << testing::PrintToString(e);
    }
    return testing::AssertionSuccess();
}

template <typename Scalars>
testing::AssertionResult Same(const Scalars& actual, const Scalars& expected)
{
    return Near(actual, expected, 0);
}

/// What `function` writes through its first argument.
template <typename Result, typename Output, typename... Parameters, typename... Arguments>
Output Made(Result (*function)(Output*, Parameters...), Arguments... arguments)
{
    // Not zero, so that an entry left unwritten shows.
    std::array<unsigned char, sizeof(Output)> noise;
    noise.fill(0x5A);
    auto out = std::bit_cast<Output>(noise);
    function(&out, arguments...);
    return out;
}

inline kv_matrix34 Then(const kv_matrix34& first, const kv_matrix34& second)
{
    return Made(KvMatrix34Mul, &first, &second);
}

/// The same inputs on every run.
class Inputs {
public:
    std::uint32_t Bits() { return static_cast<std::uint32_t>(engine_()); }
    kv_angle Angle() { return static_cast<kv_angle>(Bits()); }
    kv_scalar Scalar(kv_scalar limit) { return static_cast<kv_scalar>(Bits() % (2 * limit + 1)) - limit; }
    kv_vector3 Vector(kv_scalar limit) { return {Scalar(limit), Scalar(limit), Scalar(limit)}; }

    kv_vector3 Axis()
    {
        const kv_vector3 v = Vector(KV_ONE);
        const double scale = KV_ONE / std::hypot(v[0], v[1], v[2]);
        return {kv_scalar(v[0] * scale), kv_scalar(v[1] * scale), kv_scalar(v[2] * scale)};
    }

    /// A rotation and a translation of up to 1.0.
    kv_matrix34 RigidMatrix()
    {
        const kv_vector3 axis = Axis();
        kv_matrix34 m = Made(KvMatrix34Rotate, Angle(), &axis);
        m[3] = Vector(KV_ONE);
        return m;
    }

private:
    std::mt19937 engine_;
};
