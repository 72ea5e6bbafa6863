/*
 * Converts meshes, pictures and transforms to the library's records and writes them out. Geometry
 * passes through one rounding to scalars, and corners are compared only after it, so what counts
 * as equal is what is equal in the saved file. Models are gathered in full before their record is
 * allocated, because its size is fixed then. Each saver ends in CheckSaved, which turns a result
 * of zero into a failure.
 */
#include "data/tools/files.h"

#include <kelvane/kelvane.h>

#include <array>
#include <cstring>
#include <fstream>
#include <map>

namespace kv::data {
namespace {

kv_scalar ToScalar(double value)
{
    // Rounds to the nearest, as the cast alone would cut toward zero and a value just under 1
    // would miss KV_ONE. The scaled value must fit in a kv_scalar.
    return static_cast<kv_scalar>(std::round(value * KV_ONE));
}

kv_vector3 ToVector(Vec3 v)
{
    return {ToScalar(v.x), ToScalar(v.y), ToScalar(v.z)};
}

/// Numbers the distinct corners of a mesh in the order they are met.
class Welder {
public:
    std::uint16_t Add(const Corner& corner)
    {
        // Corners match only if both position and map coordinates do, so a seam in the map keeps
        // two vertices at one point. A new corner gets the count so far as its number: 0, then 1,
        // and so on. Numbers have 16 bits, which limits a mesh to 65536 distinct corners.
        const kv_vertex vertex{ToVector(corner.point), {ToScalar(corner.u), ToScalar(corner.v)}};
        const std::array key{vertex.p[0], vertex.p[1], vertex.p[2], vertex.map[0], vertex.map[1]};
        const auto [entry, is_new] = numbers_.try_emplace(key, vertices_.size());
        if (is_new)
            vertices_.push_back(vertex);
        return entry->second;
    }

    const std::vector<kv_vertex>& Vertices() const { return vertices_; }

private:
    std::map<std::array<kv_scalar, 5>, std::uint16_t> numbers_;
    std::vector<kv_vertex> vertices_;
};

bool IsCollapsed(const Triangle& triangle)
{
    // Tests the rounded points, so corners that differ only by less than the rounding count as
    // one. Map coordinates are ignored: they give a triangle no area.
    const kv_vector3 a = ToVector(triangle.corners[0].point);
    const kv_vector3 b = ToVector(triangle.corners[1].point);
    const kv_vector3 c = ToVector(triangle.corners[2].point);
    return a == b || b == c || c == a;
}

kv_pixelmap* NewPixelmap(const char* name, std::uint8_t type, int width, int height, const void* rows)
{
    kv_pixelmap* pixelmap = KvPixelmapCreate(type, width, height, nullptr, 0);
    pixelmap->identifier = KvResourceStringDup(pixelmap, name);

    // The source rows are packed with no gaps, while the pixelmap has a row length of its own, so
    // each row is copied separately.
    const std::size_t row_bytes = width * KvPixelTypeBits(pixelmap) / 8;
    for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<char*>(pixelmap->pixels) + y * pixelmap->row_bytes,
                    static_cast<const char*>(rows) + y * row_bytes, row_bytes);
    }
    return pixelmap;
}

} // namespace

kv_matrix34 ToMatrix(const Transform& transform)
{
    return {ToVector(transform.x), ToVector(transform.y), ToVector(transform.z), ToVector(transform.origin)};
}

kv_material* MaterialNamed(const std::string& name)
{
    kv_material* material = KvMaterialFind(name.c_str());
    if (!material) {
        material = KvMaterialAllocate(name.c_str());
        KvMaterialAdd(material);
    }
    return material;
}

kv_model* ToModel(const char* name, const Mesh& mesh)
{
    Welder welder;
    std::vector<kv_face> faces;
    for (const Triangle& triangle : mesh.triangles) {
        // Skipped before welding, or its corners could leave vertices that no face uses.
        if (IsCollapsed(triangle))
            continue;
        const auto& [a, b, c] = triangle.corners;
        faces.push_back({.vertices = {welder.Add(a), welder.Add(b), welder.Add(c)},
                         .material = triangle.material.empty() ? nullptr : MaterialNamed(triangle.material),
                         .smoothing = triangle.smoothing,
                         .flags = triangle.hidden_edges});
    }

    kv_model* model = KvModelAllocate(name, welder.Vertices().size(), faces.size());
    std::ranges::copy(welder.Vertices(), model->vertices);
    std::ranges::copy(faces, model->faces);
    return model;
}

kv_pixelmap* ToPixelmap(const char* name, const IndexedPicture& picture)
{
    return NewPixelmap(name, KV_PMT_INDEX_8, picture.width, picture.height, picture.indices.data());
}

void CheckSaved(const char* filename, std::size_t saved)
{
    if (saved == 0)
        KvFailure("Could not write '%s'", filename);
}

void SaveModel(const char* filename, const Mesh& mesh)
{
    CheckSaved(filename, KvModelSave(filename, ToModel(filename, mesh)));
}

void SavePixelmap(const char* filename, const IndexedPicture& picture)
{
    CheckSaved(filename, KvPixelmapSave(filename, ToPixelmap(filename, picture)));
}

void SavePalette(const char* filename, const Palette& palette)
{
    // A palette is stored as a pixelmap one pixel wide, with an entry in each row.
    const kv_pixelmap* column =
        NewPixelmap(filename, KV_PMT_RGBX_888, 1, Palette::size, palette.Entries().data());
    CheckSaved(filename, KvPixelmapSave(filename, column));
}

void SaveBytes(const char* filename, const std::string& bytes)
{
    std::ofstream file(filename, std::ios::binary);
    file << bytes;
    // Closing flushes what is still buffered, and that can fail too, so the stream is tested only
    // afterwards. Empty `bytes` give a size of zero, which also counts as a failure.
    file.close();
    CheckSaved(filename, file ? bytes.size() : 0);
}

} // namespace kv::data
