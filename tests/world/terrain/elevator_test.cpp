/*
 * Checks the elevator with hikers and with the player. A hiker who needs the other floor crosses
 * by an off-mesh link and is carried by the platform, whose height the tests read to tell which
 * part of the ride is under way. The tests then disturb the ride, for instance by destroying
 * riders or taking away their speed, and check where everyone ends up.
 */
#include "world/terrain/elevator.h"

#include "foundation/scene/layer.h"
#include "navigation/ground/platform_ground.h"
#include "navigation/places/navigation_queue.h"
#include "world/activities/activity.h"
#include "world/characters/npc_character.h"
#include "world/hikers/hiker_fixture.h"

namespace switchback {
namespace {

/// The summit lies on a cliff that only the elevator climbs.
class ElevatorTest : public HikerFixture {
protected:
    // The cliff block is 6 high with its centre at 3, so its top lies at 6.
    static constexpr float Rise = 6.0f;

    ElevatorTest() {
        StartTrail(R"({"template": "templates/testing/block", "position": [0, 3, 11.5], "scale": [20, 6, 20]},
                      {"template": "templates/terrain/elevator"})");
        for (const char* name : {"HikeEnd", "Summit"}) {
            InLevel<Transform>(name)->SetPosition({0, Rise, 12});
        }
    }

    static float PlatformHeight() { return InLevel<PlatformGround>()->GetTransform().Position().y; }

    /// Fails the test for a rider who is off both floors without being on the platform.
    static void ExpectNobodyFloats(const std::vector<Ref<HikerAI>>& hikers) {
        // A hiker who has vanished counts as height 0 and is skipped. Heights within 0.2 of either
        // floor are skipped too, which leaves 0.2 to 5.8 to be matched with the platform.
        for (const Ref<HikerAI>& hiker : hikers) {
            const float height = hiker ? hiker->GetNavigator().Position().y : 0.0f;
            if (height > 0.2f && height < Rise - 0.2f) {
                ASSERT_NEAR(height, PlatformHeight(), 0.2f);
            }
        }
    }
};

TEST_F(ElevatorTest, CarriesAHikerUpAndDownAgain) {
    const Ref<HikerAI> hiker = SpawnAt({0, 0, -8});
    ASSERT_TRUE(RunUntil([] { return PlatformHeight() > 1.0f; }));
    EXPECT_EQ(hiker->Owner().Layer(), Layer::CharacterPhysicPassCharacter());
    ASSERT_TRUE(RunUntil([&] { return hiker->SawSummit(); }));
    EXPECT_EQ(hiker->Owner().Layer(), Layer::CharacterPhysicDefault());
    EXPECT_TRUE(RunUntil([&] { return !hiker; }, 40));
}

TEST_F(ElevatorTest, RiderWhoIsDrawnIntoAnActivityFinishesTheRideFirst) {
    const Ref<SceneObject> spring = Build(R"({"template": "templates/activities/hot_spring", "position": [20, 0, -10],
        "Building": null, "overrides": {"SpendArea": null}})");
    const Ref<HikerAI> hiker = SpawnAt({0, 0, -8});
    ASSERT_TRUE(RunUntil([] { return PlatformHeight() > 1.0f; }));
    hiker->OnActivityEnter(spring->FindInChildren<Activity>());
    // The call to the activity comes in the middle of the ride, and the hiker must still be on the
    // link afterwards.
    RunFor(0.3f);
    EXPECT_TRUE(hiker->GetNavigator().IsOnOffMeshLink());
    EXPECT_TRUE(RunUntil([&] { return !spring->FindInChildren<NavigationQueue>()->Navigators().empty(); }));
    // The spring stands on the lower floor, so this height shows that the hiker joined its queue
    // only after arriving at the top.
    EXPECT_NEAR(hiker->GetNavigator().Position().y, Rise, 0.2f);
}

TEST_F(ElevatorTest, CrowdsInBothDirectionsAllGetAcrossWithoutFloating) {
    std::vector<Ref<HikerAI>> hikers;
    for (int i = 0; i < 14; ++i) {
        // The first seven start at z -6 and the others at -19 to -25, so the second group reaches
        // the elevator later.
        hikers.push_back(SpawnAt({i % 3, 0, i < 7 ? -6 : -12 - i}));
    }
    EXPECT_TRUE(RunUntil(
        [&] {
            ExpectNobodyFloats(hikers);
            // An ASSERT in the helper leaves only the helper, so the failure has to be asked for
            // here to end the wait early.
            return HasFailure() || std::ranges::none_of(hikers, &Ref<HikerAI>::IsAlive);
        },
        100));
}

TEST_F(ElevatorTest, SpotsOfRidersWhoVanishedAreGivenToTheNext) {
    std::vector<Ref<HikerAI>> hikers;
    std::generate_n(std::back_inserter(hikers), 4, [] { return SpawnAt({0, 0, -4}); });
    // The fourth hiker is the last to be spawned. Once it is on the link, the hikers are destroyed
    // without having walked off.
    ASSERT_TRUE(RunUntil([&] { return hikers[3]->GetNavigator().IsOnOffMeshLink(); }));
    for (const Ref<HikerAI>& hiker : hikers) {
        Destroy(hiker->Owner());
    }
    const Ref<HikerAI> next = SpawnAt({0, 0, -4});
    EXPECT_TRUE(RunUntil([&] { return next->SawSummit(); }));
}

TEST_F(ElevatorTest, RiderWhoCannotWalkOffIsPutDownAtTheExit) {
    const Ref<HikerAI> hiker = SpawnAt({0, 0, -4});
    ASSERT_TRUE(RunUntil([] { return PlatformHeight() == Rise; }));
    // The speed is taken away only at the top, so the ride itself is normal and just the walk off
    // the platform fails.
    hiker->NPCCharacter()->SetMoveSpeed(0);
    RunFor(3.7f);
    EXPECT_LT(Distance(hiker->GetNavigator().Position(), Vector3(0, Rise, 2.6f)), 0.1f);
}

TEST_F(ElevatorTest, ComesToThePlayerAndCarriesThemToTheOtherStop) {
    WarpPlayer({0, Rise, 5});
    ASSERT_TRUE(RunUntil([] { return PlatformHeight() == Rise; }, 4.5f));
    RunFor(5);
    // The platform waits for as long as the player stands near without stepping on.
    EXPECT_EQ(PlatformHeight(), Rise);

    WarpPlayer({0, Rise + 0.1f, 0});
    ASSERT_TRUE(RunUntil([] { return PlatformHeight() == 0.0f; }, 2.6f));
    EXPECT_NEAR(PlayerPosition().y, 0.0f, 0.2f);
    RunFor(1.9f);
    EXPECT_EQ(PlatformHeight(), 0.0f);
    RunFor(1);
    // After 1.9 seconds the platform is still down and after 2.9 it has left, so its stop lasts
    // between the two.
    EXPECT_GT(PlatformHeight(), 0.0f);
}

TEST_F(ElevatorTest, APlayerInTheShaftEndsUpOnTheDescendingPlatform) {
    WarpPlayer({0, Rise, 5});
    ASSERT_TRUE(RunUntil([] { return PlatformHeight() == Rise; }));
    // The origin is the foot of the shaft, below the raised platform.
    WarpPlayer({});
    ASSERT_TRUE(RunUntil([] { return PlatformHeight() == 0.0f; }));
    RunFor(1);
    EXPECT_NEAR(PlayerPosition().y, 0.0f, 0.2f);
}

}  // namespace
}  // namespace switchback
