/*
 * Checks how picked items fly to a collector and are counted when they arrive, first with the
 * player's wallet and then with a bare collector built here. The tests drop or spawn an item, hand
 * it over or let the player pick it, and then run simulated time in slices that end before or
 * after the arrival. What they compare is the count, the value left on the item and whether the
 * item can still be picked. Money is judged against the amount held at the start of the test.
 */
#include "support/game_items.h"
#include "support/game_test.h"
#include "world/items/npc_inventories.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

// Declared ahead because the inventory takes its owner's type as a template argument, while the
// owner holds that inventory by value.
class Magpie;

class MagpieInventory : public UnsavedInventory<Magpie> {
public:
    explicit MagpieInventory(Magpie& owner);
};

/// A collector with no rules of its own.
class Magpie : public Component, public IInventoryProvider {
public:
    IInventory& Inventory() override { return _inventory; }
    Ref<Transform> CollectTransform() const override { return GetTransform(); }
    // The tests pass items over through AddItemObject, which takes them even though this answers
    // false.
    bool CanCollectPickableItem() const override { return false; }

private:
    MagpieInventory _inventory{*this};
};

MagpieInventory::MagpieInventory(Magpie& owner) : UnsavedInventory(owner) {}

class InventoryTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        startMoney = Money();
    }

    static int MoneyInFlight() { return Player().Inventory().CountInFlight(ItemKind("Money")); }

    // Returns while the coin is still in the air, so a caller can act before it is counted.
    void PickUpCoin(int value) {
        DropItem("Money", PlayerPosition(), value);
        ASSERT_TRUE(RunUntil([] { return MoneyInFlight() > 0; }, 1));
    }

    int startMoney = 0;
};

TEST_F(InventoryTest, ACoinCountsWhenItsIconArrivesAtWhatItWasWorthWhenPicked) {
    std::vector<int> collected;
    PlayerInventory::ItemsCollected().Subscribe(Player(), [&](ItemData&, int count) { collected.push_back(count); });
    PickUpCoin(5);
    RunFor(0.6f);
    EXPECT_EQ(Money(), startMoney);

    // The pool hands the same coin out again, with another value.
    SpawnItem(ItemKind("Money"), {20, 0, 0}, 100);
    // About 0.8 s have now passed since the coin was seen in flight. The sum grows by 5 and not by
    // 100, so the worth was fixed at the pick and is not read from the coin on arrival.
    RunFor(0.2f);
    EXPECT_EQ(Money(), startMoney + 5);
    EXPECT_EQ(MoneyInFlight(), 0);
    EXPECT_THAT(collected, testing::ElementsAre(5));
}

TEST_F(InventoryTest, ASaveDuringTheFlightCountsTheCoinOnce) {
    PickUpCoin(5);
    Game::Instance().SaveProfile(true);
    EXPECT_EQ(Money(), startMoney);
    RunFor(1.0f);
    EXPECT_EQ(Money(), startMoney + 5);

    PickUpCoin(7);
    // The test runs no time of its own after this, so the 7 still in flight must already be part
    // of the restored money: 5 + 7 = 12.
    SaveAndRestartGame();
    EXPECT_EQ(Money(), startMoney + 12);
}

TEST_F(InventoryTest, ACoinThatIsRecalledInMidFlightStillArrives) {
    PickUpCoin(5);
    PoolableObject::UnspawnAll();
    // Takes a recalled object into use during the old flight, which must neither move it nor send
    // it back to the pool.
    const Ref<ItemObject> reused = SpawnItem(ItemKind("Money"), {20, 0, 0});
    RunFor(1.0f);
    EXPECT_EQ(Money(), startMoney + 5);
    EXPECT_FALSE(reused->IsUnspawned());
    EXPECT_EQ(reused->GetTransform().Position(), Vector3(20, 0, 0));
}

TEST_F(InventoryTest, AWalletThatCannotCountACoinInFullLeavesItWhereItLies) {
    constexpr int Most = std::numeric_limits<int>::max();
    // Brings the wallet to Most - 3 whatever it held before. One coin of 2 makes Most - 1, and the
    // other no longer fits.
    Player().Inventory().AddItems(ItemKind("Money"), Most - 3 - Money(), true);
    // The first to fly leaves room for 1, which the second would overrun.
    const std::vector<SpawnedItem> coins{*DropItem("Money", PlayerPosition(), 2),
                                         *DropItem("Money", PlayerPosition(), 2)};
    RunFor(1.0f);
    EXPECT_EQ(Money(), Most - 1);
    // A handle to a coin that has been collected tests false, so this counts just the one left
    // lying. Which of the two that is stays open.
    EXPECT_EQ(std::ranges::count_if(coins, [](const SpawnedItem& coin) { return coin && coin->IsPickable(); }), 1);
}

TEST_F(InventoryTest, WhatHasNoCounterStaysWhereItIs) {
    const Ref<ItemObject> gem = DropItem("Gem", PlayerPosition());
    RunFor(0.2f);
    EXPECT_TRUE(gem->IsPickable());
    EXPECT_FALSE(Player().Inventory().AddItemObject(*gem, true));
}

TEST_F(InventoryTest, AnOrdinaryCollectorLeavesWhatItsCountCannotTakeWhereTheItemArrives) {
    constexpr int Most = std::numeric_limits<int>::max();
    const auto magpie = Make<Magpie>();
    magpie->GetTransform().SetPosition({5, 0, 0});
    // There is room for 1 of the gem's 3, so 1 is counted on arrival and the item keeps 2, lying
    // at the collector's position.
    magpie->Inventory().AddItems(ItemKind("Gem"), Most - 1);
    const SpawnedItem gem = *SpawnItem(ItemKind("Gem"), {0, 0, 0}, 3);
    magpie->Inventory().AddItemObject(*gem);
    RunFor(1.0f);
    EXPECT_EQ(magpie->Inventory().Items().GetDataCount(ItemKind("Gem")), Most);
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->Value(), 2);
    EXPECT_TRUE(gem->IsPickable());
    EXPECT_TRUE(Approximately(gem->GetTransform().Position(), Vector3(5, 0, 0)));
    EXPECT_FALSE(magpie->Inventory().WouldTake(*gem));
}

TEST_F(InventoryTest, AnOrdinaryCollectorCountsOnArrivalUnlessItIsGone) {
    const auto stayer = Make<Magpie>();
    const auto leaver = Make<Magpie>();
    stayer->Inventory().AddItemObject(*SpawnItem(ItemKind("Gem"), {5, 0, 0}, 3));
    leaver->Inventory().AddItemObject(*SpawnItem(ItemKind("Gem"), {5, 0, 0}, 4));
    RunFor(0.3f);
    EXPECT_EQ(stayer->Inventory().Items().TotalDataCount(), 0);

    // Both gems are in the air at this point. The one without a collector must go back to the pool
    // as well, which the empty list of spawned objects shows.
    Destroy(leaver->Owner());
    RunFor(0.3f);
    EXPECT_EQ(stayer->Inventory().Items().TotalDataCount(), 3);
    EXPECT_TRUE(PoolableObject::SpawnedObjects().empty());
}

}  // namespace
}  // namespace switchback
