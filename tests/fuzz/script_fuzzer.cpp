// Reads the input as a material script, and prepares its materials.
#include "tests/fuzz/file_fuzzing.h"

#include <span>

namespace kv::fuzz {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzedLibrary library;
    FuzzedLibrary::File("input").assign(data, data + size);
    // Measured after the input is stored as a file, so that the file's own bytes belong to the
    // baseline and only what comes later can upset the last check.
    const std::size_t memory = FuzzedLibrary::MemoryInUse();

    kv_material* materials[8];
    const std::uint32_t count = KvMaterialScriptLoadMany("input", materials, std::size(materials));
    Require(FuzzedLibrary::TakeFailures() <= 1, "a bad script gets one failure");
    for (kv_material* material : std::span(materials, count)) {
        Require(material->colour <= 0xFFFFFF, "a colour has three bytes");
        KvMaterialPrepare(material, KV_MATERIAL_PREP_ALL);
        // The caller owns the returned materials; one left unfreed would fail the memory check
        // below.
        KvResourceFree(material);
    }
    Require(FuzzedLibrary::MemoryInUse() == memory,
            "a load leaves nothing but the materials that it returns");
    return 0;
}

} // namespace kv::fuzz
