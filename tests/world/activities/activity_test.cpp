/*
 * Sends hikers to an activity, where they register for a good at the shelf, wait in a line if
 * there is none, get served at a spot and leave a fee on the money stack. Open has to run first,
 * since it builds the trail and looks up the shelf and the line that the other helpers use. Most
 * tests then let hikers arrive, wait for a state or for takings, and compare these with multiples
 * of Price. The rest of them break the visit off and check that the good, the spot and the place
 * in line are given back.
 */
#include "world/activities/activity.h"

#include "navigation/places/navigation_position_group.h"
#include "navigation/places/navigation_queue.h"
#include "support/game_items.h"
#include "world/characters/game_character_movement.h"
#include "world/hikers/hiker_fixture.h"
#include "world/items/money_stack.h"
#include "world/player/game_player.h"
#include "world/stations/refill_point_interactable.h"

namespace switchback {
namespace {

class ActivityTest : public HikerFixture {
protected:
    static constexpr int Price = 7;

    void Open(std::string_view kind, int goods) {
        StartTrail(fmt::format(R"({{"name": "Activity", "template": "templates/activities/{}", "with": {{"price": {},
            "guid": "00000000-0000-0000-0000-000000000001", "moneyGuid": "00000000-0000-0000-0000-000000000002",
            "shelfGuid": "00000000-0000-0000-0000-000000000003"}}}})",
                               kind, Price));
        Level().UnlockAll();
        // The shelf and the line are looked up after these two seconds, when the unlocked activity
        // has been built.
        RunFor(2);
        shelf = InLevel<RefillPointInteractable>("Activity");
        line = InLevel<NavigationQueue>("Activity");
        Stock(goods);
    }

    // Sets the number of goods by loading a record, so it replaces the count rather than adding to
    // it.
    void Stock(int goods) {
        const auto record = std::make_shared<RefillPointInteractable::GameProfile>();
        record->ItemsCount = goods;
        shelf->LoadProfile(record);
    }

    /// One after the other, each just into the trigger.
    std::vector<Ref<HikerAI>> Arrive(int count) {
        std::vector<Ref<HikerAI>> hikers;
        for (int i = 0; i < count; ++i) {
            hikers.push_back(SpawnAt({0, 0, -6}));
            // A known value below the maximum, so that a later gain in stamina shows.
            hikers.back()->SetStamina(60);
            RunFor(0.5f);
        }
        return hikers;
    }

    void PlayerBringsAGood() {
        PileOf(*Player().ControlledCharacter()).Add(*SpawnItem(*shelf->Item(), {}));
        WarpPlayer(shelf->TriggerPosition());
        RunFor(1);
        // Sent far away again, so that the player takes no further part in the test.
        WarpPlayer({-25, 0, -25});
    }

    static int Takings() { return InLevel<MoneyStack>("Activity/Built/Money")->TotalValue(); }

    Ref<RefillPointInteractable> shelf;
    Ref<NavigationQueue> line;
};

class EveryActivityTest : public ActivityTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryActivityTest, HikersQueueFetchAreServedPayAndWalkOn) {
    Open(GetParam(), 0);
    const std::vector<Ref<HikerAI>> hikers = Arrive(4);
    RunFor(3);
    // The line holds three. The fourth hiker finds it full and simply hikes on.
    EXPECT_EQ(line->Navigators().size(), 3u);
    EXPECT_EQ(hikers[3]->State(), HikerState::Hike);

    Stock(5);
    ASSERT_TRUE(RunUntil([&] { return Takings() == 3 * Price; }));
    // Three of the five goods are taken, leaving 2, and the takings come to 3 * 7 = 21.
    EXPECT_EQ(shelf->ItemsCount(), 2);
    for (const Ref<HikerAI>& hiker : std::span(hikers).first(3)) {
        EXPECT_TRUE(hiker->Pile().Contains(*shelf->Item()));
        // The renter hands out a walking stick and leaves stamina alone, while the other two kinds
        // restore stamina and give no stick.
        EXPECT_EQ(hiker->HasWalkingStick(), GetParam() == "equipment_renter");
        EXPECT_EQ(hiker->Stamina() > 60, GetParam() != "equipment_renter");
    }

    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(std::span(hikers).first(3), &HikerAI::SawSummit); }));
    // The sum is the same after the walk to the summit, so nobody has paid twice.
    EXPECT_EQ(Takings(), 3 * Price);
}

// Each value is a template name and also the name of its test, so it may hold letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, EveryActivityTest, testing::Values("equipment_renter", "hot_spring", "water_dispenser"),
                         [](const auto& test) { return test.param; });

TEST_F(ActivityTest, TheWaterBottleIsCaughtAtTheHikersChestTurnedAsTheHikerIs) {
    Open("water_dispenser", 1);
    const Vector3 spout = InLevel<Transform>("Activity/Built/Model/Spout")->Position();
    Ref<ItemObject> bottle;
    Object listener;
    ItemObject::Spawned().Subscribe(listener, [&](ItemObject& item) {
        // Other items may spawn as well. The bottle is recognised by appearing right at the spout.
        if (Approximately(item.GetTransform().Position(), spout)) {
            bottle = item;
        }
    });
    const Ref<HikerAI> hiker = Arrive(1)[0];
    ASSERT_TRUE(RunUntil([&] { return bottle.IsAlive(); }));

    Vector3 landing;
    Vector3 chest;
    Quaternion turn;
    // The bottle is gone once it is caught, so the values are noted before each frame and end up
    // being those of the last frame in which it existed. The limit of 60 keeps a bottle that never
    // lands from hanging the test.
    for (int frame = 0; bottle && frame < 60; ++frame) {
        landing = bottle->GetTransform().Position();
        turn = bottle->GetTransform().Rotation();
        chest = hiker->CollectTransform()->Position();
        Step();
    }
    EXPECT_FALSE(bottle);
    EXPECT_LT(Distance(landing, chest), 0.01f);
    // Makes sure that the collect point is well above the feet, or the distance check would prove
    // little.
    EXPECT_GT(chest.y, hiker->GetTransform().Position().y + 0.5f);
    EXPECT_TRUE(Approximately(turn, hiker->GetTransform().Rotation()));
}

TEST_F(ActivityTest, HikerWhoFindsTheShelfEmptiedIsServedOnceItIsRestocked) {
    Open("hot_spring", 1);
    Arrive(2);
    RunFor(12);
    // One good for two hikers: the first has paid, and the second is still waiting.
    EXPECT_EQ(Takings(), Price);

    PlayerBringsAGood();
    EXPECT_TRUE(RunUntil([&] { return Takings() == 2 * Price; }));
}

TEST_F(ActivityTest, HikerWithAFullPileGivesUp) {
    Open("hot_spring", 3);
    const Ref<HikerAI> hiker = SpawnAt({0, 0, -6});
    // Fills the pile to the brim, leaving no room for the good that the activity would hand over.
    for (ItemPile& pile = hiker->Pile(); !pile.IsFull();) {
        pile.Add(*SpawnItem(ItemKind("WaterBottle"), {}));
    }
    ASSERT_TRUE(Reaches(hiker, HikerState::Activity));
    EXPECT_TRUE(RunUntil([&] { return hiker->SawSummit(); }));
    EXPECT_EQ(Takings(), 0);
}

TEST_F(ActivityTest, HikerWhoCannotGetAtTheGoodsGivesUp) {
    Open("hot_spring", 1);
    // A solid block is put in the way of the goods after the activity has been built.
    Build(R"({"template": "templates/stations/solid", "position": [-3.7, 1, -1.2], "with": {"size": [3.6, 2, 3]}})");
    const Ref<HikerAI> hiker = Arrive(1)[0];
    ASSERT_EQ(hiker->State(), HikerState::Activity);
    EXPECT_TRUE(RunUntil([&] { return hiker->SawSummit(); }));
    EXPECT_EQ(Takings(), 0);
    // With one good on the shelf, this holds only if the hiker gave up its claim on it.
    EXPECT_TRUE(shelf->CanRegisterCustomer());
}

TEST_F(ActivityTest, RushLargerThanSpotsAndLineLeavesNobodyBehind) {
    Open("equipment_renter", 6);
    std::vector<Ref<HikerAI>> hikers;
    // All six start from the same point at once, unlike the spaced arrivals of Arrive.
    std::generate_n(std::back_inserter(hikers), 6, [] { return SpawnAt({0, 0, -6}); });

    EXPECT_TRUE(RunUntil([&] { return line->IsFull(); }));
    Stock(6);
    // A hiker that has already been removed counts as done, so the reference is tested before it
    // is used.
    const auto isDone = [](const Ref<HikerAI>& hiker) { return !hiker || hiker->SawSummit(); };
    EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(hikers, isDone); }, 40));
    // At most one of the six may go away unserved, which makes 35 the least that has to come in.
    EXPECT_GE(Takings(), 5 * Price);
}

TEST_F(ActivityTest, HikerWhoLeavesOrIsDestroyedGivesBackItsPlaceAndPaysNothing) {
    Open("water_dispenser", 1);
    const Ref<HikerAI> fetching = Arrive(1)[0];
    // The only good is claimed as soon as the hiker sets out for it, long before it is paid for.
    ASSERT_FALSE(shelf->CanRegisterCustomer());
    Destroy(fetching->Owner());
    Step();
    EXPECT_TRUE(shelf->CanRegisterCustomer());

    const auto spots = InLevel<NavigationPositionGroup>("Activity");
    const auto allSpotsFree = [&] {
        return std::ranges::all_of(spots->NavPositions(), &NavigationPositionGroup::AccessibleTransform::IsAvailable);
    };
    const Ref<HikerAI> served = Arrive(1)[0];
    // A taken spot alone is not enough: the hiker must also have stopped there, so that the
    // service is under way when it is called off.
    ASSERT_TRUE(RunUntil([&] { return !allSpotsFree() && !served->IsTravelling(); }));
    const Ref<HikerAI> waiting = Arrive(1)[0];
    ASSERT_EQ(line->Navigators().size(), 1u);
    served->SetState(HikerState::Leave);
    waiting->SetState(HikerState::Leave);
    // No frame passes in between, so spot and place in line must be given back by the change of
    // state itself.
    EXPECT_TRUE(allSpotsFree());
    EXPECT_TRUE(line->Navigators().empty());
    // Leaves time for a payment that was not cancelled to come in late.
    RunFor(4);
    EXPECT_EQ(Takings(), 0);
}

TEST_F(ActivityTest, FeeThatTheStackRefusesCanBePickedUp) {
    Open("hot_spring", 1);
    const Ref<MoneyStack> stack = InLevel<MoneyStack>("Activity/Built/Money");
    // Adds coins until the stack refuses one, so the loop needs no body.
    while (stack->Add(*Level().Data()->MoneyData(), 1)) {
    }
    Arrive(1);
    ASSERT_TRUE(RunUntil([] { return !LooseCoins().empty(); }));
    EXPECT_EQ(LooseCoins()[0]->Value(), Price);
}

}  // namespace
}  // namespace switchback
