#include "render/inverse.h"

#include "core/math/arithmetic.h"

#include <kelvane/matrix.h>

#include <array>
#include <cmath>

namespace kv {
namespace {

/// No scalar is this large.
constexpr double scalar_limit = 32768.0;

/// A point with no component beyond this can be dotted with a unit normal without overflow.
constexpr double far_away = scalar_limit / 2;

template <std::size_t Columns>
using RealRow = std::array<double, Columns>;

template <std::size_t Columns>
using RealMatrix = std::array<RealRow<Columns>, 4>;

template <std::size_t Columns>
RealMatrix<Columns> ToReal(const kv_matrix<4, Columns>& m)
{
    RealMatrix<Columns> real;
    for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t c = 0; c < Columns; ++c)
            real[r][c] = ScalarToReal(m[r][c]);
    return real;
}

template <std::size_t Columns>
kv_matrix<4, Columns> ToFixed(const RealMatrix<Columns>& real)
{
    kv_matrix<4, Columns> m;
    for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t c = 0; c < Columns; ++c)
            m[r][c] = RealToScalar(real[r][c]);
    return m;
}

/// The largest magnitude in rows `first` up to `end`.
template <std::size_t Columns>
double Largest(const RealMatrix<Columns>& m, std::size_t first, std::size_t end)
{
    double largest = 0;
    for (std::size_t r = first; r < end; ++r)
        for (const double entry : m[r])
            largest = std::max(largest, std::abs(entry));
    return largest;
}

/// Whether a fixed-point inverse, which reported `fixed_determinant`, was neither refused nor overflowed.
/// Its cofactors are the entries of the true inverse times the true determinant.
bool FixedInverseHolds(kv_scalar fixed_determinant, double determinant, double largest_entry)
{
    // A determinant of a few raw units is mostly rounding, so only its order of magnitude can be asked for.
    const double ratio = ScalarToReal(fixed_determinant) / determinant;
    return ratio > 0.25 && ratio < 4.0 && std::abs(determinant) * std::max(largest_entry, 1.0) < scalar_limit;
}

double Cofactor(const RealMatrix<3>& m, std::size_t row, std::size_t column)
{
    const RealRow<3>& a = m[(row + 1) % 3];
    const RealRow<3>& b = m[(row + 2) % 3];
    return a[(column + 1) % 3] * b[(column + 2) % 3] - a[(column + 2) % 3] * b[(column + 1) % 3];
}

RealMatrix<3> RealInverse(const RealMatrix<3>& m, double determinant)
{
    const double reciprocal = 1 / determinant;
    RealMatrix<3> inverse{};
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < 3; ++c) {
            inverse[r][c] = Cofactor(m, c, r) * reciprocal;
            inverse[3][c] -= m[3][r] * inverse[r][c];
        }
    }
    return inverse;
}

} // namespace

std::optional<kv_matrix34> Inverse(const kv_matrix34& m)
{
    const RealMatrix<3> real = ToReal(m);
    const double determinant = real[0][0] * Cofactor(real, 0, 0) + real[0][1] * Cofactor(real, 0, 1) +
                               real[0][2] * Cofactor(real, 0, 2);
    if (determinant == 0)
        return std::nullopt;
    RealMatrix<3> inverse = RealInverse(real, determinant);
    const double linear = Largest(inverse, 0, 3);
    const double translation = Largest(inverse, 3, 4);
    if (linear >= scalar_limit)
        return std::nullopt;

    if (translation >= scalar_limit) {
        for (double& component : inverse[3])
            component *= far_away / translation;
    } else if (kv_matrix34 fixed; FixedInverseHolds(KvMatrix34Inverse(&fixed, &m), determinant, linear)) {
        return fixed;
    }
    return ToFixed(inverse);
}

std::optional<kv_matrix4> InverseProjection(const kv_matrix4& m)
{
    const RealMatrix<4> real = ToReal(m);
    const double minor = real[2][2] * real[3][3] - real[2][3] * real[3][2];
    const double determinant = real[0][0] * real[1][1] * minor;
    if (determinant == 0)
        return std::nullopt;
    const RealMatrix<4> inverse{{
        {1 / real[0][0], 0, 0, 0},
        {0, 1 / real[1][1], 0, 0},
        {0, 0, real[3][3] / minor, -real[2][3] / minor},
        {0, 0, -real[3][2] / minor, real[2][2] / minor},
    }};
    const double largest = Largest(inverse, 0, 4);
    if (largest >= scalar_limit)
        return std::nullopt;

    kv_matrix4 fixed;
    return FixedInverseHolds(KvMatrix4Inverse(&fixed, &m), determinant, largest) ? fixed : ToFixed(inverse);
}

} // namespace kv
