#include "programs/game/freeing.h"
#include "tests/programs/game/world_test.h"
#include "tests/programs/scripted_run.h"

#include <cstdlib>

namespace game {
namespace {

using Freeing = kv::test::LibraryTest;

TEST_F(Freeing, GivesBackEveryActorAndModel)
{
    pc::PowerOn(pc::MakeScriptHost("test", "wait 1"));
    setenv("KELVANE_PATH", kv::test::SampleDataPath().c_str(), /*overwrite=*/1);
    // The library keeps the scratch block that preparing the models makes it take.
    GameModelsFree(GameModelsLoad());
    const int blocks = heap.live_blocks;

    for (const bool extras_first : {true, false}) {
        const Models models = GameModelsLoad();
        World world(SceneCreate(models, {}));

        // One light and one ring are in the scene, and the others out of it.
        AsteroidSpawn(world);
        BulletFire(world);
        world.ship.position = {arena_limit, 0, 0};
        world.ship.velocity = {KV_ONE, 0, 0};
        WorldAdvance(world, {}, 1);
        ASSERT_TRUE(world.aliens[0].InUse());

        if (extras_first) {
            SceneExtrasFree(world);
            for (const kv_actor* actor = world.scene.root->children; actor != nullptr; actor = actor->next)
                EXPECT_THAT(actor->model,
                            testing::Not(testing::AnyOf(models.star, models.planet, models.alien)));
        }
        GameActorsFree(world);
        GameModelsFree(models);
        EXPECT_EQ(heap.live_blocks, blocks);
        EXPECT_EQ(KvModelFind("*"), nullptr);
    }
}

} // namespace
} // namespace game
