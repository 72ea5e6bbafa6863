/*
 * Pins down the rules of flight in exact numbers: how asteroids appear, split and change detail,
 * how things bounce, and what bullets and the ship do. The tests set fields of the world directly,
 * let ticks pass with or without thrust and fire, and read the outcome back from the same world.
 * Many go up to the last tick before a change and then one further, so the order and the sizes of
 * the steps matter.
 */
#include "programs/game/ship.h"
#include "tests/programs/game/world_test.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

using Asteroids = WorldTest;
using Bouncing = WorldTest;
using Bullets = WorldTest;
using Ship = WorldTest;

TEST_F(Asteroids, TheFirstIsPlacedByTheFirstFiveNumbers)
{
    // The generator starts 41, 61910, 33431, 50236, 46549, of which all but the first count as negative.
    const GameObject& first = *AsteroidSpawn(world);
    // The ten units are added away from zero, by the sign of the number, so no coordinate starts
    // nearer than ten to the origin. The velocity takes five bits for each axis, the lowest five
    // for x, and subtracts 16, which gives -2048 to 1920 in steps of 128.
    EXPECT_EQ(first.position,
              (kv_vector3{40 * 41 + 10 * KV_ONE, 40 * -3626 - 10 * KV_ONE, 40 * -32105 - 10 * KV_ONE}));
    // 50236 is 1 10001 00001 11100 in binary.
    EXPECT_EQ(first.velocity, (kv_vector3{(28 - 16) * 128, (1 - 16) * 128, (17 - 16) * 128}));
    // 46549 >> 8 is -75 when signed, which picks the x axis; bits 1 to 3 are 2.
    EXPECT_EQ(first.spin, (std::array{-100, 0, 0}));

    EXPECT_EQ(first.actor->material, world.scene.materials.jupiter);
    EXPECT_EQ(AsteroidSpawn(world)->actor->material, world.scene.materials.rock);
}

TEST_F(Asteroids, SplitTwiceAndThenVanish)
{
    GameObject& asteroid = Asteroid(At(0, 20, 0));
    for (const auto& [size, points] : {std::pair{1, 100}, std::pair{2, 200}}) {
        EXPECT_EQ(Shoot(asteroid), points);
        ASSERT_EQ(ObjectsInUse(world.asteroids), size + 1);
        // The asteroid shrinks in its own slot, and the twin takes the next free one: slot 1 after
        // the first shot, slot 2 after the second.
        const GameObject& twin = world.asteroids[size];
        for (const GameObject& half : {asteroid, twin}) {
            EXPECT_EQ(half.type, static_cast<ObjectType>(size));
            EXPECT_EQ(half.position, At(0, 20, 0));
            EXPECT_EQ(half.actor->model, world.scene.models.asteroids[size]);
            EXPECT_EQ(half.actor->material, world.scene.materials.jupiter);
        }
        EXPECT_NE(twin.velocity, asteroid.velocity);
    }
    EXPECT_EQ(Shoot(asteroid), 300);
    // What is left is the medium twin of the first split and the small twin of the second.
    EXPECT_EQ(ObjectsInUse(world.asteroids), 2);
    EXPECT_FALSE(ActorShown(asteroid.actor));
}

TEST_F(Asteroids, ShrinkWithoutATwinWhenTheTableIsFull)
{
    while (AsteroidSpawn(world) != nullptr) {
    }
    AsteroidSplit(world, world.asteroids[5]);
    EXPECT_EQ(ObjectsInUse(world.asteroids), 64);
    EXPECT_EQ(std::ranges::count(world.asteroids, ObjectType::MediumAsteroid, &GameObject::type), 1);
}

TEST_F(Asteroids, SmallOnesAreHalfAsFastAgainFromTheThirdLevel)
{
    const auto small_velocity = [&](int level) {
        world.level = level;
        // Starting the generator afresh gives each call the same asteroid and the same splits, so
        // only the level can change the velocity. Levels count from 0, which makes 2 the third.
        world.lcg = {};
        GameObject& asteroid = *AsteroidSpawn(world);
        AsteroidSplit(world, asteroid);
        AsteroidSplit(world, asteroid);
        return asteroid.velocity;
    };
    EXPECT_EQ(small_velocity(1), small_velocity(0));
    EXPECT_EQ(small_velocity(2), kv::Scale(small_velocity(1), KvScalar(1.5)));
}

TEST_F(Asteroids, ShowOnlyTheirLastSpin)
{
    GameObject& asteroid = Asteroid(At(0, 20, 0));
    asteroid.spin = {300, 0, 400};
    Pass(10);
    kv_matrix34 about_z;
    // Ten ticks at 400 make 4000 about z. The 3000 about x leave no trace in the matrix.
    KvMatrix34RotateZ(&about_z, 4000);
    EXPECT_EQ(*MatrixOf(asteroid.actor), Placed(about_z, At(0, 20, 0)));
}

TEST_F(Asteroids, ChangeDetailOneAFrameFromTheSixthSlowOrFastFrame)
{
    const Models& models = world.scene.models;
    const kv_actor* first = AsteroidSpawn(world)->actor;
    const kv_actor* second = AsteroidSpawn(world)->actor;
    DetailSwitch detail;
    const auto frames = [&](int count, int ticks) {
        for (int i = 0; i < count; ++i)
            detail.Update(world, ticks);
    };

    frames(5, 8);
    // A frame of 7 ticks is not slow enough and breaks the run, so the count of six starts again.
    frames(1, 7);
    frames(5, 8);
    EXPECT_EQ(first->model, models.asteroids[0]);
    frames(1, 8);
    EXPECT_EQ(first->model, models.coarse_asteroids[0]);
    EXPECT_EQ(second->model, models.asteroids[0]);

    frames(100, 3);
    // Five fast frames only wait. From the sixth on, each frame deals with one of the 64 slots, in
    // use or not, and the first slot has its turn last: 63 frames do not reach it, and the next
    // one does.
    frames(5 + 63, 2);
    EXPECT_EQ(first->model, models.coarse_asteroids[0]);
    frames(1, 2);
    EXPECT_EQ(first->model, models.asteroids[0]);
}

TEST_F(Bouncing, TurnsAnObjectBackAndLaysARingOnTheWall)
{
    std::vector<const kv_actor*> rings;
    for (const auto& [axis, side] : {std::pair{0, 1}, {1, -1}, {2, -1}, {1, 1}}) {
        GameObject object{.position = At(1, 2, 3)};
        object.position[axis] = side * KvScalar(39.5);
        object.velocity[axis] = side * KvScalar(0.25);
        world.walls.ObjectBounce(object, 2);
        ASSERT_EQ(object.position[axis], side * arena_limit) << "the wall itself is inside";
        // Three more ticks would reach 40.75, and the 0.75 beyond the wall is turned back to
        // 39.25.
        world.walls.ObjectBounce(object, 3);
        EXPECT_EQ(object.position[axis], side * KvScalar(39.25));
        EXPECT_EQ(object.velocity[axis], -side * KvScalar(0.25));

        // The newest child of the root is the ring, until all three are there.
        const kv_actor* ring = rings.size() < 3 ? world.scene.root->children : rings[0];
        // The fourth bounce finds no spare ring and takes over the first, so the first and last
        // entries are the same actor.
        rings.push_back(ring);
        kv_vector3 on_wall = At(1, 2, 3);
        on_wall[axis] = side * arena_limit;
        EXPECT_EQ(ring->transform.t.mat[3], on_wall);
        EXPECT_NEAR(kv::ScalarToReal(ring->transform.t.mat[2][axis]), side * 0.1, 0.001) << "faces outward";
    }
    // A ring starts at 0.1 and grows by 0.01 a tick, which makes 0.39 after 29. At 30 it is taken
    // out of the scene.
    world.walls.WallMarkersUpdate(29);
    EXPECT_NEAR(kv::ScalarToReal(kv::Length(rings[0]->transform.t.mat[0])), 0.39, 0.001);
    world.walls.WallMarkersUpdate(1);
    EXPECT_THAT(rings, Each(testing::Field(&kv_actor::parent, nullptr)));
}

TEST_F(Bouncing, KeepsEverythingInsideEvenInTheLongestSteps)
{
    world.level = 2;
    // Two splits turn each asteroid into two small ones and a medium one, 48 in all, which fits
    // the table of 64.
    for (int i = 0; i < 16; ++i) {
        GameObject& asteroid = *AsteroidSpawn(world);
        AsteroidSplit(world, asteroid);
        AsteroidSplit(world, asteroid);
    }
    for (int step = 0; step < 500; ++step) {
        // Renewed before each step, so that a collision cannot interrupt the ship's flight.
        world.grace = max_step_ticks;
        ShipSteer(world.ship, 300, 200, max_step_ticks);
        WorldAdvance(world, {.thrust = true}, max_step_ticks);
        ASSERT_THAT(world.ship.position, IsAt(0, 0, 0, 40));
        for (const GameObject& asteroid : world.asteroids)
            ASSERT_THAT(asteroid.position, IsAt(0, 0, 0, 40));
    }
}

TEST_F(Bullets, OneIsFiredForEachPressAndLastsTwoHundredTicks)
{
    Pass(50, {.fire = true});
    EXPECT_EQ(ObjectsInUse(world.bullets), 1);
    EXPECT_THAT(world.bullets[0].position, IsAt(0, 0, -50 * 0.425));
    // A tick without fire lets go of the button, and only then does the next fire count as a new
    // press.
    Pass(1);
    Pass(1, {.fire = true});
    EXPECT_EQ(world.bullet_light.Carrier(), world.bullets[1].actor);

    // The first bullet has flown 52 ticks, so this brings it to 200, its last. The second is 50
    // ticks younger or a little more, and goes 51 ticks after the first.
    Pass(148);
    // In 200 ticks it covers 85 units: 40 to the wall and 45 back.
    EXPECT_GT(world.bullets[0].velocity[2], 0) << "it has bounced";
    EXPECT_EQ(ObjectsInUse(world.bullets), 2);
    Pass(1);
    EXPECT_EQ(ObjectsInUse(world.bullets), 1);
    Pass(51);
    EXPECT_EQ(ObjectsInUse(world.bullets), 0);
    EXPECT_EQ(world.bullet_light.Carrier(), nullptr);
}

TEST_F(Bullets, HitWithinTheRadiusHoweverLongTheStep)
{
    for (const auto& [offset, points] : {std::pair{2.07, 0}, std::pair{2.0, 100}}) {
        // The score is not cleared between the rounds, so the miss has to come first.
        ObjectsClear(world.asteroids);
        BulletsClear(world);
        Asteroid(At(offset, 0, -6));
        BulletFire(world);
        // At 0.425 a tick the bullet draws level with the asteroid after about 14 ticks, so a
        // longer step must be checked along its whole path and not just at its end.
        BulletsUpdate(world, max_step_ticks);
        EXPECT_EQ(world.score, points);
    }
}

TEST_F(Bullets, ExplodeAtTheAsteroidAndLightItForThirtyTicks)
{
    GameObject& asteroid = Asteroid(At(0, 20, 0));
    Pass(1);
    Shoot(asteroid);
    // The explosion takes over the slot of the bullet that hit, but stands where the asteroid is.
    const GameObject& explosion = world.bullets[0];
    EXPECT_EQ(explosion.actor->model, world.scene.models.flame);
    EXPECT_EQ((*MatrixOf(explosion.actor))[3], At(0, 20, 0));

    Pass(30);
    EXPECT_EQ(world.explosion_light.Carrier(), explosion.actor);
    EXPECT_NEAR(kv::ScalarToReal(kv::Length((*MatrixOf(explosion.actor))[0])), 0.2 * std::pow(1.06, 30),
                0.02);
    Pass(1);
    EXPECT_FALSE(explosion.InUse());
    EXPECT_EQ(world.explosion_light.Carrier(), nullptr);
}

TEST_F(Ship, IsHitWithinReachOnceItsGraceIsOverAndNothingIsFrozen)
{
    // 42 sixteenths squared, less the ship's 655, are just over the asteroid's 1089.
    GameObject& asteroid = Asteroid(At(42.0 / 16, 0, 0));
    Asteroid(At(0, 5, 0));
    Pass(1);
    EXPECT_EQ(world.nearest.actor, asteroid.actor);

    // This is the smallest step a coordinate can take. The distance drops just below 42 sixteenths
    // and counts as 41, and 1681 less 655 is 1026, within the 1089.
    asteroid.position[0] -= 1;
    world.grace = 300;
    Pass(300);
    world.frozen = true;
    // The grace has run out by now, so only the freeze prevents the hit.
    Pass(1);
    EXPECT_EQ(world.ship_hit_by, nullptr);
    world.frozen = false;
    // In the tick of a hit neither control has any effect: no bullet appears and the ship gains no
    // speed.
    Pass(1, {.thrust = true, .fire = true});
    EXPECT_EQ(world.ship_hit_by, &asteroid);
    EXPECT_EQ(ObjectsInUse(world.bullets), 0);
    EXPECT_EQ(world.ship.velocity, kv_vector3{});

    ShipExplode(world);
    EXPECT_EQ(world.bullets[0].state, ObjectState::Exploding);
    EXPECT_EQ(asteroid.type, ObjectType::MediumAsteroid);
    EXPECT_EQ(world.score, 0);
}

TEST_F(Ship, ThrustsAlongItsNoseAndDriftsToAStop)
{
    Pass(1, {.thrust = true});
    EXPECT_EQ(world.ship.velocity, (kv_vector3{0, 0, -131}));
    world.ship.velocity = {25600, -25600, 0};
    Pass(1);
    // A tick takes off a 256th, here 100, and the negative side loses one more. A velocity of -1
    // that was only scaled and rounded down would stay at -1 and never come to rest.
    EXPECT_EQ(world.ship.velocity, (kv_vector3{25500, -25499, 0}));
    Pass(2000);
    EXPECT_EQ(world.ship.velocity, kv_vector3{});
}

TEST_F(Ship, TurnsTheWayOfTheMouseAndThenSteadies)
{
    // A spin of 3000 that keeps 250/256 a tick adds up to a drag of 500, on a ball of radius 3000.
    ShipSteer(world.ship, 30, 0, 2);
    WorldAdvance(world, {}, 1000);
    // A drag of 500 on a radius of 3000 is a slope of one in six, with a sine of 0.164 and a
    // cosine of 0.986. The z axis points astern, so the nose is its negative.
    EXPECT_THAT(kv::Neg(world.ship.orientation[2]), IsAt(0.16, 0, -0.987));

    ShipSteer(world.ship, 1'000'000, -1'000'000, 1);
    // However far the mouse moves, the spin stops at 40000 either way.
    EXPECT_EQ(world.ship.spin, (std::array{40000, -40000, 0}));
    Pass(500);
    EXPECT_THAT(world.ship.spin, Each(0));
}

TEST_F(Ship, StaysSquareAfterTenMinutesOfTurning)
{
    for (int frame = 0; frame < 35 * 600; ++frame) {
        ShipSteer(world.ship, frame % 11 - 3, frame % 7 - 4, 2);
        WorldAdvance(world, {}, 2);
    }
    const kv_matrix34& m = world.ship.orientation;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        EXPECT_THAT(kv::Length(m[axis]), AllOf(Ge(KV_ONE - 16), Le(KV_ONE + 16)));
        // The three rounds pair x with y, y with z and z with x. Square axes have a product of
        // zero, and 16 is the room left for rounding.
        EXPECT_LE(std::abs(kv::Dot(m[axis], m[(axis + 1) % 3])), 16);
    }
}

} // namespace
} // namespace game
