// Reads the chunks of a model, those of two older layouts included.
#include "formats/engine/blocks.h"
#include "formats/objects/chunk_shapes.h"
#include "formats/objects/model_rules.h"
#include "formats/objects/object_kinds.h"

#include <kelvane/registry.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace kv {
namespace {

constexpr std::uint16_t every_smoothing_group = 0xFFFF;
constexpr int smoothing_groups = 16;

/// Fails for more vertices, faces or names than a 16-bit count can hold.
bool CountFits(kv_datafile& datafile, std::size_t count, const char* items)
{
    if (count > std::numeric_limits<std::uint16_t>::max())
        DfFail(datafile, "Too many %s: %zu", items, count);
    return !datafile.failed;
}

/// The arrays are under the datafile until a model takes them. They are null after a failure.
kv_vertex* ReadVertices(kv_datafile& datafile, const df_struct_template& layout, std::uint32_t count)
{
    if (!CountFits(datafile, count, "vertices"))
        return nullptr;
    auto* vertices = DfAllocate<kv_vertex>(datafile, count, KV_RES_VERTICES);
    DfStructArrayRead(datafile, layout, vertices, count);
    return datafile.failed ? nullptr : vertices;
}

kv_face* AllocateFaces(kv_datafile& datafile, std::uint32_t count)
{
    return CountFits(datafile, count, "faces") ? DfAllocate<kv_face>(datafile, count, KV_RES_FACES) : nullptr;
}

void GiveVertices(kv_model& model, kv_vertex* vertices, std::uint32_t count)
{
    KvResourceReparent(&model, vertices);
    KvResourceFree(std::exchange(model.vertices, vertices));
    model.nvertices = count;
}

/// A face that is in no smoothing group is put in all of them.
void GiveFaces(kv_model& model, kv_face* faces, std::uint32_t count)
{
    for (kv_face& face : std::span(faces, count)) {
        if (face.smoothing == 0)
            face.smoothing = every_smoothing_group;
    }
    KvResourceReparent(&model, faces);
    KvResourceFree(std::exchange(model.faces, faces));
    model.nfaces = count;
}

/// A list of materials that has been taken off the stack.
class MaterialList {
public:
    explicit MaterialList(kv_datafile& datafile)
        : materials_(DfStackPop<kv_material*>(datafile, DF_TYPE_MATERIAL_LIST, &count_))
    {
    }

    /// Null beyond the list.
    kv_material* operator[](std::size_t index) const
    {
        return index < count_ ? materials_.get()[index] : nullptr;
    }

private:
    std::uint32_t count_ = 0;
    Owned<kv_material*> materials_;
};

/// Pushes a list of `count` nulls, and returns it. Empty after a failure.
std::span<kv_material*> PushMaterialList(kv_datafile& datafile, std::uint32_t count)
{
    auto* list = DfAllocate<kv_material*>(datafile, count, KV_RES_MATERIAL_INDEX);
    if (!DfStackPush(datafile, DF_TYPE_MATERIAL_LIST, list, count))
        return {};
    return {list, count};
}

/// A model without arrays, or null after a failure.
Owned<kv_model> ReadModelRecord(kv_datafile& datafile, const df_struct_template& layout)
{
    Owned<kv_model> model(DfChecked(datafile, KvModelAllocate(nullptr, 0, 0)));
    if (model) {
        RecordRead(datafile, layout, model.get());
        model->flags &= ~run_time_model_flags;
    }
    return model;
}

// The current layout: the model comes first, and the other chunks fill it.

void ModelRead(kv_datafile& datafile, const df_chunk&)
{
    DfStackPush(datafile, DF_TYPE_MODEL, ReadModelRecord(datafile, model_template).release());
}

void PivotRead(kv_datafile& datafile, const df_chunk&)
{
    if (auto* model = DfStackTop<kv_model>(datafile, DF_TYPE_MODEL))
        RecordRead(datafile, pivot_template, model);
}

void VerticesRead(kv_datafile& datafile, const df_chunk& chunk)
{
    auto* model = DfStackTop<kv_model>(datafile, DF_TYPE_MODEL);
    if (!model)
        return;
    if (kv_vertex* vertices = ReadVertices(datafile, vertex_template, chunk.count))
        GiveVertices(*model, vertices, chunk.count);
}

void VertexUvRead(kv_datafile& datafile, const df_chunk& chunk)
{
    auto* model = DfStackTop<kv_model>(datafile, DF_TYPE_MODEL);
    if (!model)
        return;
    if (chunk.count > model->nvertices)
        return DfFail(datafile, "Vertex UV: too many entries");
    DfStructArrayRead(datafile, vertex_uv_template, model->vertices, chunk.count);
}

void FacesRead(kv_datafile& datafile, const df_chunk& chunk)
{
    auto* model = DfStackTop<kv_model>(datafile, DF_TYPE_MODEL);
    kv_face* faces = AllocateFaces(datafile, chunk.count);
    if (!model || !faces)
        return;
    DfStructArrayRead(datafile, face_template, faces, chunk.count);
    GiveFaces(*model, faces, chunk.count);
}

void MaterialIndexRead(kv_datafile& datafile, const df_chunk& chunk)
{
    if (!CountFits(datafile, chunk.count, "material names"))
        return;
    // Entry 0 stays null, for the faces that have no material.
    const std::span<kv_material*> list = PushMaterialList(datafile, chunk.count + 1);
    for (std::size_t i = 1; i < list.size() && !datafile.failed; ++i)
        list[i] = ReferenceRead(datafile, KvMaterialFind);
}

void FaceMaterialRead(kv_datafile& datafile, const df_chunk&)
{
    const MaterialList materials(datafile);
    auto* model = DfStackTop<kv_model>(datafile, DF_TYPE_MODEL);
    if (!model)
        return;

    std::uint32_t count = model->nfaces;
    const Owned<std::uint16_t> indices(DfAllocate<std::uint16_t>(datafile, count, KV_RES_MATERIAL_INDEX));
    if (!indices || !datafile.prims->block_read(datafile, indices.get(), count, sizeof(std::uint16_t), 0))
        return;
    for (std::size_t i = 0; i < count; ++i)
        model->faces[i].material = materials[indices.get()[i]];
}

/// A list that no FACE_MATERIAL has used must not hide the model under it.
void ModelEndRead(kv_datafile& datafile, const df_chunk& chunk)
{
    while (DfStackTopType(datafile) == DF_TYPE_MATERIAL_LIST)
        DfStackDrop(datafile);
    ChunkEndRead(datafile, chunk);
}

// The layout before it: a model has no flags, and a face has the number of one smoothing group.

void OldModel1Read(kv_datafile& datafile, const df_chunk&)
{
    DfStackPush(datafile, DF_TYPE_MODEL, ReadModelRecord(datafile, old_model_1_template).release());
}

void OldFaces1Read(kv_datafile& datafile, const df_chunk& chunk)
{
    auto* model = DfStackTop<kv_model>(datafile, DF_TYPE_MODEL);
    kv_face* faces = AllocateFaces(datafile, chunk.count);
    if (!model || !faces)
        return;
    DfStructArrayRead(datafile, old_face_1_template, faces, chunk.count);
    for (kv_face& face : std::span(faces, chunk.count)) {
        if (face.smoothing != 0)
            face.smoothing = 1 << (face.smoothing - 1) % smoothing_groups;
    }
    GiveFaces(*model, faces, chunk.count);
}

// The oldest layout: the materials, vertices and faces wait on the stack for the model, which comes last.
// A chunk has no count; it holds as many records as fit its length, and the rest is passed over.

void OldMaterialIndexRead(kv_datafile& datafile, const df_chunk& chunk)
{
    IncomingBlock body(datafile, nullptr, chunk.length, 1, KV_RES_SCRATCH);
    if (!body.AppendFromFile())
        DfFail(datafile, "could not read material index");
    const Owned<char> names(static_cast<char*>(body.Finish()));
    if (!names)
        return;

    const std::size_t count = std::count(names.get(), names.get() + chunk.length, '\0');
    if (!CountFits(datafile, count, "material names"))
        return;
    const char* name = names.get();
    for (kv_material*& material : PushMaterialList(datafile, count)) {
        material = KvMaterialFind(DfNameOf(name).data());
        name += std::strlen(name) + 1;
    }
}

void OldVerticesRead(kv_datafile& datafile, const df_chunk& chunk)
{
    const df_struct_template& layout =
        chunk.id == Chunk::OLD_VERTICES ? vertex_template : old_vertex_uv_template;
    const std::uint32_t record_size = datafile.prims->struct_size(datafile, layout, nullptr);
    const std::uint32_t count = chunk.length / record_size;
    if (DfStackPush(datafile, DF_TYPE_VERTICES, ReadVertices(datafile, layout, count), count))
        datafile.prims->skip(datafile, chunk.length % record_size);
}

void OldFacesRead(kv_datafile& datafile, const df_chunk& chunk)
{
    std::uint32_t nvertices = 0;
    Owned<kv_vertex> vertices = DfStackPop<kv_vertex>(datafile, DF_TYPE_VERTICES, &nvertices);
    const MaterialList materials(datafile);
    DfStackPush(datafile, DF_TYPE_VERTICES, vertices.release(), nvertices);

    const std::uint32_t record_size = datafile.prims->struct_size(datafile, old_face_template, nullptr);
    const std::uint32_t count = chunk.length / record_size;
    kv_face* faces = AllocateFaces(datafile, count);
    if (!DfStackPush(datafile, DF_TYPE_FACES, faces, count))
        return;
    for (kv_face& face : std::span(faces, count)) {
        kv_old_face old{};
        datafile.prims->struct_read(datafile, old_face_template, &old);
        if (datafile.failed)
            return;
        std::copy_n(old.vertices, 3, face.vertices);
        face.material = materials[old.material];
        face.smoothing = static_cast<std::uint16_t>(old.smoothing);
        face.flags = static_cast<std::uint8_t>(old.smoothing >> smoothing_groups);
    }
    datafile.prims->skip(datafile, chunk.length % record_size);
}

void OldModelRead(kv_datafile& datafile, const df_chunk&)
{
    Owned<kv_model> model = ReadModelRecord(datafile, model_template);
    std::uint32_t nfaces = 0;
    std::uint32_t nvertices = 0;
    Owned<kv_face> faces = DfStackPop<kv_face>(datafile, DF_TYPE_FACES, &nfaces);
    Owned<kv_vertex> vertices = DfStackPop<kv_vertex>(datafile, DF_TYPE_VERTICES, &nvertices);
    if (datafile.failed)
        return;
    GiveVertices(*model, vertices.release(), nvertices);
    GiveFaces(*model, faces.release(), nfaces);
    DfStackPush(datafile, DF_TYPE_MODEL, model.release());
}

constexpr df_chunk_handler model_chunks[] = {
    {Chunk::END, ModelEndRead},
    {Chunk::OLD_MATERIAL_INDEX, OldMaterialIndexRead},
    {Chunk::OLD_VERTICES, OldVerticesRead},
    {Chunk::OLD_VERTICES_UV, OldVerticesRead},
    {Chunk::OLD_FACES, OldFacesRead},
    {Chunk::OLD_MODEL, OldModelRead},
    {Chunk::OLD_FACES_1, OldFaces1Read, /*wants_count=*/true},
    {Chunk::OLD_MODEL_1, OldModel1Read},
    {Chunk::MODEL, ModelRead},
    {Chunk::MATERIAL_INDEX, MaterialIndexRead, /*wants_count=*/true},
    {Chunk::VERTICES, VerticesRead, /*wants_count=*/true},
    {Chunk::VERTEX_UV, VertexUvRead, /*wants_count=*/true},
    {Chunk::FACES, FacesRead, /*wants_count=*/true},
    {Chunk::FACE_MATERIAL, FaceMaterialRead},
    {Chunk::PIVOT, PivotRead},
};

void CompleteModel(kv_datafile& datafile, kv_model& model)
{
    CheckCorners(datafile, {model.faces, model.nfaces}, model.nvertices);
}

} // namespace

const ObjectReader<kv_model> model_reader{model_chunks, DF_TYPE_MODEL, CompleteModel};

} // namespace kv
