// What the fuzz targets for files share: a library whose files are in memory, and whose reports come back.
#pragma once

#include <kelvane/kelvane.h>

#include <string>

namespace kv::fuzz {

/// Ends the program, as a finding, when a promise of the library is broken.
void Require(bool kept, const char* promise);

/// Runs the library for a scope. Some maps, tables, materials and models are registered for files to name.
class FuzzedLibrary {
public:
    FuzzedLibrary();
    FuzzedLibrary(const FuzzedLibrary&) = delete;
    FuzzedLibrary& operator=(const FuzzedLibrary&) = delete;
    ~FuzzedLibrary();

    /// The bytes of a file in memory, which is made if it is not there.
    static std::string& File(const std::string& name);

    /// How many failures there have been since the last call.
    static int TakeFailures();

    /// The bytes of all the library's resources but the scratch block.
    static std::size_t MemoryInUse();
};

/// Registers what the seeds name: the map "map", the table "table", the materials "a" and "b", and the model
/// "model".
void RegisterNamedItems();

} // namespace kv::fuzz
