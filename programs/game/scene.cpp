/*
 * Builds the tree of actors that the game moves and renders. The arrow, a spot light and four
 * cameras hang from the ship and so follow its moves and turns; the orbital camera hangs from the
 * planet. The root has to exist before the other steps, which attach their actors to it and store
 * the pointers needed later.
 */
#include "programs/game/scene.h"

#include "pc/random.h"
#include "programs/game/actors.h"

#include <kelvane/matrix.h>

namespace game {
namespace {

/// A sphere of stars that share a material.
struct StarShell {
    int count;
    kv_scalar radius;
};

constexpr std::array<StarShell, 3> star_shells = {{
    {40, KvScalar(130.0)},
    {30, KvScalar(125.0)},
    {10, KvScalar(120.0)},
}};

constexpr kv_vector3 planet_orbit = {0, 0, KvScalar(-59.0)};

void StarsCreate(const Scene& scene)
{
    // The shell's index also picks its material.
    for (std::size_t shell = 0; shell < star_shells.size(); ++shell) {
        for (int i = 0; i < star_shells[shell].count; ++i) {
            kv_actor* star = kv::AddModel(scene.root, scene.models.star, scene.materials.stars[shell]);
            // `SceneExtrasFree` finds the stars by this name.
            star->identifier = "star";
            star->render_style = KV_RSTYLE_FACES;
            *MatrixOf(star) = Translation({0, star_shells[shell].radius, 0});
            // Turning after the translation carries the star round the sphere instead of spinning
            // it in place. A quarter turn about x puts it on the z axis, where the turn about z
            // does not move it.
            KvMatrix34PostRotateX(MatrixOf(star), Degrees(pc::Rand() % 360));
            KvMatrix34PostRotateZ(MatrixOf(star), Degrees(pc::Rand() % 360));
        }
    }
}

void PlanetCreate(Scene& scene)
{
    scene.planet_place = Translation(planet_orbit);
    // Swings the planet round the centre at an unchanged distance: a draw of 100 gives 10 - 45, or
    // -35 degrees.
    KvMatrix34PostRotateY(&scene.planet_place, Degrees(pc::Rand() % 90 - 45));

    scene.planet = kv::AddModel(scene.root, scene.models.planet, scene.materials.planet);
    scene.planet->identifier = "planet";
    scene.planet->render_style = KV_RSTYLE_FACES;
    *MatrixOf(scene.planet) = scene.planet_place;

    scene.cameras[orbital_camera] = CameraActorAdd(scene.planet, Degrees(15));
    *MatrixOf(scene.cameras[orbital_camera]) = Translation(orbital_camera_place);
}

void DishCreate(Scene& scene)
{
    // Under the root, so that the ship's turns do not reach it. The dish hangs from the camera and
    // goes along with it.
    scene.cameras[dish_camera] = CameraActorAdd(scene.root);
    kv::AddModel(scene.cameras[dish_camera], scene.models.dish, nullptr);
}

void ArenaCreate(const Scene& scene)
{
    kv_actor* frame = kv::AddModel(scene.root, scene.models.frame, scene.materials.box_field);
    // `FrameClock` recolours the material of these edges.
    frame->render_style = KV_RSTYLE_BOUNDING_EDGES;

    kv_actor* sun = DirectLightAdd(scene.root, KvScalar(1.6));
    KvMatrix34RotateY(MatrixOf(sun), Degrees(45));
    KvMatrix34PostRotateZ(MatrixOf(sun), Degrees(45));
}

void ShipCreate(Scene& scene)
{
    scene.ship = kv::AddModel(scene.root, scene.models.ship, scene.materials.rosewood);

    scene.arrow = kv::AddModel(scene.ship, scene.models.arrow, scene.materials.arrow);
    scene.arrow->identifier = "arrow";
    scene.arrow->render_style = KV_RSTYLE_EDGES;
    *MatrixOf(scene.arrow) = Translation(arrow_place);

    for (const CameraIndex camera : {player_camera, user_camera_1, user_camera_2, game_camera})
        scene.cameras[camera] = CameraActorAdd(scene.ship);

    SpotLightAdd(scene.ship, KvScalar(0.019), Degrees(20));
}

} // namespace

Scene SceneCreate(const Models& models, const Materials& materials)
{
    // Pointers not named here start as null. The stars take 160 draws before the planet takes one,
    // so changing their number moves the planet too.
    Scene scene{.models = models, .materials = materials, .root = KvActorAllocate(KV_ACTOR_NONE, nullptr)};
    StarsCreate(scene);
    PlanetCreate(scene);
    DishCreate(scene);
    ArenaCreate(scene);
    ShipCreate(scene);
    kv::AddModel(scene.root, models.porthole, materials.rosewood);
    return scene;
}

} // namespace game
