// Loading the files that options name. Each loader lists what it found on standard output and registers
// it, so that later files can refer to it. A file that yields nothing is a failure.
#pragma once

namespace kv::meshlook {

void LoadShadeTables(const char* file);

/// `argument` is "file[,name[,name...]]": the names replace those of the file's first maps.
void LoadTextures(const char* argument);

void LoadMaterials(const char* file);
void LoadMaterialScript(const char* file);
void LoadModels(const char* file);

} // namespace kv::meshlook
