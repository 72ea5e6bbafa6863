// The public loads and saves.
#include "formats/objects/chunk_shapes.h"
#include "formats/objects/object_kinds.h"

#include <kelvane/datafile.h>
#include <kelvane/library.h>
#include <kelvane/registry.h>

namespace kv {
namespace {

// Loads and saves models, materials, pixelmaps and actors through shared templates; each public
// function only supplies the reader or the save request for its kind. A load interprets chunks
// until an object of the wanted type is on top of the datafile's stack, then pops, completes and
// hands it to the caller. A save runs the same writing code twice, first on a rehearsal and then
// on the named file, so an object that cannot be written is found before that file is opened.
// Errors collect in the datafile's failed flag, which the steps check instead of passing codes
// around.
constexpr std::uint32_t file_version = 2;

/// Reads on until an object of `type` is finished on top of the stack. False when the file holds no more.
bool ReadUpToObject(kv_datafile& datafile, df_chunks_table chunks, df_stack_type type)
{
    // An END may close something else, such as a light on its own. That stays on the stack, unused.
    std::size_t size_at_last_end = datafile.stack.size;
    while (DfChunksInterpret(datafile, chunks)) {
        if (DfStackTopType(datafile) == type)
            return true;
        // Anything pushed after this point belongs to an object whose END has not been read, which
        // is how the code below tells an unfinished object from a plain end of file.
        size_at_last_end = datafile.stack.size;
    }
    const bool on_top = DfStackTopType(datafile) == type;
    if (!on_top && datafile.stack.size == size_at_last_end)
        return false;

    // The last END may be missing. But with more than one object left, the top one is only a part, such as
    // a child actor or a palette.
    const std::size_t objects_left = datafile.stack.size - 1;
    // A stack size of 2 with the wanted type on top leaves one object, which is accepted without
    // its END. A size of 3 leaves two, so the file broke off inside a larger object.
    if (!on_top || objects_left > 1)
        DfFail(datafile, "Unexpected EOF in object");
    // An object of the right type may be on top even though one of its chunks failed, so the flag
    // has the last word.
    return !datafile.failed;
}

/// The next whole object, or null at the end of the file and after a failure.
template <typename Object>
Object* ReadObject(kv_datafile& datafile, const ObjectReader<Object>& reader)
{
    if (!ReadUpToObject(datafile, reader.chunks, reader.stack_type))
        return nullptr;
    // Owned holds the object until the end, so one that `complete` rejects is freed here and does
    // not reach the caller.
    Owned<Object> object = DfStackPop<Object>(datafile, reader.stack_type);
    if (object && reader.complete)
        reader.complete(datafile, *object);
    return datafile.failed ? nullptr : object.release();
}

// Returns how many objects were stored, in file order. A failure ends the loop but keeps what came
// before it: with `max` 3 and a bad second object the result is 1, and objects[1] and objects[2]
// are not written to. A short count therefore does not tell a failure from the end of the file.
template <typename Object>
std::uint32_t LoadMany(const ObjectReader<Object>& reader, const char* filename, Object** objects,
                       std::uint16_t max)
{
    kv_datafile* datafile = DfOpen(filename, /*write=*/false);
    if (!datafile)
        return 0;

    std::uint32_t count = 0;
    while (count < max) {
        Object* object = ReadObject(*datafile, reader);
        if (!object)
            break;
        objects[count++] = object;
    }
    DfClose(datafile);
    return count;
}

// Reads no further than the first object of the kind. The pointer starts as null because LoadMany
// stores nothing when it finds none.
template <typename Object>
Object* LoadOne(const ObjectReader<Object>& reader, const char* filename)
{
    Object* object = nullptr;
    LoadMany(reader, filename, &object, 1);
    return object;
}

/// What a save is asked to write.
template <typename Object>
struct SaveRequest {
    df_file_type file_type;
    void (*write_chunks)(kv_datafile&, const Object&);
    // Null selects the registry instead, and `count` is then ignored.
    const Object* const* objects;
    std::uint16_t count;
    kv_registry* registry = nullptr; ///< Stands in for a null array.
};

void FileInfoWrite(kv_datafile& datafile, df_file_type type)
{
    const file_info info{type, file_version};
    RecordChunkWrite(datafile, Chunk::FILE_INFO, file_info_template, &info);
}

// A lambda with captures cannot become a plain function pointer, so the visitor's address travels
// as the untyped argument and is cast back for each item. `visit` is a local copy that outlives
// the walk.
template <typename Visitor>
void ForEachRegistered(kv_registry* registry, Visitor visit)
{
    const kv_enum_fn callback = [](void* item, void* visitor) {
        (*static_cast<Visitor*>(visitor))(item);
        return 0;
    };
    KvRegistryForEach(registry, nullptr, callback, &visit);
}

/// Writes a whole file and closes it. Returns how many objects it holds, or nothing if anything failed.
template <typename Object>
std::optional<std::uint32_t> WriteFile(kv_datafile* datafile, const SaveRequest<Object>& request)
{
    // Lets callers pass on the result of an open without checking it.
    if (!datafile)
        return std::nullopt;

    std::uint32_t count = 0;
    const auto write_object = [&](const void* object) {
        if (!object)
            return DfFail(*datafile, "Cannot save a null object");
        // Neither the array loop nor the registry walk is stopped by a failure, so the objects
        // after one are passed over here.
        if (datafile->failed)
            return;
        request.write_chunks(*datafile, *static_cast<const Object*>(object));
        // A load stops at this END to take the object off the stack; without it, the next object's
        // chunks would follow straight on.
        EmptyChunkWrite(*datafile, Chunk::END);
        ++count;
    };

    FileInfoWrite(*datafile, request.file_type);
    if (request.objects) {
        for (const Object* object : std::span(request.objects, request.count))
            write_object(object);
    } else if (request.registry) {
        ForEachRegistered(request.registry, write_object);
    } else {
        DfFail(*datafile, "Cannot save a null array");
    }
    // The close comes first on success and failure alike, and its result decides whether the count
    // means anything.
    return DfClose(datafile) ? std::optional(count) : std::nullopt;
}

// Returns the number of objects written, or 0 after a failure. An array with a `count` of 0 also
// gives 0, though its file is written and holds just the file info.
template <typename Object>
std::uint32_t SaveMany(const char* filename, const SaveRequest<Object>& request)
{
    if (!WriteFile(DfOpenRehearsal(), request))
        return 0;
    return WriteFile(DfOpen(filename, /*write=*/true), request).value_or(0);
}

} // namespace
} // namespace kv

std::uint32_t KvModelLoadMany(const char* filename, kv_model** models, std::uint16_t max)
{
    return kv::LoadMany(kv::model_reader, filename, models, max);
}

kv_model* KvModelLoad(const char* filename)
{
    return kv::LoadOne(kv::model_reader, filename);
}

// With a null array, all the models in the library's registry are saved.
std::uint32_t KvModelSaveMany(const char* filename, const kv_model* const* models, std::uint16_t count)
{
    return kv::SaveMany<kv_model>(
        filename, {kv::FILE_TYPE_MODEL, kv::ModelWriteChunks, models, count, &kv_library_state.models});
}

// The array passed on is the address of the parameter and so not null. A null model therefore
// fails the save instead of selecting the whole registry.
std::uint32_t KvModelSave(const char* filename, const kv_model* model)
{
    return KvModelSaveMany(filename, &model, 1);
}

std::uint32_t KvMaterialLoadMany(const char* filename, kv_material** materials, std::uint16_t max)
{
    return kv::LoadMany(kv::material_reader, filename, materials, max);
}

kv_material* KvMaterialLoad(const char* filename)
{
    return kv::LoadOne(kv::material_reader, filename);
}

std::uint32_t KvMaterialSaveMany(const char* filename, const kv_material* const* materials,
                                 std::uint16_t count)
{
    return kv::SaveMany<kv_material>(filename, {kv::FILE_TYPE_MATERIAL, kv::MaterialWriteChunks, materials,
                                                count, &kv_library_state.materials});
}

std::uint32_t KvMaterialSave(const char* filename, const kv_material* material)
{
    return KvMaterialSaveMany(filename, &material, 1);
}

std::uint32_t KvPixelmapLoadMany(const char* filename, kv_pixelmap** pixelmaps, std::uint16_t max)
{
    return kv::LoadMany(kv::pixelmap_reader, filename, pixelmaps, max);
}

kv_pixelmap* KvPixelmapLoad(const char* filename)
{
    return kv::LoadOne(kv::pixelmap_reader, filename);
}

// The request names no registry, so a null array fails here, unlike for models and materials. The
// same goes for actors.
std::uint32_t KvPixelmapSaveMany(const char* filename, const kv_pixelmap* const* pixelmaps,
                                 std::uint16_t count)
{
    return kv::SaveMany<kv_pixelmap>(filename,
                                     {kv::FILE_TYPE_PIXELMAP, kv::PixelmapWriteChunks, pixelmaps, count});
}

std::uint32_t KvPixelmapSave(const char* filename, const kv_pixelmap* pixelmap)
{
    return KvPixelmapSaveMany(filename, &pixelmap, 1);
}

std::uint32_t KvActorLoadMany(const char* filename, kv_actor** actors, std::uint16_t max)
{
    return kv::LoadMany(kv::actor_reader, filename, actors, max);
}

kv_actor* KvActorLoad(const char* filename)
{
    return kv::LoadOne(kv::actor_reader, filename);
}

std::uint32_t KvActorSaveMany(const char* filename, const kv_actor* const* actors, std::uint16_t count)
{
    return kv::SaveMany<kv_actor>(filename, {kv::FILE_TYPE_ACTORS, kv::ActorWriteChunks, actors, count});
}

std::uint32_t KvActorSave(const char* filename, const kv_actor* actor)
{
    return KvActorSaveMany(filename, &actor, 1);
}
