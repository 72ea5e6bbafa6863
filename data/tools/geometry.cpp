/*
 * Works out angles, curves, distances and transforms for the shapes. Angles are in degrees, and
 * all the trigonometry here comes down to Sin. The rows of a transform are where the x, y and z
 * axes go, followed by the origin; an axis that is not given keeps its default.
 */
#include "data/tools/geometry.h"

#include <numbers>

namespace kv::data {

double Sin(double degrees)
{
    // Folding first makes angles a whole turn apart give the very same value, which closes seams.
    const double folded = 90 - std::abs(180 - 360 * Fraction((degrees + 90) / 360));
    // The fold leaves -90 to 90 degrees with the same sine: 150 becomes 30, and 270 becomes -90.
    const double radians = folded * (std::numbers::pi / 180);

    // The Taylor series, worked from its innermost term outward, up to the 17th power. Within a
    // quarter turn the first term left out is below 5e-14.
    double series = 1;
    for (int n = 17; n > 1; n -= 2)
        series = 1 - series * radians * radians / (n * (n - 1));
    return radians * series;
}

double Cos(double degrees)
{
    return Sin(degrees + 90);
}

Vec3 OnCylinder(double u, double radius, double height)
{
    // u counts turns from +z toward +x, so u = 0.25 gives (radius, height, 0).
    return {radius * Sin(360 * u), height, radius * Cos(360 * u)};
}

Vec3 OnSphere(double u, double v)
{
    return OnCylinder(u, Sin(180 * v), Cos(180 * v));
}

Vec3 Spline(std::span<const Vec3> points, double t)
{
    const int last = static_cast<int>(points.size()) - 1;
    // Needs at least two points. With four, t = 0.5 is halfway along the middle span; at t = 1 the
    // clamp keeps the last span, with s = 1, so the curve ends on the last point.
    const int span = std::clamp(static_cast<int>(t * last), 0, last - 1);
    const double s = t * last - span;
    const auto tangent = [&](int k) {
        const int before = std::max(k - 1, 0);
        const int after = std::min(k + 1, last);
        return (points[after] - points[before]) * (1.0 / (after - before));
    };
    return Mix(points[span], points[span + 1], s * s * (3 - 2 * s)) +
           (tangent(span) * (1 - s) - tangent(span + 1) * s) * (s * (1 - s));
}

double DistanceToSegment(Vec3 point, Vec3 from, Vec3 to)
{
    const Vec3 along = to - from;
    // The ends must differ, since this divides by the squared length between them.
    const double share = std::clamp(Dot(point - from, along) / Dot(along, along), 0.0, 1.0);
    return Length(point - from - along * share);
}

Transform Translate(double x, double y, double z)
{
    return {.origin = {x, y, z}};
}

Transform Scale(double x, double y, double z)
{
    return {{x, 0, 0}, {0, y, 0}, {0, 0, z}};
}

Transform Scale(double factor)
{
    return Scale(factor, factor, factor);
}

Transform RotateX(double degrees)
{
    return {.y = {0, Cos(degrees), Sin(degrees)}, .z = {0, -Sin(degrees), Cos(degrees)}};
}

Transform RotateY(double degrees)
{
    return {.x = {Cos(degrees), 0, -Sin(degrees)}, .z = {Sin(degrees), 0, Cos(degrees)}};
}

Transform RotateZ(double degrees)
{
    return {.x = {Cos(degrees), Sin(degrees), 0}, .y = {-Sin(degrees), Cos(degrees), 0}};
}

Transform LookAt(Vec3 eye, Vec3 target)
{
    // The view is along -z, so z points from the target back to the eye. The eye must not be at
    // the target or straight above or below it, where the cross product with the vertical has no
    // length.
    const Vec3 back = Unit(eye - target);
    const Vec3 right = Unit(Cross({0, 1, 0}, back));
    return {right, Cross(back, right), back, eye};
}

} // namespace kv::data
