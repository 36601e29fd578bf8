/*
 * Follows hikers through a camp with two tents: they go in, sleep, pay 5 and leave the tent worn
 * out until the player has stood by it for about two seconds. With no usable tent they wait in a
 * line of three. The constructor lays the trail with the camp still unbuilt, so tests that need
 * guests call PitchTents first. WestTent, Door and Gauge all belong to the first tent in the list,
 * which is also the first to be taken.
 */
#include "world/camps/camp.h"

#include "engine/render/skinned_renderer.h"
#include "navigation/places/navigation_queue.h"
#include "ui/world/ui_gauge_completion.h"
#include "world/hikers/hiker_fixture.h"
#include "world/items/money_stack.h"

namespace switchback {
namespace {

class CampTest : public HikerFixture {
protected:
    static constexpr Vector3 BeforeTheCamp{0, 0, -5};

    CampTest() {
        // The order in _tents counts, because WestTent is simply entry 0, and each tent has its
        // own guid to be saved under.
        StartTrail(
            R"({"template": "templates/camps/camp", "with": {"moneyGuid": "00000000-0000-0000-0000-000000000001"},
            "Camp": {"_tents": ["West/Built/Tent", "East/Built/Tent"]},
            "children": [{"name": "West", "template": "templates/camps/tent", "position": [-3, 0, 5],
                          "with": {"guid": "00000000-0000-0000-0000-000000000002"}},
                         {"name": "East", "template": "templates/camps/tent", "position": [3, 0, 5],
                          "with": {"guid": "00000000-0000-0000-0000-000000000003"}}]})",
            R"("_camps": ["Camp"])");
    }

    void PitchTents() {
        Level().UnlockAll();
        RunFor(2);
    }

    // A single guest is enough to wear the tent out.
    void WearOutWestTent() {
        SpawnAt(BeforeTheCamp);
        ASSERT_TRUE(RunUntil([] { return !WestTent().IsRepaired(); }));
    }

    static Camp& TheCamp() { return *Level().Camps()[0]; }
    static Tent& WestTent() { return *TheCamp().Tents()[0]; }
    static SkinnedRenderer& Door() { return *InLevel<SkinnedRenderer>("Camp/West/Built/Model/Door"); }
    static UIGaugeCompletion& Gauge() { return *InLevel<UIGaugeCompletion>("Camp/West"); }
};

TEST_F(CampTest, HikerSleepsPaysAndWearsTheTentOut) {
    const Ref<HikerAI> early = SpawnAt(BeforeTheCamp);
    RunFor(4);
    // As long as the camp is not built, hikers walk past it.
    EXPECT_EQ(early->State(), HikerState::Hike);
    EXPECT_FALSE(TheCamp().IsBuilt());

    PitchTents();
    const Ref<HikerAI> hiker = SpawnAt(BeforeTheCamp);
    hiker->SetStamina(50);
    ASSERT_TRUE(Reaches(hiker, HikerState::GoToRest));
    // The tent is taken from the moment a hiker heads for it, not just once someone is inside.
    EXPECT_FALSE(WestTent().IsUsable());
    // Shape 0 of the door is at 100 while the guest is inside and back at 0 afterwards. Shape 1
    // stands for wear.
    ASSERT_TRUE(RunUntil([] { return Door().BlendShapeWeight(0) == 100; }));
    EXPECT_LT(Distance(hiker->GetNavigator().Position(), WestTent().EnterTransform()->Position()), 0.2f);

    ASSERT_TRUE(Reaches(hiker, HikerState::Hike, 4.6f));
    // The night is worth 20 stamina, from 50 to 70.
    EXPECT_EQ(hiker->Stamina(), 70);
    RunFor(0.7f);
    EXPECT_EQ(TheCamp().MoneyStack()->TotalValue(), 5);
    EXPECT_EQ(LooseCoins().size(), 1u);
    EXPECT_EQ(Door().BlendShapeWeight(0), 0);
    EXPECT_EQ(Door().BlendShapeWeight(1), 100);
    EXPECT_TRUE(Gauge().Enabled());

    // A hiker who has just slept is not taken in a second time.
    hiker->OnCampEnter(TheCamp());
    EXPECT_EQ(hiker->State(), HikerState::Hike);
}

TEST_F(CampTest, LineWaitsForRepairsAndThoseItRefusesHikeOn) {
    PitchTents();
    std::vector<Ref<HikerAI>> hikers;
    std::generate_n(std::back_inserter(hikers), 6, [] { return SpawnAt(BeforeTheCamp); });
    Step();
    for (const Ref<HikerAI>& hiker : hikers) {
        // Entering by hand fixes the order: two go to the tents, three into the line, and the
        // sixth is turned away.
        hiker->OnCampEnter(TheCamp());
    }
    RunFor(12);
    // Both tents have had one guest, 2 * 5 = 10, and are now worn, so the line stands still.
    EXPECT_EQ(TheCamp().MoneyStack()->TotalValue(), 10);
    EXPECT_EQ(TheCamp().RestQueue()->Navigators().size(), 3u);
    EXPECT_THAT(hikers[5]->State(), testing::AnyOf(HikerState::Hike, HikerState::Leave));

    // Standing there, the player mends it after every guest.
    WarpPlayer(WestTent().GetTransform().Position() + Vectors::Left * 0.9f);
    // The three from the line add 15 to the 10 already there.
    EXPECT_TRUE(RunUntil([] { return TheCamp().MoneyStack()->TotalValue() == 25; }, 45));
}

TEST_F(CampTest, RepairKeepsItsProgressAndEndsWithTheRepair) {
    PitchTents();
    WearOutWestTent();
    WarpPlayer(WestTent().GetTransform().Position());
    RunFor(1);
    WarpPlayer({-25, 0, -25});
    RunFor(2);
    // One second of about two gives half a gauge, and the two seconds spent away take nothing off
    // it.
    EXPECT_NEAR(Gauge().FillAmount(), 0.5f, 0.05f);

    WarpPlayer(WestTent().GetTransform().Position());
    // The missing half needs another second or so. Starting over would need two and would not be
    // finished by now.
    RunFor(1.7f);
    EXPECT_TRUE(WestTent().IsUsable());
    EXPECT_FALSE(Gauge().Enabled());
    EXPECT_EQ(Door().BlendShapeWeight(1), 0);
}

TEST_F(CampTest, WornTentIsStillWornAfterARestartAndTakesTheFullRepair) {
    PitchTents();
    WearOutWestTent();
    SaveAndRestartGame();
    EXPECT_EQ(Door().BlendShapeWeight(1), 100);
    EXPECT_TRUE(Gauge().Enabled());
    EXPECT_TRUE(TheCamp().Tents()[1]->IsUsable());

    WarpPlayer(WestTent().GetTransform().Position());
    // At 1.8 s the repair is still running and at 2.3 s it is over, so a restart does not shorten
    // the two seconds.
    RunFor(1.8f);
    EXPECT_FALSE(WestTent().IsRepaired());
    RunFor(0.5f);
    EXPECT_TRUE(WestTent().IsRepaired());
}

TEST_F(CampTest, SleeperWhoLeavesOrIsDestroyedFreesTheTentUnpaid) {
    PitchTents();
    for (const bool isDestroyed : {false, true}) {
        const Ref<HikerAI> hiker = SpawnAt(BeforeTheCamp);
        // Any movement of shape 0 means that the guest is going in, so the stay is broken off at
        // its very beginning.
        ASSERT_TRUE(RunUntil([] { return Door().BlendShapeWeight(0) > 0; }));
        isDestroyed ? Destroy(hiker->Owner()) : hiker->SetState(HikerState::Leave);
        RunFor(6);
        // A stay that was cut short does not count as use, so the second round finds the same tent
        // ready.
        EXPECT_TRUE(WestTent().IsUsable());
        EXPECT_EQ(TheCamp().MoneyStack()->TotalValue(), 0);
    }
}

TEST_F(CampTest, HiddenCampSendsItsLineOnAndServesAgainOnceShown) {
    PitchTents();
    for (const Ref<Tent>& tent : TheCamp().Tents()) {
        // Each tent gets a record of its own. With no use left in either, the next hiker has to
        // wait.
        tent->LoadProfile(std::make_shared<Tent::GameProfile>(Tent::GameProfile{.UseLeft = 0}));
    }
    for (const bool isHidden : {true, false}) {
        const Ref<HikerAI> hiker = SpawnAt(BeforeTheCamp);
        Step();
        hiker->OnCampEnter(TheCamp());
        RunFor(1);
        ASSERT_EQ(hiker->State(), HikerState::WaitForRest);
        // The first round hides the camp, which must send the waiting hiker on. The second repairs
        // a tent to show that the line still works after having been hidden.
        isHidden ? TheCamp().Owner().SetActive(false) : WestTent().Repair();
        EXPECT_TRUE(Reaches(hiker, isHidden ? HikerState::Hike : HikerState::GoToRest, 5));
        TheCamp().Owner().SetActive(true);
    }
}

TEST_F(CampTest, RecordIsFittedToTheTents) {
    // Too few entries are filled up and too many cut off, so that two remain. The resize leaves
    // null entries, which must be replaced as well.
    for (const int savedCount : {0, 1, 3}) {
        const auto record = std::make_shared<Camp::GameProfile>();
        record->Tents.resize(savedCount);
        TheCamp().LoadProfile(record);
        EXPECT_THAT(record->Tents, testing::ElementsAre(testing::NotNull(), testing::NotNull()));
    }

    // A tent record without its upgrade part loads as rank 0.
    const auto damaged = std::make_shared<Tent::GameProfile>(Tent::GameProfile{.Upgrade = nullptr});
    WestTent().LoadProfile(damaged);
    EXPECT_EQ(WestTent().Rank(), 0);
}

}  // namespace
}  // namespace switchback
