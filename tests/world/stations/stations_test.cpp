/*
 * Checks the stations that hand out, store and recycle items, using one level with a shelf, a
 * storage, a bin and a recycle point. A test fills the player's pile, warps the player to a
 * station with Visit and compares the pile with what the station holds. Litter passes from the
 * pile to the bin, returns as a bag when the bin is full, and turns into coins at the recycle
 * point. Coins fly for a while, so their counts are read only after a wait.
 */
#include "support/game_items.h"
#include "support/game_test.h"
#include "world/characters/npc_character.h"
#include "world/hikers/hiker_ai.h"
#include "world/items/money_stack.h"
#include "world/player/game_player.h"
#include "world/player/player_input.h"
#include "world/stations/refill_point_interactable.h"
#include "world/stations/storage_interactable.h"
#include "world/stations/trash_bin_interactable.h"

namespace switchback {
namespace {

// Each of the four stations lies 10 units from here, so a visit to this place means leaving them
// all.
constexpr Vector3 Outside{0, 0, 0};

class StationsTest : public GameTest {
protected:
    void SetUp() override {
        StartGame(R"({"children": [
            {"name": "Shelf", "template": "templates/stations/shelf", "position": [10, 0, 0],
             "with": {"guid": "11111111111111111111111111111111", "capacity": 10},
             "RefillPointInteractable": {"_countPerItemStored": 4}},
            {"name": "Storage", "template": "templates/stations/storage", "position": [-10, 0, 0]},
            {"name": "Bin", "template": "templates/stations/trash_bin", "position": [0, 0, 10], "with": {"capacity": 4}},
            {"name": "Recycle", "template": "templates/stations/recycle_point", "position": [0, 0, -10],
             "with": {"guid": "22222222222222222222222222222222", "moneyAt": [8, 0, 0]}}]})");
    }

    void Visit(Vector3 position) {
        WarpPlayer(position);
        Step(3);
    }

    // Counts the parts of the model that are switched on, which is the stock that a player can
    // see.
    static int ShownIndicators(const std::string& station) {
        return static_cast<int>(std::ranges::count_if(
            InLevel<Transform>(station + "/Model")->Children(),
            [](auto part) { return part->Name().starts_with("Item") && part->Owner().IsActiveSelf(); }));
    }

    static RefillPointInteractable& Shelf() { return *InLevel<RefillPointInteractable>("Shelf"); }
    static ItemPile& Pile() { return PileOf(Player()); }
};

TEST_F(StationsTest, AStorageGivesOneItemForEachSecondOfStandingStill) {
    Visit(InLevel<StorageInteractable>("Storage")->TriggerPosition());
    PlayerInput& joystick = *Player().Owner().Find<PlayerInput>();
    for (int frame = 0; frame < 120; ++frame) {
        // The stick flips every five frames, so frames 0 to 4 push left and 5 to 9 push right. The
        // player stays near the storage but never stands still.
        joystick.SetMoveDirection(Vector2(frame / 5 % 2 == 0 ? -1 : 1, 0));
        Step();
    }
    EXPECT_EQ(Pile().Count(), 0);

    joystick.SetMoveDirection(std::nullopt);
    RunFor(2.5f);
    // Items come after one and two seconds, and the half second left over gives nothing.
    EXPECT_EQ(Pile().Count(), 2);
    Visit(Outside);
    RunFor(2.0f);
    EXPECT_EQ(Pile().Count(), 2);
}

TEST_F(StationsTest, AShelfTakesItsOwnGoodWhileItHasRoomAndKeepsItAcrossARestart) {
    Fill(Pile(), "Towel", 1);
    Fill(Pile(), "WaterBottle", 2);
    Visit(Shelf().TriggerPosition());
    SaveAndRestartGame();
    // Two bottles count 4 each, which makes 8. The shelf does not take the towel.
    EXPECT_EQ(Shelf().ItemsCount(), 8);
    EXPECT_EQ(ShownIndicators("Shelf"), 4);

    Fill(Pile(), "WaterBottle", 3);
    Visit(Shelf().TriggerPosition());
    EXPECT_EQ(Shelf().ItemsCount(), 10);
    // The shelf has room for 2 more. One bottle is used up to fill it, although it is worth 4, and
    // the other two stay in the pile.
    EXPECT_EQ(Pile().Count(), 2);
}

TEST_F(StationsTest, AHikerAtAnEmptyShelfIsServedOnceWhenItIsStocked) {
    const auto hiker =
        MakeCopy(Content::LoadTemplate("templates/hikers/tourist_a"), {.position = Shelf().TriggerPosition()})
            ->Find<HikerAI>();
    // A hiker without speed stays in the trigger, so the later stocking has to reach one who is
    // already waiting.
    hiker->NPCCharacter()->SetMoveSpeed(0.0f);
    RunFor(0.3f);
    EXPECT_TRUE(PileOf(*hiker).IsEmpty());

    Fill(Pile(), "WaterBottle", 1);
    Visit(Shelf().TriggerPosition());
    RunFor(0.3f);
    EXPECT_EQ(PileOf(*hiker).Count(), 1);
    // One bottle adds 4 and the hiker takes 1. A second serving would leave 2.
    EXPECT_EQ(Shelf().ItemsCount(), 3);
}

TEST_F(StationsTest, LitterBecomesABagAndThenAsManyCoinsAsItHadPieces) {
    const Vector3 atBin{0, 0, 8.8f};
    Fill(Pile(), "LitterCan", 3);
    Visit(atBin);
    EXPECT_TRUE(Pile().IsEmpty());
    EXPECT_EQ(ShownIndicators("Bin"), 0);

    Visit(Outside);
    Fill(Pile(), "LitterBanana", 3);
    Visit(atBin);
    EXPECT_TRUE(InLevel<TrashBinInteractable>("Bin")->IsEmpty());
    // The bin holds 3 cans, so one banana fills it to 4 and it gives back a bag. The bag and the
    // two spare bananas make 3.
    EXPECT_EQ(Pile().Count(), 3);
    EXPECT_EQ(Pile().LastItemObject()->Value(), 20);

    const auto stack = InLevel<MoneyStack>("Recycle");
    Visit({0, 0, -8.5f});
    EXPECT_FALSE(Pile().Contains(ItemKind("TrashBag")));
    EXPECT_TRUE(stack->IsEmpty());
    RunFor(1.0f);
    // The bag pays for its 4 pieces and the bananas for 2, at 5 a coin: 6 coins worth 30.
    EXPECT_EQ(stack->Count(), 6);
    EXPECT_EQ(stack->TotalValue(), 30);
    EXPECT_EQ(PoolableObject::SpawnedObjects().size(), 6u);
}

TEST_F(StationsTest, ThrowingStopsOnLeavingAndCoinsThatFindNoRoomCanBePickedUp) {
    const int startMoney = Money();
    const auto stack = InLevel<MoneyStack>("Recycle");
    // Fills the stack until it refuses a coin, so that the coins thrown later find no room.
    while (stack->Add(ItemKind("Money"), 1)) {
    }
    Fill(Pile(), "LitterCan", 3);
    Visit({0, 0, -8.7f});
    Visit(Outside);
    RunFor(1.0f);
    EXPECT_EQ(Pile().Count(), 2);

    Visit({0, 0, -8.7f});
    RunFor(2.0f);
    // Three pieces at 5 each make 15, which includes the piece thrown before the player left.
    EXPECT_EQ(Money(), startMoney + 15);
}

TEST_F(StationsTest, ACapacityOfNothingIsRefused) {
    for (const std::string station : {"shelf", "trash_bin"}) {
        EXPECT_THROW(Build(R"({"template": "templates/stations/)" + station + R"(", "with": {"capacity": 0}})"),
                     ContentError);
    }
}

}  // namespace
}  // namespace switchback
