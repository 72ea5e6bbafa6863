// Turns what has been made into the library's records, and saves those in the current directory. The records
// last until `KvEnd`. A file that cannot be written is a failure.
#pragma once

#include "data/tools/mesh.h"
#include "data/tools/palette.h"

#include <kelvane/types.h>

#include <cstddef>
#include <string>
#include <vector>

struct kv_model;
struct kv_material;
struct kv_pixelmap;

namespace kv::data {

kv_matrix34 ToMatrix(const Transform& transform);

/// The registered material of that name. If there is none, one is made to stand for what a script defines.
kv_material* MaterialNamed(const std::string& name);

/// Welds equal corners, and leaves out the triangles that this collapses.
kv_model* ToModel(const char* name, const Mesh& mesh);

kv_pixelmap* ToPixelmap(const char* name, const IndexedPicture& picture);

/// Fails unless `saved`, the result of one of the library's savers, says that something was written.
void CheckSaved(const char* filename, std::size_t saved);

// What is alone in its file has the name of the file.
void SaveModel(const char* filename, const Mesh& mesh);
void SavePixelmap(const char* filename, const IndexedPicture& picture);
void SavePalette(const char* filename, const Palette& palette);

void SaveBytes(const char* filename, const std::string& bytes);

} // namespace kv::data
