// Gives the input to each of the four datafile loaders. What loads is prepared, drawn, saved in both forms
// and loaded again.
#include "tests/fuzz/file_fuzzing.h"

#include <array>
#include <utility>

namespace kv::fuzz {
namespace {

/// Draws a tree from a camera in front of it. A report is no finding here: a crash or a hang is.
void Draw(kv_actor* tree)
{
    kv_actor* world = KvActorAllocate(KV_ACTOR_NONE, nullptr);
    kv_actor* camera = KvActorAdd(world, KvActorAllocate(KV_ACTOR_CAMERA, nullptr));
    camera->transform.t.mat[3][2] = KvScalar(5);
    KvLightEnable(KvActorAdd(world, KvActorAllocate(KV_ACTOR_LIGHT, nullptr)));
    KvActorAdd(world, tree);
    // Lights and clip planes count only once enabled. Only direct children of the root are looked
    // at, and the last camera among them replaces the one made above.
    for (kv_actor* child = tree->children; child; child = child->next) {
        if (child->type == KV_ACTOR_LIGHT)
            KvLightEnable(child);
        else if (child->type == KV_ACTOR_CLIP_PLANE)
            KvClipPlaneEnable(child);
        else if (child->type == KV_ACTOR_CAMERA)
            camera = child;
    }

    kv_pixelmap* colour = KvPixelmapCreate(KV_PMT_INDEX_8, 16, 12, nullptr, 0);
    kv_pixelmap* depth = KvPixelmapMatch(colour, KV_PMMATCH_DEPTH_16);
    KvPixelmapFill(depth, 0xFFFF);
    KvZbSceneRenderAll(world, camera, colour, depth);

    KvPixelmapFree(depth);
    KvPixelmapFree(colour);
    // The tree belongs to the caller, so it is taken out before the world is freed with what hangs
    // below it.
    KvActorRemove(tree);
    KvActorFree(world);
}

/// Null stands for the default model or material.
void Draw(kv_model* model, kv_material* material)
{
    kv_actor* actor = KvActorAllocate(KV_ACTOR_MODEL, nullptr);
    actor->model = model;
    actor->material = material;
    Draw(actor);
    KvActorFree(actor);
}

void UseModel(kv_model* model)
{
    KvModelPrepare(model, KV_MODEL_PREP_ALL);
    Draw(model, nullptr);
}

void UseMaterial(kv_material* material)
{
    KvMaterialPrepare(material, KV_MATERIAL_PREP_ALL);
    Draw(nullptr, material);
}

// Uses the pixelmap as a texture and its own map, which may be null, as the shade table. Only the
// material is freed here, because the pixelmap still belongs to Loaded.
void UsePixelmap(kv_pixelmap* pixelmap)
{
    kv_material* material = KvMaterialAllocate(nullptr);
    material->colour_map = pixelmap;
    material->index_shade = pixelmap->map;
    UseMaterial(material);
    KvResourceFree(material);
}

void FreeMaterial(kv_material* material)
{
    KvResourceFree(material);
}

void FreeWithMaps(kv_pixelmap* pixelmap)
{
    // The next map is read while the arguments are evaluated, before the current one is freed. A
    // loop also keeps a long chain from using up the stack, as recursion could.
    while (pixelmap)
        KvPixelmapFree(std::exchange(pixelmap, pixelmap->map));
}

// The operations that differ between the kinds of object, so that Loaded and RoundTrip are written
// once. A load and a save both return how many objects they handled.
template <typename Object>
struct Kind {
    std::uint32_t (*load)(const char*, Object**, std::uint16_t);
    std::uint32_t (*save)(const char*, const Object* const*, std::uint16_t);
    void (*use)(Object*);
    void (*free)(Object*);
};

constexpr Kind<kv_model> models{KvModelLoadMany, KvModelSaveMany, UseModel, KvModelFree};
constexpr Kind<kv_material> materials{KvMaterialLoadMany, KvMaterialSaveMany, UseMaterial, FreeMaterial};
constexpr Kind<kv_pixelmap> pixelmaps{KvPixelmapLoadMany, KvPixelmapSaveMany, UsePixelmap, FreeWithMaps};
// Draw is overloaded; the type of the member picks the version that takes an actor.
constexpr Kind<kv_actor> actors{KvActorLoadMany, KvActorSaveMany, Draw, KvActorFree};

/// The first few objects of a file, for a scope.
template <typename Object>
class Loaded {
public:
    Loaded(const Kind<Object>& kind, const char* name)
        : kind_(kind), count_(kind.load(name, objects_.data(), objects_.size()))
    {
    }

    ~Loaded() { ForEach(kind_.free); }

    std::uint32_t Count() const { return count_; }
    void Use() const { ForEach(kind_.use); }

    bool Save(const char* name, std::int32_t form) const
    {
        // The form is a setting of the library and not of a save, so it is set before each one.
        DfWriteModeSet(form);
        return kind_.save(name, objects_.data(), count_) == count_;
    }

private:
    void ForEach(void (*action)(Object*)) const
    {
        for (std::uint32_t i = 0; i < count_; ++i)
            action(objects_[i]);
    }

    const Kind<Object>& kind_;
    // Must stay declared before count_. Members are initialised in this order, and the load that
    // gives count_ writes into this array.
    std::array<Object*, 4> objects_{};
    std::uint32_t count_;
};

template <typename Object>
void RoundTrip(const Kind<Object>& kind)
{
    const Loaded loaded(kind, "input");
    // Zero is allowed as well, for an input that loads without a complaint.
    Require(FuzzedLibrary::TakeFailures() <= 1, "a bad file gets one failure");
    if (loaded.Count() == 0)
        return;
    loaded.Use();
    // Drops the reports made by preparing and drawing, so that the counts below belong to the
    // saves and loads alone.
    FuzzedLibrary::TakeFailures();

    // The text form refuses some names.
    if (loaded.Save("text", DF_FORM_TEXT))
        Require(Loaded(kind, "text").Count() == loaded.Count(), "a saved text file loads");
    else
        Require(FuzzedLibrary::TakeFailures() == 1, "a refused save gets one failure");

    // A load reverses the lists of children, so it takes two to give the same file.
    Require(loaded.Save("first", DF_FORM_BINARY), "what was loaded can be saved");
    // Each temporary lives until its save is done and then frees its objects. Children A B in
    // "first" are loaded as B A and saved so in "second"; the next load turns them back, and
    // "third" has A B again.
    Loaded(kind, "first").Save("second", DF_FORM_BINARY);
    Loaded(kind, "second").Save("third", DF_FORM_BINARY);
    Require(FuzzedLibrary::TakeFailures() == 0, "a saved file loads without a failure");
    Require(FuzzedLibrary::File("first") == FuzzedLibrary::File("third"),
            "the binary form loses nothing more");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzedLibrary library;
    FuzzedLibrary::File("input").assign(data, data + size);
    KvZbBegin(KV_PMT_INDEX_8, KV_PMT_DEPTH_16);

    // Measured once the renderer has started, so that its own memory is in both figures.
    const std::size_t memory = FuzzedLibrary::MemoryInUse();
    // The same bytes go to each loader in turn, and each call frees what it loaded before the next
    // begins.
    RoundTrip(models);
    RoundTrip(materials);
    RoundTrip(pixelmaps);
    RoundTrip(actors);
    Require(FuzzedLibrary::MemoryInUse() == memory, "a load leaves nothing but the objects that it returns");
    KvZbEnd();
    return 0;
}

} // namespace kv::fuzz
