// Sines, cosines and their inverses, interpolated in tables.
#include "core/math/arithmetic.h"
#include "core/math/trigonometry_tables.h"

#include <kelvane/fixed.h>

#include <algorithm>

using namespace kv;

namespace {

constexpr std::int32_t quarter_turn = 0x4000;
constexpr std::int32_t half_turn = 0x8000;

/// The value of a curve at a position from 0 to 1.0.
std::int32_t Interpolate(const Curve& curve, kv_scalar position)
{
    const std::int32_t step = position >> 8;
    const std::int32_t fraction = position & 0xFF;
    // The last entry has no successor to read.
    if (fraction == 0)
        return curve[step];
    return curve[step] + ((fraction * (curve[step + 1] - curve[step])) >> 8);
}

/// The angle at `x` of a curve that spans -1.0 to 1.0.
kv_angle ArcAngle(const Curve& curve, kv_scalar x)
{
    return static_cast<kv_angle>(Interpolate(curve, (std::clamp(x, -KV_ONE, KV_ONE) + KV_ONE) >> 1));
}

/// Folds a direction into the first eighth of a turn, takes the angle of its slope (0 to 1.0) there, and
/// unfolds that.
kv_angle DirectionAngle(kv_scalar y, kv_scalar x, auto angle_of_slope)
{
    if (x == 0 && y == 0)
        return 0;

    const std::uint32_t rise = Magnitude(y);
    const std::uint32_t run = Magnitude(x);
    std::int32_t angle =
        angle_of_slope(Quotient(std::int64_t{KV_ONE} * std::min(rise, run), std::max(rise, run)));
    if (rise > run)
        angle = quarter_turn - angle;
    if (x < 0)
        angle = half_turn - angle;
    return static_cast<kv_angle>(y < 0 ? -angle : angle);
}

} // namespace

kv_scalar KvFixedSin(kv_angle angle)
{
    // The table holds 1.15 fractions.
    return 2 * Interpolate(sine_table, angle);
}

kv_scalar KvFixedCos(kv_angle angle)
{
    return KvFixedSin(static_cast<kv_angle>(angle + quarter_turn));
}

kv_angle KvFixedArcSin(kv_scalar x)
{
    return ArcAngle(arc_sine_table, x);
}

kv_angle KvFixedArcCos(kv_scalar x)
{
    return ArcAngle(arc_cosine_table, x);
}

kv_angle KvFixedArcTan2(kv_scalar y, kv_scalar x)
{
    return DirectionAngle(y, x, [](kv_scalar slope) { return Interpolate(arc_tangent_table, slope); });
}

kv_angle KvFixedArcTan2Fast(kv_scalar y, kv_scalar x)
{
    // A slope of 1.0 is an eighth of a turn, and a turn has as many units as 1.0 has.
    return DirectionAngle(y, x, [](kv_scalar slope) { return slope / 8; });
}
