// The scenes that Kelvane and its OpenGL peer both draw, and how they are timed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bench {

using Vector2 = std::array<float, 2>;
using Vector3 = std::array<float, 3>;
using Rgb = std::array<std::uint8_t, 3>;

inline constexpr int width = 640;
inline constexpr int height = 480;
inline constexpr int timed_frames = 120;
inline constexpr int dumped_frame = 30;

// The camera looks down -z at the origin. In frame n each mesh is turned n degrees about `spin_axis`.
inline constexpr double field_of_view = 45; ///< Degrees, from bottom to top.
inline constexpr double camera_distance = 6;
inline constexpr double hither = 1;
inline constexpr double yon = 20;
inline constexpr Vector3 spin_axis{1, 1, 0};

inline constexpr Vector3 towards_light{1, 1, 2};
inline constexpr Vector3 surface_colour{0.9F, 0.6F, 0.3F};
inline constexpr double ambient = 0.2; ///< OpenGL's default.

inline constexpr int texture_size = 256;

struct Mesh {
    bool strip = false; ///< `indices` is one triangle strip, not a list.
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> texture_coordinates;
    std::vector<std::uint16_t> indices;
};

struct Scene {
    std::string name;
    Mesh mesh;
    std::vector<Vector3> centres; ///< One copy of the mesh at each, in drawing order.
    bool textured = false;        ///< Unlit and textured in perspective, not lit and smooth.
};

/// Its poles lie on the y axis. Degenerate triangles join its rings into one strip.
Mesh Sphere(float radius, int segments, int rings);

std::vector<Scene> Scenes();

/// A chequerboard over two ramps, in which wrong perspective or orientation is easy to see.
Rgb Texel(int x, int y);

/// The median time of `run(0)` to `run(count - 1)` in milliseconds, after one run that is not timed.
double MedianMilliseconds(int count, const std::function<void(int)>& run);

/// Writes a frame as PPM, with row 0 at the top. Ends the program when it cannot.
void DumpFrame(const std::string& path, const std::function<Rgb(int x, int y)>& pixel);

} // namespace bench
