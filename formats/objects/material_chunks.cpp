// Reads and writes the chunks of a material: its record, then the names of its map and tables.
#include "formats/objects/chunk_shapes.h"
#include "formats/objects/object_kinds.h"

#include <kelvane/material.h>
#include <kelvane/pixelmap.h>
#include <kelvane/registry.h>

namespace kv {
namespace {

// Turns a material into chunks and back. Its record comes first, since each reference chunk fills
// a field of the material that the record left on top of the stack. Loading and saving share one
// table that ties a chunk to its field and its lookup function, so the two directions agree on
// what a reference means.
struct MapReference {
    Chunk id;
    kv_pixelmap* kv_material::*field;
    kv_pixelmap* (*find)(const char* pattern);
};

/// In the order in which they are written.
constexpr MapReference map_references[] = {
    {Chunk::COLOUR_MAP_REF, &kv_material::colour_map, KvMapFind},
    {Chunk::INDEX_SHADE_REF, &kv_material::index_shade, KvTableFind},
    {Chunk::INDEX_BLEND_REF, &kv_material::index_blend, KvTableFind},
    {Chunk::SCREENDOOR_REF, &kv_material::screen_door, KvTableFind},
};

void MaterialRead(kv_datafile& datafile, const df_chunk&)
{
    kv_material* material = KvMaterialAllocate(nullptr);
    // The stack takes the material before its record is read, so a failed read leaves it with an
    // owner.
    if (DfStackPush(datafile, DF_TYPE_MATERIAL, material))
        RecordRead(datafile, material_template, material);
}

void MaterialMapRefRead(kv_datafile& datafile, const df_chunk& chunk)
{
    auto* material = DfStackTop<kv_material>(datafile, DF_TYPE_MATERIAL);
    for (const MapReference& reference : map_references) {
        if (material && reference.id == chunk.id)
            material->*reference.field = ReferenceRead(datafile, reference.find);
    }
}

// A new reference needs an entry here as well as in `map_references`, or its chunk is written but
// has no handler.
constexpr df_chunk_handler material_chunks[] = {
    {Chunk::END, ChunkEndRead},
    {Chunk::MATERIAL, MaterialRead},
    {Chunk::COLOUR_MAP_REF, MaterialMapRefRead},
    {Chunk::INDEX_BLEND_REF, MaterialMapRefRead},
    {Chunk::INDEX_SHADE_REF, MaterialMapRefRead},
    {Chunk::SCREENDOOR_REF, MaterialMapRefRead},
};

} // namespace

const ObjectReader<kv_material> material_reader{material_chunks, DF_TYPE_MATERIAL, nullptr};

void MaterialWriteChunks(kv_datafile& datafile, const kv_material& material)
{
    RecordChunkWrite(datafile, Chunk::MATERIAL, material_template, &material);
    for (const MapReference& reference : map_references) {
        // Only the identifier is stored, so the pixelmap itself must be findable by that name at
        // load time. A null field writes no chunk.
        if (const kv_pixelmap* map = material.*reference.field)
            NameChunkWrite(datafile, reference.id, map->identifier);
    }
}

} // namespace kv
