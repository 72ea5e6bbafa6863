/*
 * Builds small worlds, draws them with either renderer, and reads back the pixels or the
 * primitives. The constructor makes the world, camera and light; Begin must then choose a renderer
 * and make the buffers before anything is rendered or measured. Render sends the same world down
 * one of two paths, while Capture borrows the depth-sort path and diverts its primitives into a
 * list shared by the whole file. The Make functions supply prepared models, materials and maps,
 * whose 8-bit colours all follow one layout of four ramps of 64.
 */
#include "tests/render/scene_test.h"

#include "core/math/arithmetic.h"
#include "tests/support/picture.h"

#include <algorithm>

namespace kv::test {
namespace {

// Kept outside the fixture because the primitive callback is a plain function with no argument
// through which to reach it.
std::vector<Inserted> captured;

void RecordPrimitive(kv_primitive* primitive, kv_actor*, kv_model*, kv_material*, kv_order_table*,
                     const kv_scalar* depths)
{
    // The corners are copied by value as well, so that a test can read them without following the
    // primitive's own pointers after the render.
    Inserted& record = captured.emplace_back(Inserted{*primitive});
    const int count = primitive->type == KV_PRIM_TRIANGLE ? 3 : primitive->type == KV_PRIM_LINE ? 2 : 1;
    for (int k = 0; k < count; ++k) {
        record.vertices.push_back(*primitive->v[k]);
        EXPECT_EQ(depths[k], Wrap(primitive->v[k]->sz));
    }
}

kv_colour RampColour(int index)
{
    constexpr kv_colour hues[] = {0x040404, 0x040101, 0x010401, 0x010204};
    // The largest step in a channel is 4 and the largest multiplier 63, so a channel reaches 252
    // at most and never carries into its neighbour. Index 100 is step 36 of the second ramp:
    // 0x902424.
    return hues[index / 64] * (index % 64);
}

kv_pixelmap* MakePalette()
{
    kv_pixelmap* palette = KvPixelmapCreate(KV_PMT_RGBX_888, 1, 256, nullptr, 0);
    for (std::int16_t index = 0; index < 256; ++index)
        KvPixelmapPixelSet(palette, 0, index, RampColour(index));
    return palette;
}

std::uint32_t PixelValue(std::uint8_t type, int index)
{
    const kv_colour rgb = RampColour(index);
    if (type == KV_PMT_RGB_555)
        return (rgb >> 9 & 0x7C00) | (rgb >> 6 & 0x3E0) | (rgb >> 3 & 0x1F);
    return type == KV_PMT_INDEX_8 ? index : rgb;
}

kv_face Face(int a, int b, int c, int smoothing = 1)
{
    return {.vertices = {std::uint16_t(a), std::uint16_t(b), std::uint16_t(c)},
            .smoothing = std::uint16_t(smoothing)};
}

kv_model* Prepared(const std::vector<kv_vertex>& vertices, const std::vector<kv_face>& faces)
{
    kv_model* model = KvModelAllocate(nullptr, vertices.size(), faces.size());
    std::copy(vertices.begin(), vertices.end(), model->vertices);
    std::copy(faces.begin(), faces.end(), model->faces);
    // Preparation has to follow both copies, since it works from the vertices and faces that the
    // model then holds.
    KvModelPrepare(model, KV_MODEL_PREP_ALL);
    return model;
}

} // namespace

kv_vector3 Fixed(const Point& point)
{
    return {RealToScalar(point[0]), RealToScalar(point[1]), RealToScalar(point[2])};
}

// Members are initialised in the order of their declaration, and Add hangs an actor under the
// world when no parent is given. The world must therefore stay declared ahead of the camera and
// the light.
SceneTest::SceneTest()
    : world(KvActorAllocate(KV_ACTOR_NONE, nullptr)), camera(Add(KV_ACTOR_CAMERA, {})),
      light(Add(KV_ACTOR_LIGHT, {}))
{
    KvLightEnable(light);
}

// Ends both renderers, because method_ names the z-buffer even before Begin has been called. It
// happens in the body, while primitive_heap, which the depth-sort renderer was given, still
// exists.
SceneTest::~SceneTest()
{
    KvZbEnd();
    KvZsEnd();
}

void SceneTest::Begin(Method method, std::uint8_t colour_type, int width, int height)
{
    KvZbEnd();
    KvZsEnd();
    method_ = method;
    if (method == Method::ZBuffer)
        KvZbBegin(colour_type, KV_PMT_DEPTH_16);
    else
        KvZsBegin(colour_type, primitive_heap.data(), primitive_heap.size());
    colour = KvPixelmapCreate(colour_type, width, height, nullptr, 0);
    colour->map = MakePalette();
    // Takes its size from the colour buffer, which must be made first.
    depth = KvPixelmapMatch(colour, KV_PMMATCH_DEPTH_16);
}

void SceneTest::Render()
{
    // Zero is what DrawnPixels and DrawnRectangle take for undrawn, and 0xFFFF is the farthest
    // 16-bit depth, so that the first surface at a pixel is nearer.
    KvPixelmapFill(colour, 0);
    KvPixelmapFill(depth, 0xFFFF);
    KvZsDefaultOrderTableClear();
    if (method_ == Method::ZBuffer)
        KvZbSceneRenderAll(world, camera, colour, depth);
    else
        KvZsSceneRenderAll(world, camera, colour, 0, sort_mode);
}

std::uint64_t SceneTest::RenderHash()
{
    Render();
    return PictureHash(*colour);
}

// Needs Begin with Method::DepthSort, as the callback belongs to that renderer. It is removed
// again afterwards so that a later Render draws normally, and the result is a copy that the next
// capture does not disturb.
std::vector<Inserted> SceneTest::Capture()
{
    captured.clear();
    KvZsPrimitiveCallbackSet(RecordPrimitive);
    Render();
    KvZsPrimitiveCallbackSet(nullptr);
    return captured;
}

std::uint32_t SceneTest::Pixel(int x, int y) const
{
    return KvPixelmapPixelGet(colour, x, y);
}

int SceneTest::DrawnPixels() const
{
    int count = 0;
    for (int y = 0; y < colour->height; ++y)
        for (int x = 0; x < colour->width; ++x)
            count += Pixel(x, y) != 0;
    return count;
}

Rectangle SceneTest::DrawnRectangle() const
{
    // Starts inside out, so the first drawn pixel replaces all four sides. If nothing is drawn it
    // is returned like this, with right and bottom at -1. Rows are visited downwards, so the
    // latest y is already the bottom.
    Rectangle box{colour->width, colour->height, -1, -1};
    for (int y = 0; y < colour->height; ++y)
        for (int x = 0; x < colour->width; ++x)
            if (Pixel(x, y) != 0)
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), y};
    return box;
}

kv_actor* SceneTest::Add(std::uint8_t type, const Point& position, kv_actor* parent)
{
    kv_actor* actor = KvActorAdd(parent ? parent : world, KvActorAllocate(type, nullptr));
    actor->transform.t.mat[3] = Fixed(position);
    return actor;
}

kv_actor* SceneTest::AddModel(const Point& position, kv_model* model, kv_material* material)
{
    kv_actor* actor = Add(KV_ACTOR_MODEL, position);
    actor->model = model;
    actor->material = material;
    return actor;
}

// Needs the buffers that Begin makes, because the height follows their shape: for 320 x 200
// pixels, a half_width of 2 gives 2 * 200 / 320 = 1.25.
void SceneTest::UseParallelCamera(double half_width) const
{
    Camera().type = KV_CAMERA_PARALLEL;
    Camera().width = RealToScalar(half_width);
    Camera().height = RealToScalar(half_width * colour->height / colour->width);
}

std::string MethodName(const testing::TestParamInfo<Method>& info)
{
    return info.param == Method::ZBuffer ? "ZBuffer" : "DepthSort";
}

kv_model* MakeModel(const std::vector<Point>& points, const std::vector<std::array<int, 3>>& faces)
{
    std::vector<kv_vertex> vertices;
    for (const Point& point : points)
        vertices.push_back({.p = Fixed(point)});
    std::vector<kv_face> records;
    for (const auto& [a, b, c] : faces)
        records.push_back(Face(a, b, c));
    return Prepared(vertices, records);
}

kv_model* MakeTriangle(double side)
{
    return MakeModel({{0, 0, 0}, {side, 0, 0}, {0, side, 0}}, {{0, 1, 2}});
}

// Each ring has one vertex more than it has segments: the first and last share a place but carry
// opposite ends of the map, so the picture does not run backwards across the seam. The default 12
// by 8 gives 13 * 9 = 117 vertices and 168 faces.
kv_model* MakeSphere(int segments, int rings)
{
    std::vector<kv_vertex> vertices;
    std::vector<kv_face> faces;
    for (int ring = 0; ring <= rings; ++ring) {
        for (int segment = 0; segment <= segments; ++segment) {
            const kv_vector2 map{KV_ONE * segment / segments, KV_ONE * ring / rings};
            const auto bearing = static_cast<kv_angle>(map[0] + 0x8000);
            // Half the range of the map is half a turn, so the rings run from one pole to the
            // other, where the radius falls to zero.
            const auto drop = static_cast<kv_angle>(map[1] / 2);
            const kv_scalar radius = KvFixedSin(drop);
            const auto across = static_cast<std::uint8_t>(255 * segment / segments);
            const auto down = static_cast<std::uint8_t>(255 * ring / rings);
            vertices.push_back(
                {{Mul(radius, KvFixedSin(bearing)), KvFixedCos(drop), Mul(radius, KvFixedCos(bearing))},
                 map,
                 down,
                 across,
                 down,
                 128});

            const int here = ring * (segments + 1) + segment;
            const int below = here + segments + 1;
            // A cell has two triangles except at the poles, where a whole ring shares one point.
            // This one would have no area in the last band, and the other would have none in the
            // first. Both conditions also stop at the last ring, which has nothing below it.
            if (segment < segments && ring + 1 < rings)
                faces.push_back(Face(here, below, below + 1));
            if (segment < segments && ring > 0 && ring < rings)
                faces.push_back(Face(here, below + 1, here + 1));
        }
    }
    return Prepared(vertices, faces);
}

kv_model* MakeCube()
{
    std::vector<kv_vertex> vertices;
    std::vector<kv_face> faces;
    for (int side = 0; side < 6; ++side) {
        const int axis = side / 2;
        const int sign = side % 2 ? -1 : 1;
        // Each side has four vertices of its own, 24 in all, so that it can carry the whole map
        // and a normal that no other side affects.
        for (const kv_vector2 map : {kv_vector2{0, 0}, {KV_ONE, 0}, {KV_ONE, KV_ONE}, {0, KV_ONE}}) {
            kv_vertex& vertex = vertices.emplace_back(kv_vertex{.map = map});
            vertex.p[axis] = sign * KV_ONE;
            // The sign mirrors this axis on the negative sides. Without it their corners would run
            // the other way round and those faces would point inwards.
            vertex.p[(axis + 1) % 3] = sign * (2 * map[0] - KV_ONE);
            vertex.p[(axis + 2) % 3] = 2 * map[1] - KV_ONE;
        }
        faces.push_back(Face(4 * side, 4 * side + 1, 4 * side + 2, 1 << side));
        faces.push_back(Face(4 * side, 4 * side + 2, 4 * side + 3, 1 << side));
    }
    return Prepared(vertices, faces);
}

kv_material* MakeMaterial(std::uint32_t flags, kv_pixelmap* map, kv_pixelmap* shade_table)
{
    kv_material* material = KvMaterialAllocate(nullptr);
    material->flags = flags;
    material->colour_map = map;
    material->index_shade = shade_table;
    // Comes last so that it sees the flags, map and table set above.
    KvMaterialPrepare(material, KV_MATERIAL_PREP_ALL);
    return material;
}

kv_pixelmap* MakeMap(std::uint8_t type, int width, int height)
{
    constexpr int squares = 4;
    kv_pixelmap* map = KvPixelmapCreate(type, width, height, nullptr, 0);
    for (int row = 0; row < squares; ++row) {
        for (int column = 0; column < squares; ++column) {
            // The square at (1, 1) is index 0, the transparent spot. Squares with an odd sum are
            // the lightest grey, 63, and the rest are near the top of a coloured ramp: 124 in row
            // 0, 188 in row 1 and 252 in row 2.
            const int index = row == 1 && column == 1 ? 0 : (row + column) % 2 ? 63 : 64 * (1 + row % 3) + 60;
            // Each fill is given the size of the whole map, and later squares overwrite the
            // excess. The order from top left to bottom right is needed, and a size that is not a
            // multiple of 4 leaves no gap.
            KvPixelmapRectangleFill(map, column * width / squares, row * height / squares, width, height,
                                    PixelValue(type, index));
        }
    }
    return map;
}

kv_pixelmap* MakeShadeTable()
{
    kv_pixelmap* table = KvPixelmapCreate(KV_PMT_INDEX_8, 256, 64, nullptr, 0);
    for (int row = 0; row < 64; ++row)
        for (int index = 0; index < 256; ++index)
            KvPixelmapPixelSet(table, index, row, index / 64 * 64 + index % 64 * row / 63);
    // Row 63 leaves a colour as it is and row 0 takes it to the start of its own ramp. In between
    // the step is scaled: index 124 in row 21 gives 64 + 60 * 21 / 63 = 84.
    return table;
}

} // namespace kv::test
