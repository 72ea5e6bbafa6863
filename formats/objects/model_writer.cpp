// Writes the chunks of a model.
#include "core/scene/pivot.h"
#include "formats/objects/chunk_shapes.h"
#include "formats/objects/model_rules.h"
#include "formats/objects/object_kinds.h"

#include <kelvane/material.h>

#include <algorithm>
#include <bit>

namespace kv {
namespace {

/// Numbers the materials of a model from 1, in order of first use, through a hash table of the numbers.
class MaterialNumbers {
public:
    /// Of no use if this fails the datafile.
    MaterialNumbers(kv_datafile& datafile, std::size_t nfaces)
        : nslots_(std::bit_ceil(2 * nfaces)),
          slots_(DfAllocate<std::uint16_t>(datafile, nslots_, KV_RES_MATERIAL_INDEX)),
          materials_(DfAllocate<const kv_material*>(datafile, nfaces, KV_RES_MATERIAL_INDEX))
    {
    }

    /// 0 for null.
    std::uint16_t NumberOf(const kv_material* material)
    {
        if (!material)
            return 0;
        // Linear probing, wrapped by the mask because the slot count is a power of two. With at
        // least twice as many slots as faces, a free one is always met and the loop ends: 5 faces
        // give bit_ceil(10) = 16 slots and a mask of 15.
        for (std::size_t i = Hash(material);; ++i) {
            // 0 marks a free slot, so the slots must start out zeroed.
            std::uint16_t& number = slots_.get()[i & (nslots_ - 1)];
            if (number == 0) {
                materials_.get()[count_] = material;
                number = ++count_;
            }
            if (materials_.get()[number - 1] == material)
                return number;
        }
    }

    // Number n is at index n - 1. The span is valid only as long as this object.
    std::span<const kv_material* const> Materials() const { return {materials_.get(), count_}; }

private:
    static std::size_t Hash(const kv_material* material)
    {
        constexpr std::uint64_t golden_ratio = 0x9E3779B97F4A7C15; // 2^64 / phi spreads nearby addresses.
        // The product wraps at 64 bits. Its upper half is used because the low bits of aligned
        // addresses are zero and stay so when multiplied.
        return reinterpret_cast<std::uintptr_t>(material) * golden_ratio >> 32;
    }

    // Must stay declared before `slots_`, whose initializer reads it.
    std::size_t nslots_;
    Owned<std::uint16_t> slots_;
    Owned<const kv_material*> materials_;
    std::uint16_t count_ = 0;
};

void ModelWrite(kv_datafile& datafile, const kv_model& model)
{
    // A copy, so that the caller's model keeps its flags and pivot.
    kv_model stored = model;
    stored.flags &= ~run_time_model_flags;
    stored.pivot = SourcePivot(model);
    RecordChunkWrite(datafile, Chunk::MODEL, model_template, &stored);
    if (stored.pivot != kv_vector3{})
        RecordChunkWrite(datafile, Chunk::PIVOT, pivot_template, &stored);
}

void VerticesWrite(kv_datafile& datafile, std::span<const kv_vertex> vertices)
{
    // The positions go first, because reading VERTEX_UV fills vertices that the model already has.
    ArrayChunkWrite(datafile, Chunk::VERTICES, vertex_template, vertices.data(), vertices.size());
    if (std::any_of(vertices.begin(), vertices.end(),
                    [](const kv_vertex& vertex) { return vertex.map != kv_vector2{}; }))
        ArrayChunkWrite(datafile, Chunk::VERTEX_UV, vertex_uv_template, vertices.data(), vertices.size());
}

void MaterialIndexWrite(kv_datafile& datafile, std::span<const kv_material* const> materials)
{
    const df_file_primitives& prims = *datafile.prims;
    // The length precedes the body in the file, so it is added up beforehand and must match what
    // is written below.
    std::uint32_t length = prims.count_size(datafile);
    for (const kv_material* material : materials)
        length += prims.name_size(datafile, material->identifier);

    prims.chunk_write(datafile, Chunk::MATERIAL_INDEX, length);
    prims.count_write(datafile, materials.size());
    for (const kv_material* material : materials)
        prims.name_write(datafile, material->identifier);
}

/// The names of the materials, then each face's number among them. Nothing when no face has one.
void FaceMaterialWrite(kv_datafile& datafile, std::span<const kv_face> faces)
{
    const auto count = static_cast<std::uint32_t>(faces.size());
    MaterialNumbers numbers(datafile, count);
    const Owned<std::uint16_t> indices(DfAllocate<std::uint16_t>(datafile, count, KV_RES_MATERIAL_INDEX));
    if (datafile.failed)
        return;
    // All faces are numbered before anything is written, since the names come first in the file.
    // Faces with materials A, null, B, A get 1, 0, 2, 1, and the names are A, B.
    for (std::size_t i = 0; i < count; ++i)
        indices.get()[i] = numbers.NumberOf(faces[i].material);
    if (numbers.Materials().empty())
        return;

    MaterialIndexWrite(datafile, numbers.Materials());
    BlockChunkWrite(datafile, Chunk::FACE_MATERIAL,
                    {.data = indices.get(), .per_row = count, .rows = 1, .size = sizeof(std::uint16_t)});
}

void FacesWrite(kv_datafile& datafile, std::span<const kv_face> faces)
{
    // The reader takes the number of FACE_MATERIAL entries from the faces it has already loaded.
    ArrayChunkWrite(datafile, Chunk::FACES, face_template, faces.data(), faces.size());
    FaceMaterialWrite(datafile, faces);
}

} // namespace

void ModelWriteChunks(kv_datafile& datafile, const kv_model& model)
{
    // A null array counts as empty whatever its count says, so faces without vertices fail the
    // corner check.
    const std::span<const kv_vertex> vertices(model.vertices, model.vertices ? model.nvertices : 0);
    const std::span<const kv_face> faces(model.faces, model.faces ? model.nfaces : 0);
    CheckCorners(datafile, faces, vertices.size());

    // The other chunks are read into the model that this one puts on the stack.
    ModelWrite(datafile, model);
    if (!vertices.empty())
        VerticesWrite(datafile, vertices);
    if (!faces.empty())
        FacesWrite(datafile, faces);
}

} // namespace kv
