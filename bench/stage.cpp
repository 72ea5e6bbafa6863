/*
 * Turns a scene into Kelvane's actors, model and material, and draws it with either renderer. The
 * constructor begins the library, builds the world and starts the renderer; the destructor ends
 * the two in reverse. The model and material hang on the world actor, and the copies under it
 * carry just their transforms. DrawFrame turns the copies and renders into the colour buffer, from
 * which Pixel reads back. The palette stays on this side: it is filled with the material and used
 * by Pixel to turn 8-bit indices into colours.
 */
#include "bench/stage.h"

#include <algorithm>
#include <cmath>

namespace bench {
namespace {

constexpr std::size_t bucket_count = 1024;

/// Room for a triangle and its own three vertices.
constexpr std::size_t heap_bytes_per_triangle = sizeof(kv_primitive) + 3 * 64;

// Rounds to the nearest unit, so 0.2 becomes 13107.
kv_scalar Fixed(double value)
{
    return static_cast<kv_scalar>(std::lround(value * KV_ONE));
}

// The scale is applied before rounding, so callers can negate or normalise a vector without losing
// precision.
kv_vector3 Fixed(const Vector3& v, double scale = 1)
{
    return {Fixed(v[0] * scale), Fixed(v[1] * scale), Fixed(v[2] * scale)};
}

// A full turn is KV_ONE units: 45 degrees give 8192.
kv_angle Degrees(double degrees)
{
    return static_cast<kv_angle>(Fixed(degrees / 360));
}

// Brightness must lie between 0 and 1 to fit a byte. At 1 the surface colour is (229, 153, 76).
Rgb Shade(double brightness)
{
    Rgb rgb;
    std::ranges::transform(surface_colour, rgb.begin(),
                           [&](float c) { return static_cast<std::uint8_t>(c * brightness * 255); });
    return rgb;
}

/// A palette entry for each 16 x 16 texels. Index 0 would be transparent, so it is left to the background.
kv_pixelmap* MakeTexture(std::array<Rgb, 256>& palette)
{
    kv_pixelmap* map = KvPixelmapCreate(KV_PMT_INDEX_8, texture_size, texture_size, nullptr, 0);
    for (std::int16_t y = 0; y < texture_size; ++y) {
        for (std::int16_t x = 0; x < texture_size; ++x) {
            // Texel (40, 20) gets index 1 * 16 + 2 = 18. The first block would be 0 and shares
            // index 1 with its neighbour.
            const int index = std::max(y / 16 * 16 + x / 16, 1);
            // The last texel of a block to be visited sets its colour. The chequerboard's squares
            // are two blocks wide, so no block straddles an edge.
            palette[index] = Texel(x, y);
            KvPixelmapPixelSet(map, x, y, index);
        }
    }
    return map;
}

std::vector<kv_face> Faces(const Mesh& mesh)
{
    std::vector<kv_face> faces;
    // Written as `i + 2 < size` so that an empty mesh does not wrap around below zero.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += mesh.strip ? 1 : 3) {
        // Every other triangle of a strip is wound the other way.
        const bool swapped = mesh.strip && i % 2 == 1;
        const std::uint16_t a = mesh.indices[i + swapped];
        const std::uint16_t b = mesh.indices[i + !swapped];
        const std::uint16_t c = mesh.indices[i + 2];

        // Compares positions after rounding, not indices. The vertices at a pole have different
        // indices, and in floating point may differ slightly, yet become one point in the model.
        const auto apart = [&](int m, int n) { return Fixed(mesh.positions[m]) != Fixed(mesh.positions[n]); };
        // Cube gives each side six indices, so i / 6 numbers the sides, and each gets its own
        // smoothing bit. The 16-bit field has room for 16 sides. A strip is one smooth surface.
        const std::size_t side = mesh.strip ? 0 : i / 6;
        if (apart(a, b) && apart(b, c) && apart(c, a))
            faces.push_back({.vertices = {a, b, c}, .smoothing = static_cast<std::uint16_t>(1 << side)});
    }
    return faces;
}

} // namespace

kv_model* MakeModel(const Mesh& mesh)
{
    const std::vector<kv_face> faces = Faces(mesh);
    kv_model* model = KvModelAllocate("mesh", mesh.positions.size(), faces.size());
    std::ranges::copy(faces, model->faces);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i)
        model->vertices[i].p = Fixed(mesh.positions[i]);
    // Spheres have no texture coordinates, so this does nothing for them. The mesh's normals are
    // not passed on.
    for (std::size_t i = 0; i < mesh.texture_coordinates.size(); ++i)
        model->vertices[i].map = {Fixed(mesh.texture_coordinates[i][0]),
                                  Fixed(mesh.texture_coordinates[i][1])};
    return model;
}

Stage::Stage(const Scene& scene, Renderer renderer, std::uint8_t pixel_type) : renderer_(renderer)
{
    KvBegin();
    colour_ = KvPixelmapCreate(pixel_type, width, height, nullptr, 0);
    world_ = KvActorAllocate(KV_ACTOR_NONE, nullptr);
    world_->model = KvModelAdd(MakeModel(scene.mesh));

    // Needs the colour buffer's type and, for depth sorting, the model's face count, so both are
    // set up before it.
    BeginRenderer(scene);
    world_->material = KvMaterialAdd(MakeMaterial(scene));
    AddCameraAndLight();

    // The newest child is drawn first.
    for (std::size_t i = scene.centres.size(); i-- > 0;) {
        kv_actor* copy = copies_.emplace_back(KvActorAdd(world_, KvActorAllocate(KV_ACTOR_MODEL, nullptr)));
        // Row 3 of the matrix is the translation. DrawFrame sets the turn and keeps this row.
        copy->transform.t.mat[3] = Fixed(scene.centres[i]);
    }
}

Stage::~Stage()
{
    // The renderer ends before the library it runs on. The heap and buckets lent to it are
    // members, so they outlive this body.
    renderer_ == Renderer::ZBuffer ? KvZbEnd() : KvZsEnd();
    KvEnd();
}

void Stage::BeginRenderer(const Scene& scene)
{
    if (renderer_ == Renderer::ZBuffer) {
        KvZbBegin(colour_->type, KV_PMT_DEPTH_16);
        depth_ = KvPixelmapMatch(colour_, KV_PMMATCH_DEPTH_16);
        return;
    }

    // Room for every triangle of every copy: "crowd" has 300 spheres of 224 triangles, 67200 in
    // all. The renderer is given a pointer to this memory, so the vector must not be resized
    // later.
    primitive_heap_.resize(scene.centres.size() * world_->model->nfaces * heap_bytes_per_triangle);
    KvZsBegin(colour_->type, primitive_heap_.data(), primitive_heap_.size());

    buckets_.resize(bucket_count);
    // The farthest cube corner lies at most 6 + 1.75 + 2.6 = 10.35 from the camera, within the
    // table's 12.
    order_table_ = {.buckets = buckets_.data(), .nbuckets = bucket_count, .max = Fixed(2 * camera_distance)};
    KvZsActorOrderTableSet(world_, &order_table_);
}

void Stage::AddCameraAndLight()
{
    camera_ = KvActorAdd(world_, KvActorAllocate(KV_ACTOR_CAMERA, nullptr));
    // Moves the camera by +6, where the OpenGL peer moves the world by -6. The view is the same.
    camera_->transform.t.mat[3] = {0, 0, Fixed(camera_distance)};
    *static_cast<kv_camera*>(camera_->type_record) = {
        .type = KV_CAMERA_PERSPECTIVE,
        .field_of_view = Degrees(field_of_view),
        .hither_z = Fixed(hither),
        .yon_z = Fixed(yon),
        .aspect = Fixed(static_cast<double>(width) / height),
    };

    kv_actor* light = KvActorAdd(world_, KvActorAllocate(KV_ACTOR_LIGHT, nullptr));
    light->transform.type = KV_TRANSFORM_LOOK_UP;
    // The light looks along its rays, the opposite of the direction towards it, hence the scale of
    // -1.
    light->transform.t.look_up = {.look = Fixed(towards_light, -1), .up = {0, KV_ONE, 0}};
    KvLightEnable(light);
}

kv_material* Stage::MakeMaterial(const Scene& scene)
{
    kv_material* material = KvMaterialAllocate("surface");
    if (scene.textured) {
        material->flags = KV_MATF_PERSPECTIVE;
        material->colour_map = MakeTexture(palette_);
        return material;
    }

    const auto [red, green, blue] = Shade(1);
    material->flags = KV_MATF_LIGHT | KV_MATF_SMOOTH;
    // Packed as 0xRRGGBB: (229, 153, 76) gives 0xE5994C.
    material->colour = red << 16 | green << 8 | blue;
    material->ka = Fixed(ambient);
    material->kd = UINT16_MAX;
    material->index_range = 254;
    // A ramp from black at index 0 to the full colour at 254. Index 127 is half as bright. Index 0
    // doubles as the background.
    for (int index = 0; index <= material->index_range; ++index)
        palette_[index] = Shade(static_cast<double>(index) / material->index_range);
    return material;
}

void Stage::DrawFrame(int frame)
{
    // The axis is scaled to unit length here, which glRotatef does by itself: (1, 1, 0) becomes
    // (46341, 46341, 0).
    const kv_vector3 axis = Fixed(spin_axis, 1 / std::hypot(spin_axis[0], spin_axis[1], spin_axis[2]));
    for (kv_actor* copy : copies_) {
        kv_matrix34& matrix = copy->transform.t.mat;
        // Saved and put back around the rotation, so that each copy turns in place. The angle
        // comes from the frame number alone, so frames can be drawn in any order.
        const kv_vector3 centre = matrix[3];
        KvMatrix34Rotate(&matrix, Degrees(frame), &axis);
        matrix[3] = centre;
    }

    KvPixelmapFill(colour_, 0);
    if (renderer_ == Renderer::ZBuffer) {
        // The largest 16-bit depth, so that the first surface drawn at a pixel is nearer.
        KvPixelmapFill(depth_, UINT16_MAX);
        KvZbSceneRenderAll(world_, camera_, colour_, depth_);
    } else {
        KvZsOrderTableClear(&order_table_);
        KvZsSceneRenderAll(world_, camera_, colour_, 0, KV_SORT_MEAN);
    }
}

Rgb Stage::Pixel(int x, int y) const
{
    const std::uint32_t value = KvPixelmapPixelGet(colour_, x, y);
    if (colour_->type == KV_PMT_INDEX_8)
        return palette_[value];

    const int bits = colour_->type == KV_PMT_RGB_555 ? 5 : 8;
    // Narrowing to a byte drops the channels above. In RGB 555, 0x7FFF with n = 1 gives 0x3FF,
    // then 0x1FF8, then 0xF8, so full intensity reads as 248.
    const auto channel = [&](int n) { return static_cast<std::uint8_t>(value >> n * bits << (8 - bits)); };
    return {channel(2), channel(1), channel(0)};
}

} // namespace bench
