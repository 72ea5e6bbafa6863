/*
 * Steps the alien ship through its arrival, its behaviours, its shots and its death. `Alien`
 * brings one in through the game's own update and then fixes its place and behaviour, after which
 * a test moves time with `AliensUpdate` alone or with `Pass` and looks at the world. Ships and
 * their bullets share the slots of `world.aliens`, so the first bullet is found in slot 1 behind
 * its ship.
 */
#include "pc/random.h"
#include "programs/game/aliens.h"
#include "tests/programs/game/world_test.h"

namespace game {
namespace {

class Aliens : public WorldTest {
protected:
    /// Brings in a ship that stands still, and keeps its mind on `behaviour`.
    GameObject& Alien(const kv_vector3& position, AlienBehaviour behaviour)
    {
        // Taken before the update, while the slot is still free; the arriving ship fills it.
        GameObject& alien = *ObjectSlotFind(world.aliens);
        // The timer below zero makes a ship arrive in the next update, and the long behaviour
        // timer keeps it from changing its mind.
        world.alien_mind = {
            .arrival_timer = -1, .behaviour = AlienBehaviour::Coast, .behaviour_timer = 10000};
        AliensUpdate(world, 1);
        alien.position = position;
        alien.velocity = {};
        // Set last, so that the update above does not already act on it.
        world.alien_mind.behaviour = behaviour;
        return alien;
    }
};

TEST_F(Aliens, ComeSoonerOnLaterLevelsAndOneAtATime)
{
    // The first number after seed 1 is 16838.
    for (const auto& [level, wait] : {std::pair{0, 16838}, {3, 16838 - 3600}, {20, 16838 - 10800}}) {
        world.level = level;
        pc::SeedRand(1);
        AlienTimerReset(world);
        AliensUpdate(world, wait);
        EXPECT_EQ(ObjectsInUse(world.aliens), 0);

        // The arrival draws the next wait, so the same seed has to give the same number again.
        pc::SeedRand(1);
        AliensUpdate(world, 1);
        EXPECT_TRUE(world.aliens[0].InUse());
        EXPECT_TRUE(world.alien_mind.present);
        Pass(100);
        EXPECT_EQ(world.alien_mind.arrival_timer, wait) << "the wait stands still while one is there";
    }
}

TEST_F(Aliens, AWaitDrawnBelowZeroBringsASecondAtOnce)
{
    world.level = 9;
    pc::SeedRand(1);
    pc::Rand(); // The next is 5758.
    // This arrival draws 5758, and level 9 takes off 10800, which leaves the next wait at -5042.
    Alien(At(20, 0, 0), AlienBehaviour::Coast);
    Pass(1);
    EXPECT_EQ(ObjectsInUse(world.aliens), 2);
}

TEST_F(Aliens, HomeAndBrakeByTheStep)
{
    GameObject& alien = Alien(At(0, 16, 0), AlienBehaviour::Home);
    // One update of five steps, not five updates.
    AliensUpdate(world, 5);
    EXPECT_EQ(alien.velocity, (kv_vector3{0, -98, 0}));

    world.alien_mind.behaviour = AlienBehaviour::Brake;
    alien.velocity = {10000, 0, 0};
    AliensUpdate(world, 5);
    EXPECT_EQ(alien.velocity, (kv_vector3{9949, 0, 0}));
}

TEST_F(Aliens, FireOnceAtTheShipAndMoveOn)
{
    const GameObject& alien = Alien(At(32, 0, 0), AlienBehaviour::Fire);
    Pass(1);
    const GameObject& bullet = world.aliens[1];
    EXPECT_EQ(bullet.type, ObjectType::AlienBullet);
    EXPECT_THAT(bullet.velocity, IsAt(-0.1, 0, 0, 0.0001));
    EXPECT_NE(alien.velocity, kv_vector3{});

    // The bullet lives for 300 steps of 0.1 units, so it covers 30 of the 32 units to the ship.
    Pass(299);
    EXPECT_EQ(ObjectsInUse(world.aliens), 2);
    Pass(1);
    EXPECT_FALSE(bullet.InUse()) << "it dies two units short";
    EXPECT_EQ(world.ship_hit_by, nullptr);
}

TEST_F(Aliens, TheirBulletsKill)
{
    Alien(At(32, 0, 0), AlienBehaviour::Fire);
    // Seven units from the alien, well within the 30 that the bullet above covered.
    world.ship.position = At(25, 0, 0);
    Pass(60);
    EXPECT_EQ(world.ship_hit_by, &world.aliens[1]);
}

TEST_F(Aliens, HaveNowhereToAimFromInsideTheShip)
{
    const GameObject& alien = Alien(world.ship.position, AlienBehaviour::Home);
    Pass(1);
    // Between two equal positions there is no direction, so the velocity stays zero; the bullet
    // below is no different.
    EXPECT_EQ(alien.velocity, kv_vector3{});
    world.alien_mind.behaviour = AlienBehaviour::Fire;
    Pass(1);
    EXPECT_EQ(world.aliens[1].velocity, kv_vector3{});
}

TEST_F(Aliens, AreShotBeforeAnAsteroidAndSoAreTheirBullets)
{
    const GameObject& alien = Alien(At(32, 0, 0), AlienBehaviour::Fire);
    Pass(100);
    EXPECT_EQ(Shoot(world.aliens[1]), 1800);
    // Shooting the bullet clears the flag as if the ship itself had gone, though its slot is still
    // in use.
    EXPECT_FALSE(world.alien_mind.present) << "even though the ship is still there";

    Asteroid(alien.position);
    EXPECT_EQ(Shoot(alien), 1700);
    EXPECT_EQ(ObjectsInUse(world.aliens), 0);
    // The shot meets the alien and the asteroid in the same place and takes only the alien.
    EXPECT_EQ(ObjectsInUse(world.asteroids), 1);
}

} // namespace
} // namespace game
