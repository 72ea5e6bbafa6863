/*
 * Checks where the cameras stand and where the arrow points by asking the scene for one actor's
 * place as another sees it. A test selects a camera, lets ticks pass or drags it, and then calls
 * Aim, which brings both the camera and the arrow up to date. One Cameras object lasts through
 * each test, so drags add up and the last camera selected stays in charge.
 */
#include "programs/game/cameras.h"
#include "programs/game/ship.h"
#include "tests/programs/game/world_test.h"

namespace game {
namespace {

class CameraTest : public WorldTest {
protected:
    /// The ship is away from the origin, and has turned left to face down -x.
    CameraTest()
    {
        world.ship.position = At(10, 5, 0);
        KvMatrix34RotateY(&world.ship.orientation, 0x4000);
        Pass(1);
    }

    /// Where an actor is, as `viewer` sees it.
    static kv_vector3 Seen(const kv_actor* actor, const kv_actor* viewer)
    {
        kv_matrix34 matrix;
        KvActorToActorMatrix34(&matrix, actor, viewer);
        return matrix[3];
    }

    // Leaves `camera` selected, so a Drag that follows goes to that one.
    kv_vector3 PlaceOf(CameraIndex camera)
    {
        cameras.Select(camera, world.scene);
        return Seen(cameras.Aim(world), world.scene.root);
    }

    Cameras cameras;
};

TEST_F(CameraTest, AllButTheDishTurnWithTheShip)
{
    EXPECT_THAT(PlaceOf(player_camera), IsAt(10, 5, 0));
    EXPECT_FALSE(ActorShown(world.scene.ship));
    // The ship faces -x, so five units behind it is +x.
    EXPECT_THAT(PlaceOf(user_camera_1), IsAt(15, 5, 0));
    EXPECT_TRUE(ActorShown(world.scene.ship));
    EXPECT_FALSE(ActorShown(world.scene.arrow));
    // Five units away and twenty degrees below.
    EXPECT_THAT(PlaceOf(dish_camera), IsAt(10, 5 - 1.71, 4.70));
}

TEST_F(CameraTest, TheOrbitalOneKeepsTheShipDeadAhead)
{
    cameras.Select(orbital_camera, world.scene);
    for (int i = 0; i < 4; ++i) {
        Pass(333);
        const kv_actor* camera = cameras.Aim(world);
        // The camera keeps one place in the planet's own frame, 30 units along its x axis, however
        // many ticks have passed.
        EXPECT_THAT(Seen(camera, world.scene.planet), IsAt(30, 0, 0));
        const kv_vector3 ship = Seen(world.scene.ship, camera);
        EXPECT_THAT(ship, IsAt(0, 0, -kv::ScalarToReal(kv::Length(ship)), 0.05));
    }
}

TEST_F(CameraTest, DragsZoomRaiseAndSwingEachCameraApart)
{
    cameras.Select(user_camera_2, world.scene);
    cameras.Drag(77, 500, /*zoom=*/true);
    cameras.Drag(0, 250, /*zoom=*/false);
    // The 77 across counts for nothing in a zoom, so z stays 0. The raise puts the camera 1.5
    // above the ship's 5.
    EXPECT_THAT(PlaceOf(user_camera_2), IsAt(18, 6.5, 0));
    // A drag as long as the ball's radius is an eighth of a turn.
    cameras.Drag(800, 0, /*zoom=*/false);
    cameras.Drag(800, 0, /*zoom=*/false);
    // Two eighths make a quarter turn, so the 8 units behind along x become 8 along z, at the same
    // height.
    EXPECT_THAT(PlaceOf(user_camera_2), IsAt(10, 6.5, 8));
    EXPECT_THAT(PlaceOf(user_camera_1), IsAt(15, 5, 0));

    cameras.Select(dish_camera, world.scene);
    // The drags do not cancel out, so the camera keeps turning for 21000 steps, and rounding must
    // not build up into a change of distance.
    for (int frame = 0; frame < 35 * 600; ++frame)
        cameras.Drag(frame % 11 - 3, frame % 7 - 4, /*zoom=*/false);
    EXPECT_NEAR(kv::ScalarToReal(kv::Length(kv::Sub(PlaceOf(dish_camera), At(10, 5, 0)))), 5, 0.01);
}

TEST_F(CameraTest, TheArrowPointsAtTheNearestAndIsColouredByItsDistance)
{
    const Scene& scene = world.scene;
    cameras.Aim(world);
    const kv_vector3 planet = Seen(scene.planet, scene.arrow);
    EXPECT_THAT(planet, IsAt(0, 0, -kv::ScalarToReal(kv::Length(planet)), 0.05));

    // The arrow itself is at (8.5, 4.55, -0.4).
    GameObject& asteroid = Asteroid({});
    for (const auto& [distance, colour] : {std::pair{2.9, 178}, {3.1, 177}, {31.0, 112}, {200.0, 113}}) {
        // For 2.9 the asteroid goes to z 2.5, which is 2.9 from the arrow's -0.4.
        asteroid.position = At(8.5, 4.55, distance - 0.4);
        Pass(1);
        cameras.Aim(world);
        EXPECT_THAT(Seen(asteroid.actor, scene.arrow), IsAt(0, 0, -distance, 0.05));
        EXPECT_EQ(scene.materials.arrow->index_base, colour);
    }

    world.scene.materials.arrow = nullptr;
    cameras.Aim(world);
    EXPECT_TRUE(ActorShown(scene.arrow));
    ObjectFree(asteroid);
    cameras.Aim(world);
    EXPECT_FALSE(ActorShown(scene.arrow));
}

TEST_F(CameraTest, TheArrowComesBackToWhatCameNearestWhileItWasAway)
{
    const kv_actor* arrow = world.scene.arrow;
    GameObject& passing = Asteroid(At(8.5, 4.55, -3.4));
    GameObject& staying = Asteroid(At(8.5, 4.55, -10.4));
    cameras.Select(user_camera_1, world.scene);
    cameras.Aim(world);
    Pass(1);
    // This one came within 3 units while the arrow was hidden, against 10 for the other, and that
    // still counts after it has moved 20 away.
    passing.position = At(8.5, 4.55, -20.4);
    Pass(1);

    cameras.Select(player_camera, world.scene);
    cameras.Aim(world);
    EXPECT_THAT(Seen(passing.actor, arrow), IsAt(0, 0, -20, 0.05));
    // A frame that took no time leaves it where it was.
    cameras.Aim(world);
    EXPECT_THAT(Seen(passing.actor, arrow), IsAt(0, 0, -20, 0.05));
    Pass(1);
    cameras.Aim(world);
    EXPECT_THAT(Seen(staying.actor, arrow), IsAt(0, 0, -10, 0.05));
}

} // namespace
} // namespace game
