/*
 * Frees the scene's actors and then its models. The extras go first, because the stars are
 * searched for under a root that `GameActorsFree` frees; the models go last, after the actors that
 * show them. Freed actor pointers in the world are set to null.
 */
#include "programs/game/freeing.h"

#include <kelvane/registry.h>

#include <utility>

namespace game {
namespace {

void ModelsFree(std::span<kv_model* const> models)
{
    for (kv_model* model : models)
        KvModelFree(KvModelRemove(model));
}

} // namespace

void SceneExtrasFree(World& world)
{
    Scene& scene = world.scene;
    // A freed star is out of the tree, so the next search finds another until none is left.
    while (kv_actor* star = KvActorSearch(scene.root, "star"))
        KvActorFree(star);
    KvActorFree(std::exchange(scene.planet, nullptr));
    KvActorFree(std::exchange(scene.arrow, nullptr));
    for (GameObject& alien : world.aliens)
        KvActorFree(std::exchange(alien, {}).actor);
}

void GameActorsFree(World& world)
{
    // These are in the scene only some of the time.
    world.walls.Free();
    world.explosion_light.Free();
    world.bullet_light.Free();
    KvActorFree(std::exchange(world.scene.root, nullptr));
}

void GameModelsFree(const Models& models)
{
    ModelsFree(models.asteroids);
    ModelsFree(models.coarse_asteroids);
    ModelsFree(std::array{models.ship, models.bullet, models.dish, models.barrier, models.frame, models.flame,
                          models.porthole, models.light_box, models.disk, models.alien, models.star,
                          models.planet, models.arrow});
}

} // namespace game
