/*
 * Writes the palette, shade table, maps, sky materials, animation, models and actor tree of the
 * sample scene. One list of exhibits feeds both the animation and the tree, and the animation
 * finds its actors by path, so the names in the two must agree. Materials are shared through the
 * library's registry: the sky's are filled in first, and the models then find the same records by
 * name. The scene is saved last, once everything has been added to it.
 */
#include "data/sample/sample.h"

#include "data/common/palettes.h"
#include "data/sample/exhibits.h"
#include "data/sample/scenery.h"
#include "data/tools/files.h"

#include <kelvane/kelvane.h>

#include <cstdio>
#include <string>
#include <vector>

namespace kv::data {
namespace {

constexpr double full_light = 0.8;
constexpr int frames = 100; // As many as meshlook holds.
// The sun and the shadows both take their direction from this, so they agree. Its length does not
// matter to either, but y must not be zero, since OntoFloor divides by it.
constexpr Vec3 toward_sun{-0.5, 0.8, 0.45};

constexpr kv_camera lens = {.type = KV_CAMERA_PERSPECTIVE,
                            .field_of_view = 8192,
                            .hither_z = KvScalar(0.5),
                            .yon_z = KvScalar(200),
                            .aspect = KvScalar(4.0 / 3)};

/// meshlook starts a camera at its parent's origin, so it is this parent that frames the scene.
Transform TripodPose()
{
    return LookAt({0, 2.25, 7}, {0, 1.85, 0});
}

/// Presses a thing flat along the sun's rays. It keeps a little height, since a matrix must have an inverse,
/// and is lifted clear of the errors in the floor's depth.
Transform OntoFloor()
{
    // Only the y axis is slanted; x and z keep their defaults. A point at (0, 1, 0) lands at
    // (0.625, 0.07, -0.5625): moved along the ray to the floor, with 0.01 of height kept and 0.06
    // of lift.
    return {.y = {-toward_sun.x / toward_sun.y, 0.01, -toward_sun.z / toward_sun.y}, .origin = {0, 0.06, 0}};
}

kv_actor* AddActor(kv_actor* parent, std::uint8_t type, const char* name, const Transform& transform = {})
{
    kv_actor* actor = KvActorAllocate(type, nullptr);
    // The name is not duplicated here, so it must last as long as the actor.
    actor->identifier = name;
    actor->transform.t.mat = ToMatrix(transform);
    return parent ? KvActorAdd(parent, actor) : actor;
}

void AddLight(kv_actor* parent, const char* name, const Transform& transform, kv_colour colour,
              kv_scalar dimming)
{
    auto& light = *static_cast<kv_light*>(AddActor(parent, KV_ACTOR_LIGHT, name, transform)->type_record);
    light.type = KV_LIGHT_DIRECT;
    light.colour = colour;
    light.attenuation_c = dimming;
}

/// The actor tree, and the models that it uses.
class Scene {
public:
    Scene()
    {
        kv_actor* tripod = AddActor(root_, KV_ACTOR_NONE, "tripod", TripodPose());
        *static_cast<kv_camera*>(AddActor(tripod, KV_ACTOR_CAMERA, "camera")->type_record) = lens;
        // With no transform of its own, the lamp sits at the camera and shines where it looks.
        AddLight(tripod, "lamp", {}, 0xC8D0FF, KvScalar(3.5));
        AddLight(root_, "sun", LookAt(toward_sun, {}), 0xFFF0DC, KV_ONE);
    }

    void AddScenery(const char* name, const Mesh& mesh, const char* material)
    {
        AddModel(root_, name, mesh, material);
    }

    void AddWithShadow(const Exhibit& exhibit)
    {
        const std::string shadow_name = std::string(exhibit.name) + " shadow";
        kv_actor* actor = AddModel(root_, exhibit.name, exhibit.mesh, exhibit.material);
        kv_actor* shadow = AddModel(shadows_, shadow_name.c_str(), MadeOf("", exhibit.mesh), "shadow");
        // Both get the same pose, since the parent of the shadow does the flattening afterwards.
        // Phase 0 is also the first frame of the animation.
        actor->transform.t.mat = shadow->transform.t.mat = ToMatrix(exhibit.pose(0));
        actor->render_style = shadow->render_style = exhibit.style;
    }

    void Save() const
    {
        CheckSaved("sample.dat", KvModelSaveMany("sample.dat", models_.data(), models_.size()));
        CheckSaved("sample.act", KvActorSave("sample.act", root_));
    }

private:
    kv_actor* AddModel(kv_actor* parent, const char* name, const Mesh& mesh, const char* material)
    {
        kv_model* model = models_.emplace_back(ToModel(name, mesh));
        // The actor takes the model's identifier and not `name`, which for a shadow points into a
        // string that is local to the caller.
        kv_actor* actor = AddActor(parent, KV_ACTOR_MODEL, model->identifier);
        actor->model = model;
        actor->material = MaterialNamed(material);
        return actor;
    }

    // Members are initialised in the order they are declared, and before the constructor's body:
    // the root has to come before the shadows that hang from it.
    kv_actor* root_ = AddActor(nullptr, KV_ACTOR_NONE, "sample");
    kv_actor* shadows_ = AddActor(root_, KV_ACTOR_NONE, "shadows", OntoFloor());
    std::vector<kv_model*> models_;
};

std::string TransformLine(const std::string& path, const Transform& pose)
{
    // The path is quoted because the names of shadows have a space in them. Twelve numbers follow:
    // the three axes, then the origin.
    std::string line = "transform \"" + path + '"';
    for (const Vec3& row : {pose.x, pose.y, pose.z, pose.origin}) {
        char numbers[64];
        std::snprintf(numbers, sizeof numbers, " %.4f %.4f %.4f", row.x, row.y, row.z);
        line += numbers;
    }
    return line + '\n';
}

/// The text of a .VUE file that takes each exhibit and its shadow once through their poses.
std::string Animation(const std::vector<Exhibit>& exhibits)
{
    std::string text;
    for (int frame = 0; frame < frames; ++frame) {
        text += "frame " + std::to_string(frame) + '\n';
        for (const Exhibit& exhibit : exhibits) {
            // Steps of 3.6 degrees, from 0 to 356.4. The pose at 360 is left out because it would
            // repeat frame 0.
            const Transform pose = exhibit.pose(360.0 * frame / frames);
            text += TransformLine(exhibit.name, pose);
            // The path must match the tree that Scene builds, below its root: an actor called
            // "shadows", and in it the exhibit's name with " shadow" after it.
            text += TransformLine("shadows/" + std::string(exhibit.name) + " shadow", pose);
        }
    }
    return text;
}

void SaveMapsAndMaterials(const Picture& earth)
{
    const Palette palette = SamplePalette();
    SavePalette("sample.pal", palette);
    SavePixelmap("sample.tab", palette.ShadeTable(full_light));

    // Kept by name because it is used twice: saved among the maps, and pointed to by the material
    // of every sky band.
    kv_pixelmap* const sky_map = ToPixelmap("sky", palette.Match(SkyPicture()));
    const kv_pixelmap* const maps[] = {
        sky_map,
        ToPixelmap("marble", palette.Match(FloorPicture())),
        ToPixelmap("reflection", palette.Match(ReflectionPicture())),
        ToPixelmap("earth", palette.Without(sample_dusk_ramp).Match(earth)),
        ToPixelmap("letter", palette.Match(DecalPicture())),
    };
    CheckSaved("sample.pix", KvPixelmapSaveMany("sample.pix", maps, std::size(maps)));

    const std::vector<kv_material*> bands = SkyMaterials(sky_map);
    CheckSaved("sky.mtl", KvMaterialSaveMany("sky.mtl", bands.data(), bands.size()));
}

} // namespace

void SaveSampleFiles(const Picture& earth)
{
    // The same picture of the earth becomes the globe's map here and picks the materials of its
    // faces in Exhibits, so the two agree.
    SaveMapsAndMaterials(earth);

    const std::vector<Exhibit> exhibits = Exhibits(earth);
    SaveBytes("sample.vue", Animation(exhibits));

    Scene scene;
    scene.AddScenery("sky", Sky(), "zenith");
    scene.AddScenery("mountains", Mountains(), "mountain");
    scene.AddScenery("floor", Floor(), "light tile");
    scene.AddScenery("colonnade", Colonnade(), "stone");
    for (const Exhibit& exhibit : exhibits)
        scene.AddWithShadow(exhibit);
    scene.Save();
}

} // namespace kv::data
