/*
 * Derives repeatable numbers, directions and smooth noise from integer hashes. A value depends on
 * its arguments alone, so calls may come in any order. Seeds and places are chained through `Hash`
 * one at a time, and `Noise` adds up octaves that each have a hash of their own.
 */
#include "data/tools/noise.h"

#include <cstdint>

namespace kv::data {
namespace {

// Unsigned arithmetic wraps, so negative values and overflow are well defined. A state and value
// that are both 0 give 0, which is why the chains below start from 1.
constexpr std::uint32_t Hash(std::uint32_t state, int value)
{
    state = (state + static_cast<std::uint32_t>(value)) * 0x9E3779B1U;
    state = (state ^ state >> 15) * 0x85EBCA6BU;
    return state ^ state >> 13;
}

/// Each corner of the unit lattice has a slope of its own, and the slopes are eased into each other.
double Octave(Vec3 point, std::uint32_t state)
{
    // Rounds down for negatives too: -0.25 falls in cell -1, at 0.75 within it. Cells must fit an
    // int.
    const Vec3 cell{std::floor(point.x), std::floor(point.y), std::floor(point.z)};
    const Vec3 within = point - cell;
    const Vec3 share{Ease(0, 1, within.x), Ease(0, 1, within.y), Ease(0, 1, within.z)};

    const auto corner = [&](int i, int j, int k) {
        const std::uint32_t column = Hash(state, static_cast<int>(cell.x) + i);
        const std::uint32_t bits =
            Hash(Hash(column, static_cast<int>(cell.y) + j), static_cast<int>(cell.z) + k);
        // Turns a byte into a slope from -1, for 0, to 1, for 255.
        const auto slope = [bits](int shift) { return (bits >> shift & 0xFF) / 127.5 - 1; };
        return slope(0) * (within.x - i) + slope(8) * (within.y - j) + slope(16) * (within.z - k);
    };
    const auto edge = [&](int j, int k) { return Mix(corner(0, j, k), corner(1, j, k), share.x); };
    const auto face = [&](int k) { return Mix(edge(0, k), edge(1, k), share.y); };
    return Mix(face(0), face(1), share.z);
}

} // namespace

double Random(int seed, int n)
{
    // The largest hash is one less than the divisor, so the result stays below 1.
    return Hash(Hash(Hash(1, seed), n), 0) / 4294967296.0;
}

Vec3 RandomDirection(int seed, int n)
{
    // Heights spread evenly over a sphere cover its surface evenly. Each direction uses two
    // numbers, 2n and 2n + 1, so no two directions of a seed share one.
    const double y = 2 * Random(seed, 2 * n) - 1;
    return OnCylinder(Random(seed, 2 * n + 1), std::sqrt(1 - y * y), y);
}

double Noise(Vec3 point, int seed, int octaves)
{
    // Keeps the lattices of the octaves from lining up.
    constexpr Vec3 stagger{0.37, 0.71, 0.19};

    double sum = 0;
    double weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * Octave(point, Hash(Hash(1, seed), octave));
        // Doubling the coordinates halves the size of the hills. An x of 0.5 becomes 1.37, then
        // 3.11.
        point = point * 2 + stagger;
        weight /= 2;
    }
    return sum;
}

} // namespace kv::data
