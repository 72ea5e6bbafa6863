// Loading and saving models, materials, pixelmaps and actor trees as datafiles, and loading materials
// from scripts. docs/formats.md describes the files.
//
// A load returns new records under the anchor, neither registered nor prepared. The names in a file are
// looked up in the registries as it is read, so register maps and tables before loading materials,
// materials before models, and both before actors. A file that does not open, or is no datafile, gives
// nothing and no report. A damaged one gives one failure, then the whole objects before the damage.
//
// A save returns how many objects it wrote, or 0 when the file did not open or a write failed. Objects
// that cannot be saved give one failure and 0, and an existing file is left as it was.
#pragma once

#include <cstdint>

struct kv_actor;
struct kv_material;
struct kv_model;
struct kv_pixelmap;

/// The forms of a datafile. Loads tell them apart by themselves.
enum : std::int32_t {
    DF_FORM_BINARY = 0,
    DF_FORM_TEXT = 1,
    DF_FORM_UNKNOWN = 2, ///< A file that is no datafile.
};

/// Chooses the form of later saves, and returns the one before it. `KvBegin` chooses binary.
std::int32_t DfWriteModeSet(std::int32_t form);

/// Loads up to `max` models into `models` and returns how many.
std::uint32_t KvModelLoadMany(const char* filename, kv_model** models, std::uint16_t max);

/// The first model of the file, or null.
kv_model* KvModelLoad(const char* filename);

/// Saves `count` models, or every registered one when `models` is null.
std::uint32_t KvModelSaveMany(const char* filename, const kv_model* const* models, std::uint16_t count);

/// Saves one model. Its materials are stored by name.
std::uint32_t KvModelSave(const char* filename, const kv_model* model);

/// Loads up to `max` materials into `materials` and returns how many.
std::uint32_t KvMaterialLoadMany(const char* filename, kv_material** materials, std::uint16_t max);

/// The first material of the file, or null.
kv_material* KvMaterialLoad(const char* filename);

/// Saves `count` materials, or every registered one when `materials` is null.
std::uint32_t KvMaterialSaveMany(const char* filename, const kv_material* const* materials,
                                 std::uint16_t count);

/// Saves one material. Its map and tables are stored by name.
std::uint32_t KvMaterialSave(const char* filename, const kv_material* material);

/// Loads up to `max` pixelmaps into `pixelmaps` and returns how many. A palette stored with one becomes
/// its `map`: a pixelmap of its own, which is not counted and not freed with it.
std::uint32_t KvPixelmapLoadMany(const char* filename, kv_pixelmap** pixelmaps, std::uint16_t max);

/// The first pixelmap of the file, or null.
kv_pixelmap* KvPixelmapLoad(const char* filename);

/// Saves `count` pixelmaps, whose pixels must be in memory.
std::uint32_t KvPixelmapSaveMany(const char* filename, const kv_pixelmap* const* pixelmaps,
                                 std::uint16_t count);

/// Saves one pixelmap, with its `map`.
std::uint32_t KvPixelmapSave(const char* filename, const kv_pixelmap* pixelmap);

/// Loads up to `max` actor trees into `actors` and returns how many. Every list of children comes back
/// in the reverse of the order that was saved.
std::uint32_t KvActorLoadMany(const char* filename, kv_actor** actors, std::uint16_t max);

/// The first actor tree of the file, or null.
kv_actor* KvActorLoad(const char* filename);

/// Saves `count` actors, each with its subtree.
std::uint32_t KvActorSaveMany(const char* filename, const kv_actor* const* actors, std::uint16_t count);

/// Saves one actor and its subtree. Models and materials are stored by name.
std::uint32_t KvActorSave(const char* filename, const kv_actor* actor);

/// Reads up to `max` definitions of a material script into `materials` and returns how many.
std::uint32_t KvMaterialScriptLoadMany(const char* filename, kv_material** materials, std::uint16_t max);

/// The first material of the script, or null.
kv_material* KvMaterialScriptLoad(const char* filename);
