// make_datafile_seeds <folder> <text datafile>...
// Fills a folder with the text seeds, the same objects in the binary form, and a few binary seeds of its own.
#include "tests/formats/datafile_bytes.h"
#include "tests/fuzz/file_fuzzing.h"

#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;
using kv::test::ActorChain;
using kv::test::deepest;
using kv::test::PaletteChain;

// clang-format off
/// No writer makes the oldest layout of a model, and its list of materials has no text form.
constexpr std::string_view oldest_model =
    "\0\0\0\x12\0\0\0\x08" "\0\0\xFA\xCE\0\0\0\x01"         // FILE_INFO
    "\0\0\0\x09\0\0\0\x04" "a\0b\0"                         // OLD_MATERIAL_INDEX
    "\0\0\0\x0A\0\0\0\x0C" "\x3F\x80\0\0\0\0\0\0\0\0\0\0"   // OLD_VERTICES
    "\0\0\0\x0C\0\0\0\x0C" "\0\0\0\0\0\0\0\x01\0\0\0\x01"   // OLD_FACES
    "\0\0\0\x0D\0\0\0\x04" "\0\0m\0"                        // OLD_MODEL
    "\0\0\0\0\0\0\0\0"sv;                                   // END
// clang-format on

template <typename Object, typename Save>
void Convert(std::uint32_t (*load)(const char*, Object**, std::uint16_t), Save save, const char* from,
             const std::string& to)
{
    Object* objects[4];
    if (const std::uint32_t count = load(from, objects, std::size(objects)))
        kv::fuzz::Require(save(to.c_str(), objects, count) == count, "a seed is saved");
}

} // namespace

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    std::ofstream(folder / "oldest_model.dat", std::ios::binary) << oldest_model;
    std::ofstream(folder / "deepest_actors.dat", std::ios::binary) << ActorChain(deepest);
    std::ofstream(folder / "too_deep_actors.dat", std::ios::binary) << ActorChain(deepest + 1);
    std::ofstream(folder / "deepest_maps.dat", std::ios::binary) << PaletteChain(deepest);
    std::ofstream(folder / "too_deep_maps.dat", std::ios::binary) << PaletteChain(deepest + 1);

    // The standard handler ends the program at a seed that does not load.
    KvBegin();
    kv::fuzz::RegisterNamedItems();
    for (const char* seed : std::span(argv, argc).subspan(2)) {
        const fs::path copy = folder / fs::path(seed).filename();
        fs::copy_file(seed, copy, fs::copy_options::overwrite_existing);

        const std::string binary = fs::path(copy).replace_extension(".dat");
        Convert(KvModelLoadMany, KvModelSaveMany, seed, binary);
        Convert(KvMaterialLoadMany, KvMaterialSaveMany, seed, binary);
        Convert(KvPixelmapLoadMany, KvPixelmapSaveMany, seed, binary);
        Convert(KvActorLoadMany, KvActorSaveMany, seed, binary);
    }
    KvEnd();
}
