// Points, transforms and blends in doubles. Only operations that IEEE 754 rounds exactly are used, and no
// function of the maths library that it does not, so that every build makes the same bytes.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace kv::data {

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
};

constexpr double Dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 Cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double Length(Vec3 a)
{
    return std::sqrt(Dot(a, a));
}

inline Vec3 Unit(Vec3 a)
{
    return a * (1 / Length(a));
}

/// `from` at 0 and `to` at 1, for numbers, points and colours.
template <class Value>
constexpr Value Mix(Value from, Value to, double share)
{
    return from * (1 - share) + to * share;
}

/// Eases from 0 at `from` to 1 at `to`, and stays level beyond both. `to` may be the lesser.
constexpr double Ease(double from, double to, double value)
{
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

inline double Fraction(double value)
{
    return value - std::floor(value);
}

double Sin(double degrees);
double Cos(double degrees);

/// A point on an upright cylinder, with u eastward from +z. Noise there gives a map whose sides meet.
Vec3 OnCylinder(double u, double radius, double height);

/// The point of the unit sphere under a map coordinate: v runs down from +y, and u eastward from +z.
Vec3 OnSphere(double u, double v);

/// The point at `t`, from 0 to 1, of a smooth curve through `points`.
Vec3 Spline(std::span<const Vec3> points, double t);

double DistanceToSegment(Vec3 point, Vec3 from, Vec3 to);

/// An affine transform, laid out as the library's: a * b is a first, then b.
struct Transform {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin;

    constexpr Vec3 Turn(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec3 Apply(Vec3 p) const { return Turn(p) + origin; }

    friend constexpr Transform operator*(const Transform& a, const Transform& b)
    {
        return {b.Turn(a.x), b.Turn(a.y), b.Turn(a.z), b.Apply(a.origin)};
    }
};

Transform Translate(double x, double y, double z);
Transform Scale(double x, double y, double z);
Transform Scale(double factor);
Transform RotateX(double degrees);
Transform RotateY(double degrees);
Transform RotateZ(double degrees);

/// Stands upright at `eye` with -z toward `target`, as a camera or a light does.
Transform LookAt(Vec3 eye, Vec3 target);

} // namespace kv::data
