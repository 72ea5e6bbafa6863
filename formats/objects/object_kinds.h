// The four kinds of object that datafiles hold. Their loads and saves differ only in these.
#pragma once

#include "formats/engine/datafile.h"
#include "formats/objects/templates.h"

#include <kelvane/datafile.h>

namespace kv {

template <typename Object>
struct ObjectReader {
    df_chunks_table chunks;
    df_stack_type stack_type;
    /// Checks and finishes an object whose chunks have all been read. May be null.
    void (*complete)(kv_datafile&, Object&);
};

extern const ObjectReader<kv_model> model_reader;
extern const ObjectReader<kv_material> material_reader;
extern const ObjectReader<kv_pixelmap> pixelmap_reader;
extern const ObjectReader<kv_actor> actor_reader;

// Each writes one object, without the END after it, and fails for one that could not be read back.
void ModelWriteChunks(kv_datafile& datafile, const kv_model& model);
void MaterialWriteChunks(kv_datafile& datafile, const kv_material& material);
void PixelmapWriteChunks(kv_datafile& datafile, const kv_pixelmap& pixelmap);
void ActorWriteChunks(kv_datafile& datafile, const kv_actor& actor);

} // namespace kv
