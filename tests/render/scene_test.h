// The fixture of tests that draw scenes, and the things that they draw.
#pragma once

#include "render/raster/screen_vertex.h"
#include "tests/support/library_test.h"

#include <array>
#include <vector>

namespace kv::test {

enum class Method { ZBuffer, DepthSort };

using Point = std::array<double, 3>;

kv_vector3 Fixed(const Point& point);

/// Left, top, right and bottom, inclusive.
using Rectangle = std::array<int, 4>;

/// A primitive as the depth-sort renderer is about to insert it: the end of the pipeline.
struct Inserted {
    kv_primitive primitive;
    std::vector<kv_screen_vertex> vertices;
};

/// A world with the default camera at its origin, looking down -z, and the default light shining that way.
class SceneTest : public LibraryTest {
protected:
    SceneTest();
    ~SceneTest() override;

    /// Ends any renderer, begins one, and makes new buffers.
    void Begin(Method method, std::uint8_t colour_type = KV_PMT_INDEX_8, int width = 320, int height = 200);

    /// Clears the buffers and the default ordering table, and draws the world.
    void Render();

    /// The hash of the picture that `Render` draws.
    std::uint64_t RenderHash();

    /// Renders with the depth-sort renderer, which has begun, and returns what it would have drawn.
    std::vector<Inserted> Capture();

    std::uint32_t Pixel(int x, int y) const;
    int DrawnPixels() const;
    Rectangle DrawnRectangle() const;

    /// Under the world, unless another parent is given.
    kv_actor* Add(std::uint8_t type, const Point& position, kv_actor* parent = nullptr);
    kv_actor* AddModel(const Point& position, kv_model* model = nullptr, kv_material* material = nullptr);

    kv_camera& Camera() const { return *static_cast<kv_camera*>(camera->type_record); }
    kv_light& Light() const { return *static_cast<kv_light*>(light->type_record); }

    /// Makes the camera a parallel one that sees `half_width` to each side, with square pixels.
    void UseParallelCamera(double half_width) const;

    kv_actor* world;
    kv_actor* camera;
    kv_actor* light;
    kv_pixelmap* colour = nullptr;
    kv_pixelmap* depth = nullptr;
    std::uint32_t sort_mode = KV_SORT_MEAN;
    std::vector<char> primitive_heap = std::vector<char>(4 << 20);

private:
    Method method_ = Method::ZBuffer;
};

/// Runs once for each renderer, begun for 320 x 200 pixels of 8 bits.
class EitherRenderer : public SceneTest, public testing::WithParamInterface<Method> {
protected:
    EitherRenderer() { Begin(GetParam()); }
};

inline const auto both_methods = testing::Values(Method::ZBuffer, Method::DepthSort);
std::string MethodName(const testing::TestParamInfo<Method>& info);

/// Prepared, with one smoothing group.
kv_model* MakeModel(const std::vector<Point>& points, const std::vector<std::array<int, 3>>& faces);

/// Faces +z, with its first corner at the origin and the others `side` along x and y.
kv_model* MakeTriangle(double side = 1);

/// Of radius 1, with the map wrapped round it and pre-lit colours that vary over it.
kv_model* MakeSphere(int segments = 12, int rings = 8);

/// From -1 to 1, with flat sides that each show the whole map.
kv_model* MakeCube();

/// The default material with other flags, prepared.
kv_material* MakeMaterial(std::uint32_t flags, kv_pixelmap* map = nullptr,
                          kv_pixelmap* shade_table = nullptr);

/// Coloured chequers with a transparent spot. An 8-bit picture has four ramps of 64: grey, red, green, blue.
kv_pixelmap* MakeMap(std::uint8_t type, int width, int height);

/// Darkens each colour of those ramps, in 64 rows.
kv_pixelmap* MakeShadeTable();

} // namespace kv::test
