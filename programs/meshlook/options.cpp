/*
 * Turns the command line into a scene by way of a table of handlers. `ReadOptions` takes the words
 * in pairs, looks up the first and at once calls its handler with the second, so the order of
 * options matters: an actor has to be loaded before a camera or light in it can be selected. Some
 * handlers write to the scene, and the others fill the library's registries. `CompleteScene` then
 * checks the result and supplies what is missing.
 */
#include "programs/meshlook/options.h"

#include "programs/common/failure.h"
#include "programs/meshlook/loaders.h"
#include "programs/meshlook/vue_file.h"

#include <kelvane/kelvane.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace kv::meshlook {
namespace {

constexpr const char* usage = "meshlook - a Kelvane model viewer\n"
                              "\n"
                              "-p <palette>\tLoad palette\n"
                              "-h <table>\tLoad shade table\n"
                              "-t <texture>\tLoad texture pixelmap\n"
                              "-s <material>\tLoad material\n"
                              "-m <model>\tLoad model\n"
                              "-a <actor>\tLoad actor\n"
                              "-c \"camera\"\tSelect camera\n"
                              "-l \"light\"\tTurn on light\n"
                              "-v <vue-file>\tLoad a .VUE file\n"
                              "-z <float>,<float>\tHither,Yon for default camera\n";

void ViewerPaletteLoad(Scene& scene, const char* file)
{
    // A repeated -p is allowed: it draws a warning, and the later palette is the one that stays.
    if (scene.palette)
        KvWarning("Overwriting previous palette");
    scene.palette = KvPixelmapLoad(file);
    if (!scene.palette)
        Fail("Unable to load palette from '%s'", file);
    KvDosGfxPaletteSet(scene.palette);
}

void ViewerActorLoad(Scene& scene, const char* file)
{
    kv_actor* tree = KvActorLoad(file);
    if (!tree)
        Fail("Failed to load any actors from '%s'", file);
    // Trees gather under the world, but this pointer moves to the newest, so a -v applies to the
    // -a most recently read before it.
    scene.last_tree = KvActorAdd(scene.world, tree);
}

/// The actor at `path`, which must be of a `KV_ACTOR_*` type that messages call `noun`.
kv_actor* FindActor(const Scene& scene, const char* path, std::uint8_t type, const char* noun)
{
    // Tested apart from the search, so that a wrong order of options gets a different message from
    // a wrong path. The search itself starts at the world, so it covers the earlier trees as well
    // as the last.
    if (!scene.last_tree)
        Fail("Can't find %s when no actor loaded", noun);
    kv_actor* actor = KvActorSearch(scene.world, path);
    if (!actor)
        Fail("Couldn't find %s '%s'", noun, path);
    if (actor->type != type)
        Fail("Actor '%s' is not a %s", path, noun);
    return actor;
}

void SelectCamera(Scene& scene, const char* path)
{
    scene.camera = FindActor(scene, path, KV_ACTOR_CAMERA, "camera");
}

void SelectLight(Scene& scene, const char* path)
{
    scene.light = FindActor(scene, path, KV_ACTOR_LIGHT, "light");
    // With several -l options each light is switched on, but `scene.light` keeps the last one.
    KvLightEnable(scene.light);
}

void LoadAnimation(Scene& scene, const char* file)
{
    VueFileLoad(file, scene.last_tree, scene.animation);
}

/// A number that is left out keeps its value.
void SetDepthRange(Scene& scene, const char* range)
{
    // Scanning stops at the first mismatch: "5" sets hither and leaves yon at 2000, and "abc"
    // changes neither. The values are checked later, when a default camera is made from them.
    std::sscanf(range, "%f,%f", &scene.hither, &scene.yon);
}

/// An option that fills the library's registries, and leaves the scene alone.
template <void (*load)(const char*)>
void Preload(Scene& /*scene*/, const char* argument)
{
    // The loader is a template argument, so each one yields a plain function whose signature fits
    // `Option::act`.
    load(argument);
}

struct Option {
    std::string_view name;
    const char* argument; ///< What must follow it.
    void (*act)(Scene& scene, const char* argument);
};

constexpr Option options[] = {
    {"-p", "palette", ViewerPaletteLoad},
    {"-h", "shade table", Preload<ViewerShadeTablesLoad>},
    {"-t", "texture file", Preload<ViewerTexturesLoad>},
    {"-s", "material file", Preload<ViewerMaterialsLoad>},
    {"-S", "material script file", Preload<ViewerMaterialScriptLoad>},
    {"-m", "model file", Preload<ViewerModelsLoad>},
    {"-a", "actor file", ViewerActorLoad},
    {"-c", "camera", SelectCamera},
    {"-l", "light", SelectLight},
    {"-v", ".VUE file", LoadAnimation},
    {"-z", "hither,yon", SetDepthRange},
};

const Option& FindOption(const std::string& name)
{
    // The whole word must match, with its case: "-s" and "-S" are different options, and "-pfile"
    // is none.
    const Option* option = std::ranges::find(options, name, &Option::name);
    if (option == std::end(options))
        Fail("Erroneous command line option '%s'", name.c_str());
    return *option;
}

} // namespace

void PrintUsage()
{
    std::fputs(usage, stderr);
}

Scene ReadOptions(const std::vector<std::string>& arguments)
{
    // The root has to exist before any handler runs, since loaded trees are hung under it.
    Scene scene{.world = KvActorAllocate(KV_ACTOR_NONE, nullptr)};
    // The word after an option is its argument, even if it starts with '-'. For "-m a.dat -a", i
    // is 2 at the last word and i + 1 equals the size of 3, so the failure asks for an actor file.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const Option& option = FindOption(arguments[i]);
        if (i + 1 == arguments.size())
            Fail("Specify %s after %s", option.argument, arguments[i].c_str());
        option.act(scene, arguments[i + 1].c_str());
    }
    // Left until the end, because the last option may still choose the light or camera.
    CompleteScene(scene);
    return scene;
}

} // namespace kv::meshlook
