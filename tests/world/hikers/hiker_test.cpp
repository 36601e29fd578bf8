/*
 * Follows single hikers through climbing, littering, tiring and leaving, and checks the spawner
 * that creates and removes them. Each test calls StartTrail first, which leaves the spawner
 * disabled, and then enables it or places hikers with SpawnAt. Tests set stamina or state directly
 * to reach a situation quickly. A Ref to a hiker turns false once the hiker is removed, which is
 * how its departure is detected.
 */
#include "world/hikers/hiker_fixture.h"

namespace switchback {
namespace {

using HikerTest = HikerFixture;

TEST_F(HikerTest, ClimbsToTheSummitAndIsRemovedAtTheExit) {
    StartTrail();
    Level().HikerSpawner()->SetEnabled(true);
    Step(2);
    const Ref<HikerAI> hiker = Scene::Find<HikerAI>();
    ASSERT_TRUE(hiker);
    // The spawner is stopped after its first hiker, so that the coins counted are this hiker's and
    // the spawned count can return to 0.
    Level().HikerSpawner()->SetEnabled(false);

    RunFor(3.6f);
    ASSERT_EQ(LooseCoins().size(), 1u);
    EXPECT_EQ(LooseCoins()[0]->Value(), 5);
    EXPECT_NEAR(LooseCoins()[0]->GetTransform().Position().y, 0.0f, 0.01f);

    ASSERT_TRUE(Reaches(hiker, HikerState::Leave));
    EXPECT_TRUE(hiker->SawSummit());
    ASSERT_TRUE(RunUntil([&] { return !hiker; }));
    EXPECT_EQ(Level().HikerSpawner()->CountSpawned(), 0);
}

TEST_F(HikerTest, SpawnerStopsAtTwentyOneAndItsHikersGoWithIt) {
    StartTrail();
    const Ref<HikerSpawner> spawner = Level().HikerSpawner();
    spawner->SetEnabled(true);
    Time::SetScale(10);
    const auto countAfter = [&](float seconds) {
        // The predicate serves as a hook that runs throughout the wait: it disables every hiker so
        // that none walks off and leaves, and it returns false so that the wait lasts its full
        // length. The result therefore carries no information and is discarded.
        static_cast<void>(RunUntil(
            [] {
                for (const Ref<HikerAI>& hiker : Scene::FindAll<HikerAI>()) {
                    hiker->SetEnabled(false);
                }
                return false;
            },
            seconds / 10));
        return Scene::FindAll<HikerAI>().size();
    };
    EXPECT_EQ(countAfter(170), 21u);
    spawner->Unspawn(*Scene::Find<HikerAI>());
    // After one removal the count stays at 20 for at least 2 seconds and is back at 21 within 22.
    EXPECT_EQ(countAfter(2), 20u);
    EXPECT_EQ(countAfter(20), 21u);

    Destroy(spawner);
    EXPECT_EQ(countAfter(1), 0u);
}

TEST_F(HikerTest, StaminaGoesByKindStickAndGround) {
    StartTrail();
    // Each hiker spends 10 points. The results fit factors of 0.5 for Athletic, 1 for Beginner and
    // 1.5 for Tourist, times 0.8 with a stick, times the ground's multiplier: the Tourist loses 10
    // x 1.5 x 0.8 = 12 and the last Athletic 10 x 0.5 x 0.8 x 2 = 8.
    const std::tuple<HikerType, bool, float, float> cases[] = {{HikerType::Athletic, false, 1, 5},
                                                               {HikerType::Beginner, false, 1, 10},
                                                               {HikerType::Tourist, true, 1, 12},
                                                               {HikerType::Athletic, true, 2, 8}};
    for (const auto& [type, hasStick, multiplier, spent] : cases) {
        const Ref<HikerAI> hiker = SpawnAt({}, type);
        hiker->SetHasWalkingStick(hasStick);
        hiker->SetStaminaConsumptionMultiplier(multiplier);
        hiker->SpendStamina(10);
        EXPECT_FLOAT_EQ(hiker->Stamina(), 100 - spent);
    }

    // The stick arrives when 18 points are already gone. It outlasts the first further point,
    // which costs 0.8, and is lost with the second, at 19.6 in all.
    const Ref<HikerAI> lateRenter = SpawnAt({});
    lateRenter->SpendStamina(18);
    lateRenter->SetHasWalkingStick(true);
    lateRenter->SpendStamina(1);
    EXPECT_TRUE(lateRenter->HasWalkingStick());
    lateRenter->SpendStamina(1);
    EXPECT_FALSE(lateRenter->HasWalkingStick());
}

TEST_F(HikerTest, LitterBeyondTheAllowanceLandsOnTheGround) {
    StartTrail();
    const Ref<HikerAI> hiker = SpawnAt({}, HikerType::Tourist);
    Step();
    hiker->GenerateTrash(25);
    RunFor(0.9f);
    EXPECT_TRUE(Level().Trashs().empty());

    hiker->GenerateTrash(25);
    RunFor(0.9f);
    // The two calls make five pieces together: the hiker keeps two and the other three lie on the
    // ground.
    EXPECT_EQ(hiker->TrashCount(), 2);
    ASSERT_EQ(Level().Trashs().size(), 3u);
    EXPECT_TRUE(Level().Trashs()[0]->IsPickable());
    EXPECT_NEAR(Level().Trashs()[0]->GetTransform().Position().y, 0.0f, 0.01f);
}

TEST_F(HikerTest, WhatItThrewStillLandsWhenItIsRemovedInMidJump) {
    StartTrail();
    const Ref<HikerAI> hiker = SpawnAt({});
    hiker->LootMoney();
    hiker->ThrowTrash();
    // A quarter of a second is short enough for the coin and the litter to be still in the air
    // when their thrower is destroyed.
    RunFor(0.25f);
    Destroy(hiker->Owner());
    RunFor(0.5f);

    ASSERT_EQ(LooseCoins().size(), 1u);
    EXPECT_NEAR(LooseCoins()[0]->GetTransform().Position().y, 0.0f, 0.01f);
    EXPECT_EQ(Level().Trashs().size(), 1u);
}

TEST_F(HikerTest, OneThatCannotGetThroughLeavesWhenItsStaminaEnds) {
    StartTrail(R"({"template": "templates/stations/solid", "position": [0, 1, -15], "with": {"size": [70, 2, 1]}})");
    const Ref<HikerAI> hiker = SpawnAt({0, 0, -20});
    // The wall spans the trail between the hiker and the summit. Eight points must last beyond 7.5
    // seconds and be used up by 8.5, so about one goes each second.
    hiker->SetStamina(8);
    RunFor(7.5f);
    EXPECT_EQ(hiker->State(), HikerState::Hike);
    RunFor(1);
    EXPECT_EQ(hiker->State(), HikerState::Leave);
    EXPECT_FALSE(hiker->SawSummit());
    EXPECT_TRUE(RunUntil([&] { return !hiker; }));
}

TEST_F(HikerTest, OneThatIsCutOffFromTheExitIsRemovedInTheEnd) {
    StartTrail(R"({"template": "templates/stations/solid", "position": [0, 1, -15], "with": {"size": [70, 2, 1]}})");
    // The hiker starts on the far side of the wall from the exit, so it has no path out.
    const Ref<HikerAI> hiker = SpawnAt({25, 0, -10});
    Step();
    hiker->SetState(HikerState::Leave);
    Time::SetScale(10);
    // At ten times the speed, the hiker must still be there after 55 game seconds and be gone by
    // 70.
    RunFor(5.5f);
    EXPECT_TRUE(hiker);
    RunFor(1.5f);
    EXPECT_FALSE(hiker);
    EXPECT_TRUE(HasLogged("no way to the exit"));
}

TEST_F(HikerTest, LeavingHikerThatIsStoppedAtTheSummitWalksOn) {
    StartTrail();
    // It starts just beyond the summit at z 25, so its way to the exit leads past the summit and
    // triggers the stop there while it is already leaving.
    const Ref<HikerAI> hiker = SpawnAt({-2, 0, 29});
    Step();
    hiker->SetState(HikerState::Leave);
    ASSERT_TRUE(RunUntil([&] { return hiker->SawSummit(); }));
    EXPECT_FALSE(hiker->GetNavigator().IsMoving());
    EXPECT_TRUE(RunUntil([&] { return !hiker; }));
}

TEST_F(HikerTest, LeaveAreaTurnsHikersBackUntilItsGateIsUnlocked) {
    StartTrail(R"({"template": "templates/economy/building", "id": "gate", "position": [20, 0, 20],
                   "with": {"guid": "00000000-0000-0000-0000-000000000001"}},
                  {"template": "templates/hikers/leave_area", "with": {"until": "#gate"}})");
    const Ref<HikerAI> early = SpawnAt({0, 0, -4});
    ASSERT_TRUE(Reaches(early, HikerState::Leave, 3));
    // The hiker walks towards positive z from -4, so it must have been turned back before reaching
    // 0.
    EXPECT_LT(early->GetNavigator().Position().z, 0.0f);

    Level().UnlockAll();
    const Ref<HikerAI> late = SpawnAt({0, 0, -4});
    EXPECT_TRUE(RunUntil([&] { return late->SawSummit(); }));
}

TEST_F(HikerTest, ModelWithoutDataIsReportedByName) {
    StartTrail();
    // The hiker is built with its AI disabled, and the missing data must still be reported, as
    // exactly one error.
    Build(R"({"name": "Yeti", "template": "templates/hikers/hiker", "HikerAI": {"enabled": false}})");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                  "CustomerData 'Yeti' with ID 'HIKER.Yeti' not found in GameResources.")));
}

}  // namespace
}  // namespace switchback
