/*
 * Builds the meshes and scenes, and holds the timing and image output that both benchmark programs
 * share. Scenes places copies of spheres and cubes, and the callers turn them by frame number. The
 * order of vertices and indices matters beyond this code: the depth-sort and Z-buffer stage tells
 * a cube's sides apart by their place in the index list. The functions share no state, so they may
 * be called in any order.
 */
#include "bench/scenes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>

namespace bench {
namespace {

/// Four vertices a side, so that each side has its own normal and shows the whole texture.
Mesh Cube(float side)
{
    constexpr Vector2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {1.0F, -1.0F}) {
            // Pushed before the side's vertices, while `positions.size()` is still the number of
            // its first corner. Each side thus owns six successive indices, on which the smoothing
            // groups in Faces depend.
            for (const int corner : {0, 1, 2, 0, 2, 3})
                mesh.indices.push_back(static_cast<std::uint16_t>(mesh.positions.size() + corner));
            for (const Vector2& uv : corners) {
                Vector3& position = mesh.positions.emplace_back();
                position[axis] = sign * side / 2;
                // The sign mirrors one axis on the negative side, which keeps the winding
                // anticlockwise from outside. For side 3, axis 0, sign 1 and uv (1, 0) the corner
                // is (1.5, 1.5, -1.5).
                position[(axis + 1) % 3] = sign * (uv[0] - 0.5F) * side;
                position[(axis + 2) % 3] = (uv[1] - 0.5F) * side;
                mesh.normals.emplace_back()[axis] = sign;
                mesh.texture_coordinates.push_back(uv);
            }
        }
    }
    return mesh;
}

} // namespace

Mesh Sphere(float radius, int segments, int rings)
{
    constexpr float pi = std::numbers::pi_v<float>;
    Mesh mesh{.strip = true};
    // One row more than `rings`, as both poles are full rows of coinciding vertices. The (rings +
    // 1) * segments vertices must fit 16-bit indices.
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = pi * ring / rings;
        for (int segment = 0; segment < segments; ++segment) {
            const float azimuth = 2 * pi * segment / segments;
            const Vector3 n{std::sin(polar) * std::sin(azimuth), std::cos(polar),
                            std::sin(polar) * std::cos(azimuth)};
            mesh.normals.push_back(n);
            mesh.positions.push_back({radius * n[0], radius * n[1], radius * n[2]});
        }
    }
    for (int ring = 0; ring < rings; ++ring) {
        // The extra step returns to column 0 and closes the ring. A ring adds 2 * (segments + 1)
        // indices, an even number, so each begins with the same winding.
        for (int step = 0; step <= segments; ++step) {
            const int segment = step < segments ? step : 0;
            for (const int row : {ring, ring + 1})
                mesh.indices.push_back(static_cast<std::uint16_t>(row * segments + segment));
        }
    }
    return mesh;
}

std::vector<Scene> Scenes()
{
    std::vector<Vector3> grid;
    for (int row = 0; row < 15; ++row) {
        // x runs from -3.04 to 3.04 and y from -2.24 to 2.24. The spheres are 0.3 across and 0.32
        // apart, so they do not touch.
        for (int column = 0; column < 20; ++column)
            grid.push_back({(column - 9.5F) * 0.32F, (row - 7) * 0.32F, 0});
    }

    std::vector<Vector3> far_to_near;
    // From z = -1.75 to 0, so that each cube is drawn in front of the one before and pixels are
    // painted over many times.
    for (int k = 7; k >= 0; --k)
        far_to_near.push_back({0, 0, -0.25F * k});

    return {
        {"mesh", Sphere(2, 128, 64), {{0, 0, 0}}},
        {"crowd", Sphere(0.15F, 16, 8), grid},
        {"fill", Cube(3), far_to_near},
        {"texture", Cube(3), far_to_near, /*textured=*/true},
    };
}

Rgb Texel(int x, int y)
{
    // Squares are 32 texels wide: (40, 0) gives blue 230 and (40, 40) gives 30.
    return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
            static_cast<std::uint8_t>((x ^ y) & 32 ? 230 : 30)};
}

double MedianMilliseconds(int count, const std::function<void(int)>& run)
{
    using Clock = std::chrono::steady_clock;
    // Keeps one-time costs, such as cold caches, out of the times.
    run(0);

    std::vector<double> times(count);
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        run(i);
        times[i] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    std::ranges::sort(times);
    // For an even count this is the upper of the two middle times: `times[60]` of 120. The count
    // must be at least 1.
    return times[count / 2];
}

void DumpFrame(const std::string& path, const std::function<Rgb(int x, int y)>& pixel)
{
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << width << ' ' << height << "\n255\n";
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (const std::uint8_t channel : pixel(x, y))
                file.put(static_cast<char>(channel));
        }
    }
    // A stream that failed to open or to write stays failed, so this one check covers every step
    // above.
    if (!file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(EXIT_FAILURE);
    }
}

} // namespace bench
