// Times Kelvane on one thread and prints "scene bits milliseconds" a line: the Z-buffer renderer, the
// depth-sort renderer ("sorted-"), then preparing and loading a model, by its number of triangles.
#include "bench/stage.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

using namespace bench;

namespace {

// An odd count has a true middle: the median is the fifth of the nine sorted times.
constexpr int timed_models = 9;

struct Options {
    std::string dump_prefix;
    std::string only; ///< How the wanted lines begin, such as "crowd 8".

    // Matches by prefix: "crowd" selects all three depths, "crowd 1" just the 15-bit line, and
    // "load" both kinds of loading. An empty `only` selects everything. Depth-sort scenes need
    // their "sorted-" prefix.
    bool Wants(const std::string& name, int bits) const
    {
        return (name + " " + std::to_string(bits)).starts_with(only);
    }
};

Options ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Without a '=', `find` gives npos, and npos + 1 wraps to 0. The value is then the whole
        // argument, which neither branch below uses.
        const std::string_view value = argument.substr(argument.find('=') + 1);
        if (argument.starts_with("--dump=")) {
            options.dump_prefix = value;
        } else if (argument.starts_with("--only=")) {
            options.only = value;
        } else {
            std::fputs("usage: kelvane_bench [--dump=PREFIX] [--only='SCENE [BITS]']\n", stderr);
            std::exit(EXIT_FAILURE);
        }
    }
    return options;
}

void Report(const std::string& name, int bits, double milliseconds)
{
    std::printf("%s %d %.3f\n", name.c_str(), bits, milliseconds);
}

void MeasureScene(const Scene& scene, Renderer renderer, const Options& options)
{
    constexpr struct {
        std::uint8_t type;
        int bits;
    } formats[] = {{KV_PMT_INDEX_8, 8}, {KV_PMT_RGB_555, 15}, {KV_PMT_RGB_888, 24}};

    const std::string name = (renderer == Renderer::DepthSort ? "sorted-" : "") + scene.name;
    for (const auto& [type, bits] : formats) {
        // Only 8-bit colour is textured in perspective.
        if ((scene.textured && type != KV_PMT_INDEX_8) || !options.Wants(name, bits))
            continue;

        // A new stage for each format, because the renderer is begun for one pixel type. Its
        // destructor ends the library before the next stage begins it again. Building it is not
        // timed.
        Stage stage(scene, renderer, type);
        Report(name, bits, MedianMilliseconds(timed_frames, [&](int frame) { stage.DrawFrame(frame); }));
        if (!options.dump_prefix.empty()) {
            // Timing leaves the last timed frame in the buffer, so the wanted one is drawn again.
            stage.DrawFrame(dumped_frame);
            DumpFrame(options.dump_prefix + name + "-" + std::to_string(bits) + ".ppm",
                      [&](int x, int y) { return stage.Pixel(x, y); });
        }
    }
}

/// Times `run(model, path)` on a model that has been saved in `form`.
void MeasureModel(const Mesh& mesh, const std::string& work, std::int32_t form, const Options& options,
                  void (*run)(kv_model*, const char*))
{
    // Begins the library for this model alone, so no Stage may be alive during the call.
    KvBegin();
    kv_model* model = MakeModel(mesh);
    model->flags = KV_MODF_KEEP_ORIGINAL;

    // The name carries the number of faces that MakeModel kept. A sphere of 64 segments and 32
    // rings has 4096 triangles, less 64 that collapse at each pole, which gives "prepare-3968".
    // Models have no colour depth, so their lines show 0 bits.
    if (const std::string name = work + "-" + std::to_string(model->nfaces); options.Wants(name, 0)) {
        std::string path = std::filesystem::temp_directory_path() / "kelvane-bench-XXXXXX";
        // mkstemp creates the file and writes its unique name over the X's in `path`. The
        // descriptor is closed at once because saving and loading go by the path.
        close(mkstemp(path.data()));
        // The form has to be chosen before the save, and loading then meets a file of that form.
        DfWriteModeSet(form);
        if (KvModelSave(path.c_str(), model) != 1)
            KvFailure("cannot write %s", path.c_str());
        Report(name, 0, MedianMilliseconds(timed_models, [&](int) { run(model, path.c_str()); }));
        std::remove(path.c_str());
    }
    KvEnd();
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = ParseOptions(argc, argv);
    // The Z-buffer lines all come before the depth-sort lines.
    for (const Renderer renderer : {Renderer::ZBuffer, Renderer::DepthSort}) {
        for (const Scene& scene : Scenes())
            MeasureScene(scene, renderer, options);
    }

    // Neither lambda captures anything, which is what lets them convert to the function pointer
    // that MeasureModel takes.
    const auto prepare = [](kv_model* model, const char*) { KvModelPrepare(model, KV_MODEL_PREP_ALL); };
    // Loads from the file and ignores the model in memory. The freeing is part of the time, and
    // keeps loaded models from piling up over the runs.
    const auto load = [](kv_model*, const char* path) { KvModelFree(KvModelLoad(path)); };
    for (const int rings : {32, 96}) {
        // The larger sphere has 97 rows of 192 vertices, 18624 in all, which 16-bit indices can
        // still address.
        const Mesh sphere = Sphere(2, 2 * rings, rings);
        MeasureModel(sphere, "prepare", DF_FORM_BINARY, options, prepare);
        MeasureModel(sphere, "load-binary", DF_FORM_BINARY, options, load);
        MeasureModel(sphere, "load-text", DF_FORM_TEXT, options, load);
    }
}
