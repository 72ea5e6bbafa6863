// Square roots, exact and from tables, the vector lengths made of them, and powers.
#include "core/math/arithmetic.h"

#include <kelvane/fixed.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

using namespace kv;

namespace {

std::uint32_t ExactRoot(std::uint64_t x)
{
    // A double cannot tell a large square from the numbers just below it, so its root may be one too big.
    const std::uint64_t root =
        std::min<std::int64_t>(static_cast<std::int64_t>(std::sqrt(static_cast<double>(x))),
                               std::numeric_limits<std::uint32_t>::max());
    return static_cast<std::uint32_t>(root * root > x ? root - 1 : root);
}

// The tables are indexed by the leading eight bits of a number, counted in pairs.
constexpr std::uint64_t first_index = 64;
using RootTable = std::array<std::uint16_t, 256 - first_index>;

/// The table of sqrt(radicand(index)), rounded down and held to 16 bits.
consteval RootTable MakeRootTable(auto radicand)
{
    RootTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::uint64_t bit = 0x8000; bit != 0; bit >>= 1) {
            const std::uint64_t trial = table[i] | bit;
            if (trial * trial <= radicand(first_index + i))
                table[i] = static_cast<std::uint16_t>(trial);
        }
    }
    return table;
}

/// sqrt(index) * 2^12.
constexpr RootTable root_table = MakeRootTable([](std::uint64_t index) { return index << 24; });

/// 2^19 / sqrt(index).
constexpr RootTable reciprocal_root_table =
    MakeRootTable([](std::uint64_t index) { return (std::uint64_t{1} << 38) / index; });

/// The place of the highest pair of bits that is not zero: x is 4^place times a number from 1 up to 4.
int LeadingPair(std::uint64_t x)
{
    return (63 - std::countl_zero(x)) / 2;
}

std::uint32_t LookUp(const RootTable& table, std::uint64_t x)
{
    const std::uint64_t aligned = x << (62 - 2 * LeadingPair(x));
    return table[(aligned >> 56) - first_index];
}

/// About 2^32 / sqrt(x).
std::uint32_t ReciprocalRoot(std::uint64_t x)
{
    return x == 0 ? 0 : (LookUp(reciprocal_root_table, x) << 16) >> LeadingPair(x);
}

std::uint64_t Join(std::uint32_t low, std::uint32_t high)
{
    return std::uint64_t{high} << 32 | low;
}

std::uint64_t SumOfSquares(auto... components)
{
    return static_cast<std::uint64_t>(AddWide(Wide(components, components)...));
}

} // namespace

std::uint16_t KvIntSqrt32(std::uint32_t x)
{
    return static_cast<std::uint16_t>(ExactRoot(x));
}

std::uint32_t KvIntSqrt64(std::uint32_t low, std::uint32_t high)
{
    return ExactRoot(Join(low, high));
}

std::uint16_t KvTableSqrt32(std::uint32_t x)
{
    return x == 0 ? 0 : static_cast<std::uint16_t>(LookUp(root_table, x) >> (15 - LeadingPair(x)));
}

std::uint16_t KvTableRcpSqrt32(std::uint32_t x)
{
    return static_cast<std::uint16_t>(ReciprocalRoot(x) >> 16);
}

std::uint32_t KvTableRcpSqrt64(std::uint32_t low, std::uint32_t high)
{
    return ReciprocalRoot(Join(low, high));
}

kv_scalar KvFixedLength2(kv_scalar x, kv_scalar y)
{
    return Saturate(ExactRoot(SumOfSquares(x, y)));
}

kv_scalar KvFixedLength3(kv_scalar x, kv_scalar y, kv_scalar z)
{
    return Saturate(ExactRoot(SumOfSquares(x, y, z)));
}

kv_scalar KvFixedLength4(kv_scalar x, kv_scalar y, kv_scalar z, kv_scalar w)
{
    return Saturate(ExactRoot(SumOfSquares(x, y, z, w)));
}

kv_scalar KvFixedRcpLength2(kv_scalar x, kv_scalar y)
{
    return Saturate(ReciprocalRoot(SumOfSquares(x, y)));
}

kv_scalar KvFixedRcpLength3(kv_scalar x, kv_scalar y, kv_scalar z)
{
    return Saturate(ReciprocalRoot(SumOfSquares(x, y, z)));
}

kv_scalar KvFixedRcpLength4(kv_scalar x, kv_scalar y, kv_scalar z, kv_scalar w)
{
    return Saturate(ReciprocalRoot(SumOfSquares(x, y, z, w)));
}

kv_scalar KvFixedSqrtFloat(kv_scalar x)
{
    return RealToScalar(std::sqrt(ScalarToReal(std::max(x, 0))));
}

kv_scalar KvFixedPowFloat(kv_scalar x, kv_scalar y)
{
    return RealToScalar(std::pow(ScalarToReal(x), ScalarToReal(y)));
}
