/*
 * Checks how bodies behave in water: swimming, splashing, being carried by a stream and choosing
 * among overlapping areas. The fixture lays a pool between two shores, and the tests place the
 * player or a plain floating object in it and run the simulation. Positions are given relative to
 * the fixture's site. Heights are compared with the water surface, below which the swimmer settles
 * by one unit.
 */
#include "engine/physics/sphere_collider.h"
#include "player_fixture.h"
#include "presentation/effects/poolable_particle_fx.h"
#include "world/terrain/buoyancy_area.h"

namespace switchback {
namespace {

using testing::ElementsAre;

// Writes each change of area into a diary, in the order in which it is told, so a test can compare
// the whole sequence.
class Float : public BuoyantObject {
public:
    std::vector<std::string> diary;

protected:
    void OnBuoyancyAreaEnter(BuoyancyArea& area) override { diary.push_back("enter " + area.Name()); }
    void OnBuoyancyAreaExit(BuoyancyArea& area) override { diary.push_back("exit " + area.Name()); }
};

/// A deep pool from z = 2 to z = 22, between two shores.
class BuoyancyTest : public PlayerFixture {
protected:
    // Lies a little below the shores at height 0, so a swimmer has to rise to get out.
    static constexpr float Surface = -0.3f;

    BuoyancyTest() {
        AddGround(-10, 2);
        AddGround(2, 22, -8);
        AddGround(22, 40);
    }

    static bool IsSwimming() { return Body().GetBuoyantCharacter().IsSwimming(); }

    // Created before the constructor body lays the ground. Its centre at z = 12 and its length of
    // 20 make it span 2 to 22, just like the deep ground.
    Ref<SceneObject> pool = Place("templates/terrain/water", {0, Surface, 12}, {40, 8, 20});
};

TEST_F(BuoyancyTest, SwimsAcrossAtTheSwimLineAndHopsOut) {
    PutPlayerAt({});
    Body().GetBuoyantCharacter().SetSwimSpeedMultiplier(0.5f);
    Push(Vectors::Forward);
    ASSERT_TRUE(RunUntil([] { return PositionOnSite().z > 20; }));
    EXPECT_TRUE(IsSwimming());
    // The swim line is one unit below the surface, here at -1.3.
    EXPECT_NEAR(PlayerPosition().y, Surface - 1, 0.011f);
    EXPECT_EQ(Body().MoveSpeedMultiplier(), 0.5f);

    // Stops time in the middle of the crossing. The swim must go on afterwards as if nothing had
    // happened.
    Time::SetScale(0);
    RunFor(1);
    Time::SetScale(1);
    ASSERT_TRUE(RunUntil([] { return PositionOnSite().z > 25; }));
    EXPECT_NEAR(PlayerPosition().y, 0, 0.01f);
    EXPECT_FALSE(IsSwimming() || Body().GetBuoyantCharacter().IsTouchingArea());
    EXPECT_TRUE(Navigator().UseGravity() && Navigator().IsGrounded());
    // The slower speed belongs to the water, so it must be lifted on the shore.
    EXPECT_EQ(Body().MoveSpeedMultiplier(), 1);
}

TEST_F(BuoyancyTest, AFallSplashesDivesAndSurfacesAndDrainedWaterLetsGo) {
    PutPlayerAt({0, 5, 7});
    ASSERT_TRUE(RunUntil(IsSwimming));
    const auto splashes = Game::Instance().Owner().FindAllInChildren<PoolableParticleFX>();
    ASSERT_EQ(splashes.size(), 1u);
    EXPECT_NEAR(splashes[0]->GetTransform().Position().y, Surface, 1e-3f);
    Step(6);
    // The fall carries the body past the swim line at -1.3 to below -1.5 before it rises again.
    EXPECT_LT(PlayerPosition().y, Surface - 1.2f);
    RunFor(1);
    EXPECT_NEAR(PlayerPosition().y, Surface - 1, 0.011f);

    // Removing the water under a swimmer must end the swimming, so that the body falls to the bed
    // at -8.
    Destroy(pool);
    RunFor(1.5f);
    EXPECT_FALSE(IsSwimming());
    EXPECT_NEAR(PlayerPosition().y, -8, 0.01f);
}

TEST_F(BuoyancyTest, OnlyAFallFasterThanTwoSplashes) {
    Navigator().SetUseGravity(false);
    // The slower fall comes first, so a splash left by the faster one cannot be mistaken for its
    // own.
    for (const float speed : {1.9f, 2.2f}) {
        PutPlayerAt({0, 0.2f, 7});
        Navigator().SetUseGravity(false);
        ASSERT_TRUE(RunUntil([speed] {
            // Set anew at each check and with gravity off, so the body meets the water at just
            // this speed.
            Navigator().SetVelocity(Vectors::Down * speed);
            return Body().GetBuoyantCharacter().IsTouchingArea();
        }));
        EXPECT_EQ(Game::Instance().Owner().FindInChildren<PoolableParticleFX>().IsAlive(), speed > 2) << speed;
    }
}

TEST_F(BuoyancyTest, ABodyThatCannotSwimRespawnsOnce) {
    int respawns = 0;
    GamePlayer::PlayerRespawned().Subscribe(Player(), [&respawns] { ++respawns; });
    // With swimming refused, the water sends the player back to land. Three seconds leave time for
    // a second respawn, which must not come.
    Body().GetBuoyantCharacter().SetCanSwim(false);
    PutPlayerAt({0, 0, 7});
    RunFor(3);
    EXPECT_EQ(respawns, 1);
    EXPECT_TRUE(Navigator().IsGrounded());
}

TEST_F(BuoyancyTest, AWaterStreamLiftsAStandingBodyAndThrowsItOutAtTheTop) {
    Place("templates/terrain/water_stream", {0, 0, -4});
    PutPlayerAt({0, 0, -4});
    EXPECT_GT(PeakWithin(2), 4.3f);
}

TEST_F(BuoyancyTest, TheAreaOfHighestPriorityIsCurrentAlsoAfterBeingSwitchedOffAndOn) {
    pool->SetName("Pool");
    // The stream stands inside the pool. At x = 0 the object is in both areas, at x = 5 only in
    // the pool.
    const Ref<SceneObject> stream = Place("templates/terrain/water_stream", {0, -4, 7});
    stream->SetName("Stream");
    const Ref<Float> buoy = Make<Float>();
    buoy->Owner().Attach<SphereCollider>();
    const auto moveTo = [&](float x) {
        buoy->GetTransform().SetPosition(Site + Vector3(x, -2, 7));
        Step(2);
        // Hands over the diary and empties it, so each check sees what was written since the last
        // one.
        return std::exchange(buoy->diary, {});
    };

    EXPECT_THAT(moveTo(5), ElementsAre("enter Pool"));
    EXPECT_THAT(moveTo(0), ElementsAre("exit Pool", "enter Stream"));
    buoy->Owner().SetActive(false);
    buoy->Owner().SetActive(true);
    // The diary was not emptied after the switching, so these four entries cover that too. However
    // it passes through the pool, the stream ends as the current area again.
    EXPECT_THAT(moveTo(0), ElementsAre("exit Stream", "enter Pool", "exit Pool", "enter Stream"));
    EXPECT_THAT(moveTo(5), ElementsAre("exit Stream", "enter Pool"));
}

}  // namespace
}  // namespace switchback
