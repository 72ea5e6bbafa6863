// Gives the input to each of the four datafile loaders. What loads is prepared, saved in both forms and
// loaded again.
#include "tests/fuzz/file_fuzzing.h"

#include <array>
#include <utility>

namespace kv::fuzz {
namespace {

template <typename Object>
struct Kind {
    std::uint32_t (*load)(const char*, Object**, std::uint16_t);
    std::uint32_t (*save)(const char*, const Object* const*, std::uint16_t);
    void (*prepare)(Object*);
    void (*free)(Object*);
};

constexpr Kind<kv_model> models{
    KvModelLoadMany,
    KvModelSaveMany,
    [](kv_model* model) { KvModelPrepare(model, KV_MODEL_PREP_ALL); },
    KvModelFree,
};

constexpr Kind<kv_material> materials{
    KvMaterialLoadMany,
    KvMaterialSaveMany,
    [](kv_material* material) { KvMaterialPrepare(material, KV_MATERIAL_PREP_ALL); },
    [](kv_material* material) { KvResourceFree(material); },
};

constexpr Kind<kv_pixelmap> pixelmaps{
    KvPixelmapLoadMany,
    KvPixelmapSaveMany,
    [](kv_pixelmap* pixelmap) {
        for (; pixelmap; pixelmap = pixelmap->map)
            KvPixelmapFill(pixelmap, KvPixelmapPixelGet(pixelmap, 0, 0));
    },
    [](kv_pixelmap* pixelmap) {
        while (pixelmap)
            KvPixelmapFree(std::exchange(pixelmap, pixelmap->map));
    },
};

constexpr Kind<kv_actor> actors{
    KvActorLoadMany,
    KvActorSaveMany,
    [](kv_actor* root) {
        kv_bounds3 bounds;
        KvActorToBounds(&bounds, root);
    },
    KvActorFree,
};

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
    void Prepare() const { ForEach(kind_.prepare); }

    bool Save(const char* name, std::int32_t form) const
    {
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
    std::array<Object*, 4> objects_{};
    std::uint32_t count_;
};

template <typename Object>
void RoundTrip(const Kind<Object>& kind)
{
    const Loaded loaded(kind, "input");
    Require(FuzzedLibrary::TakeFailures() <= 1, "a bad file gets one failure");
    if (loaded.Count() == 0)
        return;
    loaded.Prepare();
    FuzzedLibrary::TakeFailures();

    // The text form refuses some names.
    if (loaded.Save("text", DF_FORM_TEXT))
        Require(Loaded(kind, "text").Count() == loaded.Count(), "a saved text file loads");
    else
        Require(FuzzedLibrary::TakeFailures() == 1, "a refused save gets one failure");

    // A load reverses the lists of children, so it takes two to give the same file.
    Require(loaded.Save("first", DF_FORM_BINARY), "what was loaded can be saved");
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

    const std::size_t memory = FuzzedLibrary::MemoryInUse();
    RoundTrip(models);
    RoundTrip(materials);
    RoundTrip(pixelmaps);
    RoundTrip(actors);
    Require(FuzzedLibrary::MemoryInUse() == memory, "a load leaves nothing but the objects that it returns");
    return 0;
}

} // namespace kv::fuzz
