// The shapes that models are put together from.
#pragma once

#include "data/tools/mesh.h"

#include <functional>
#include <vector>

namespace kv::data {

/// Whether smooth shading runs on from one band of a surface into the next.
enum class Joints { Smooth, Sharp };

/// A closed loop of points, running to the right as seen from outside.
using Ring = std::vector<Vec3>;

/// A skin over rings of equal size, from the top down. u runs once round them, and v from first to last.
Mesh Loft(const std::vector<Ring>& rings, Joints joints = Joints::Smooth);

/// A profile of {radius, height} points, from the top down, turned about the y axis.
Mesh Lathe(const std::vector<Vec3>& profile, int sides, Joints joints = Joints::Sharp);

/// The same with a smooth curve through the points, cut into `bands`.
Mesh CurvedLathe(const std::vector<Vec3>& profile, int sides, int bands);

/// One place along a tube.
struct TubeSection {
    Vec3 centre;
    double radius;
};

/// A round section swept along a path from t = 0 to 1, which must nowhere run along z. It is also asked for
/// t a little beyond both ends.
Mesh Tube(const std::function<TubeSection(double t)>& path, int sides, int bands);

/// The unit sphere, mapped as `OnSphere` says.
Mesh Sphere(int sides);

/// The unit sphere as an icosahedron whose faces are quartered `splits` times. It has no map.
Mesh Geodesic(int splits);

/// The box from -1 to 1, with the whole map on each side.
Mesh Cube();

/// Turns what was made upright so that its top points along -z, the way that actors face.
Transform Forward();

} // namespace kv::data
