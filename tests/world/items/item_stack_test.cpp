/*
 * Checks a stack that keeps coins in numbered slots and mirrors them in a save record. Most tests
 * load a record, change the stack through its own methods and then compare the record with the
 * coins. The record holds one number for each slot, 0 for an empty one and otherwise the place in
 * ItemDataIDs counted from 1, together with one total for all coins. The slots change at once when
 * coins are added, while falling into a hole takes time, so the tests run the clock in between.
 */
#include "engine/assets/fields.h"
#include "support/game_items.h"
#include "support/game_test.h"
#include "world/items/money_stack.h"

namespace switchback {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ItemStackTest : public GameTest {
protected:
    /// Three slots to a layer and two layers, out of the player's reach.
    void SetUp() override {
        StartGame(R"({"children": [{"name": "Stack", "template": "templates/items/money_stack", "position": [10, 0, 0],
            "with": {"guid": "0f8fad5b-d9cb-469f-a165-70867728950e"},
            "MoneyStack": {"_positionStack": {"_count": [3, 2, 1]}}}]})");
    }

    // Looks the stack up by name on each call, so it also finds the one rebuilt after a restart.
    static MoneyStack& Stack() { return *InLevel<MoneyStack>("Stack"); }
    // The slot must hold a coin, as the reference is followed at once.
    static ItemObject& CoinIn(int slot) { return *Stack().ItemObjects().at(slot); }

    static void AddCoins(std::initializer_list<int> values) {
        for (const int value : values) {
            Stack().Add(ItemKind("Money"), value);
        }
    }

    // An empty slot reads as 0, so the index in the result stays equal to the slot.
    static std::vector<int> CoinValues() {
        std::vector<int> values;
        for (const Ref<ItemObject>& coin : Stack().ItemObjects()) {
            values.push_back(coin ? coin->Value() : 0);
        }
        return values;
    }

    // The stack goes on writing to the record it was given, so the returned pointer shows what
    // would be saved at any later moment. The default gives a record without coins.
    static std::shared_ptr<MoneyStack::MoneyGameProfile> Load(std::string_view json = "{}") {
        const auto record = std::make_shared<MoneyStack::MoneyGameProfile>();
        FromJson(json, *record);
        Stack().LoadProfile(record);
        return record;
    }
};

TEST_F(ItemStackTest, SlotsFillAlongZThenXThenUpwards) {
    PositionStack layout;
    FromJson(R"({"_count": {"x": 2, "y": 3, "z": 2}})", layout);
    // With two slots along z and two along x, the slot is z + 2 * (x + 2 * y). Slot 1 is a step in
    // z, slot 2 a step in x and slot 4 the first of the next layer.
    EXPECT_TRUE(Approximately(layout.GetLocalPosition(1), Vector3(0.375f, 0, 0.7f)));
    EXPECT_TRUE(Approximately(layout.GetLocalPosition(2), Vector3(1.225f, 0, 0.2f)));
    EXPECT_TRUE(Approximately(layout.GetLocalPosition(4), Vector3(0.375f, 0.25f, 0.2f)));
    // A count of 0 along an axis leaves no slots and is rejected while the object is built.
    EXPECT_THROW(Build(R"({"ItemStack": {"_positionStack": {"_count": [2, 0, 2]}}})"), ContentError);
}

TEST_F(ItemStackTest, ItemsFallIntoAHoleAndNewOnesFillWhatIsLeft) {
    const auto record = Load();
    AddCoins({1, 2, 3, 4, 5, 6});
    const Vector3 holePosition = CoinIn(1).GetTransform().Position();
    // Slots 0 to 2 form the lower layer and 3 to 5 the upper one. The hole at 1 is therefore
    // filled by the coin from slot 4 right above it, and the hole moves up to 4.
    CoinIn(1).Unspawn();
    RunFor(0.4f);
    // The fall has not begun yet, so the record still shows the hole.
    EXPECT_THAT(record->Values, ElementsAre(1, 0, 1, 1, 1, 1));

    RunFor(0.5f);
    EXPECT_THAT(record->Values, ElementsAre(1, 1, 1, 1, 0, 1));
    EXPECT_TRUE(Approximately(CoinIn(1).GetTransform().Position(), holePosition));

    // The 7 takes the hole at slot 4. The stack is then full and the 8 is refused, which leaves 1
    // + 5 + 3 + 4 + 7 + 6 = 26.
    AddCoins({7, 8});
    EXPECT_THAT(CoinValues(), ElementsAre(1, 5, 3, 4, 7, 6));
    EXPECT_EQ(record->TotalValue, 26);
    EXPECT_THROW(Stack().Add(ItemKind("Money")), NotSupportedError);
}

TEST_F(ItemStackTest, ACoinStillInTheAirFollowsItsSlotDown) {
    AddCoins({1, 1, 1});
    const Vector3 floorPosition = CoinIn(0).GetTransform().Position();
    AddCoins({9});
    // Frees slot 3 for the coin that jumps in below. That slot lies directly over slot 0.
    CoinIn(3).Unspawn();
    RunFor(0.3f);
    Stack().AddJumpTo(Level().GetTransform(), ItemKind("Money"), 2);
    CoinIn(0).Unspawn();
    RunFor(0.6f);
    // The jumping coin already belongs to slot 0 but has not landed. It becomes pickable once it
    // reaches the lower place.
    EXPECT_FALSE(CoinIn(0).IsPickable());

    RunFor(0.5f);
    EXPECT_TRUE(CoinIn(0).IsPickable());
    EXPECT_TRUE(Approximately(CoinIn(0).GetTransform().Position(), floorPosition));
}

TEST_F(ItemStackTest, RemovingTakesTheTopItemPastAnyHoles) {
    // The total of 7 is shared over two coins as 3 and 4, the last one taking the remainder.
    const auto record = Load(R"({"ItemDataIDs": ["ITEM.Money"], "Values": [1, 1, 0, 0], "TotalValue": 7})");
    const Ref<ItemObject> top = Stack().Remove();
    EXPECT_EQ(top->Value(), 4);
    // Empty slots at the end are dropped from the record, so one entry is left of four.
    EXPECT_THAT(record->Values, ElementsAre(1));

    Stack().RemoveJumpToAndUnspawn(Level().GetTransform());
    RunFor(0.6f);
    // The first coin was only taken off the stack and stays spawned; the second went back to the
    // pool after its jump.
    EXPECT_THAT(PoolableObject::SpawnedObjects(), ElementsAre(top));
    EXPECT_EQ(record->TotalValue, 0);
    EXPECT_FALSE(Stack().Remove());
}

TEST_F(ItemStackTest, LoadingDropsWhatItCannotRebuildAndSharesTheTotalOverTheRest) {
    // Slots 0, 2 and 5 hold money. The kind "ITEM.Gone" cannot be found, 9 and -1 point at no
    // entry, and the last two values lie beyond the six slots. Gem was named only by one of those,
    // so its entry goes too and money is renumbered from 3 to 1. The total of 10 is shared as 3, 3
    // and 4.
    const auto record = Load(R"({"ItemDataIDs": ["ITEM.Gem", "ITEM.Gone", "ITEM.Money"],
        "Values": [3, 2, 3, 9, -1, 3, 3, 1], "TotalValue": 10})");
    EXPECT_THAT(record->ItemDataIDs, ElementsAre("ITEM.Money"));
    EXPECT_THAT(record->Values, ElementsAre(1, 0, 1, 0, 0, 1));
    EXPECT_THAT(CoinValues(), ElementsAre(3, 0, 3, 0, 0, 4));

    // Fills the first hole, slot 1, and enters Gem as the second kind.
    Stack().Add(ItemKind("Gem"), 1);
    EXPECT_THAT(record->Values, ElementsAre(1, 2, 1, 0, 0, 1));
}

// The total is shared out over the coins, so play never saves one that no coin holds.
TEST_F(ItemStackTest, ATotalWithoutACoinToHoldItIsDamageAndReadAsNothing) {
    const char* const coinless[] = {R"("ItemDataIDs": [], "Values": [])",
                                    R"("ItemDataIDs": ["ITEM.Money"], "Values": [0, 0])",
                                    R"("ItemDataIDs": ["ITEM.Gone"], "Values": [1, 1])"};
    for (const char* slots : coinless) {
        // Marks where this round's messages begin, so that a message from an earlier round cannot
        // satisfy the check.
        const std::size_t linesBefore = LogLines().size();
        const auto record = Load(fmt::format(R"({{{}, "TotalValue": 50}})", slots));
        EXPECT_EQ(record->TotalValue, 0) << slots;
        EXPECT_THAT(std::span(LogLines()).subspan(linesBefore),
                    Contains(AllOf(HasSubstr("The save holds TotalValue 50 for '"),
                                   HasSubstr("which cannot be above 0; it is read as 0."))))
            << slots;
        // Loading replaces what the stack held, including the coin from the round before. The
        // total must be 3 and not 53, which shows that the rejected 50 is gone.
        AddCoins({3});
        EXPECT_EQ(record->TotalValue, 3) << slots;
    }

    const auto record = Load(R"({"ItemDataIDs": ["ITEM.Money"], "Values": [0, 1], "TotalValue": 50})");
    EXPECT_EQ(record->TotalValue, 50);
    EXPECT_THAT(CoinValues(), ElementsAre(0, 50, 0, 0, 0, 0));
}

TEST_F(ItemStackTest, TheRecordOutlastsHidingAndTearingDown) {
    // Destroying the stack has to come last, because each round loads into the same stack. The
    // round before it leaves the stack inactive, and loading still works then.
    const std::vector<std::function<void()>> endings{[] { PoolableObject::UnspawnAll(); },
                                                     [] { Stack().Owner().SetActive(false); },
                                                     [] { DestroyNow(Stack().Owner()); }};
    for (const auto& end : endings) {
        const auto record = Load(R"({"ItemDataIDs": ["ITEM.Money"], "Values": [1, 1], "TotalValue": 7})");
        const std::string saved = ToJson(*record);
        end();
        // Gives a delayed fall or removal the time to reach the record, if one were still pending.
        RunFor(1.0f);
        EXPECT_EQ(ToJson(*record), saved);
    }
}

TEST_F(ItemStackTest, AFullTotalRefusesACoinAndLeavesItWhereItWasPaid) {
    constexpr int Most = std::numeric_limits<int>::max();
    // Leaves room for exactly 7: a coin of 8 is refused and one of 7 brings the total to the
    // limit.
    Load(fmt::format(R"({{"ItemDataIDs": ["ITEM.Money"], "Values": [1], "TotalValue": {}}})", Most - 7));
    EXPECT_FALSE(Stack().Add(ItemKind("Money"), 8));
    EXPECT_TRUE(Stack().Add(ItemKind("Money"), 7));
    EXPECT_EQ(Stack().TotalValue(), Most);

    const Vector3 paidAt = Stack().GetTransform().Position() + Vectors::Forward * 3.0f;
    const Ref<ItemObject> refused = SpawnItem(ItemKind("Money"), paidAt, 1);
    // There are free slots, so the refusal comes from the total alone. The coin gets no container,
    // does not move and can be picked up.
    EXPECT_FALSE(Stack().AddJumpToOrDrop(*refused));
    EXPECT_EQ(Stack().Count(), 2);
    EXPECT_EQ(Stack().TotalValue(), Most);
    EXPECT_TRUE(refused->IsPickable());
    EXPECT_FALSE(refused->Container());
    EXPECT_EQ(refused->GetTransform().Position(), paidAt);
}

TEST_F(ItemStackTest, ThePlayerGetsEveryCoinAlsoAfterARestartOrARefusalOrHiding) {
    const int startMoney = Money();
    // Five coins worth 26 leave one slot free. After the restart the 10 takes it and makes 36,
    // while the 100 finds the stack full and is dropped beside it.
    AddCoins({5, 5, 5, 5, 6});
    SaveAndRestartGame();

    const Vector3 beside = Stack().GetTransform().Position() + Vectors::Forward * 0.5f;
    Stack().AddJumpToOrDrop(*SpawnItem(ItemKind("Money"), beside, 10));
    Stack().AddJumpToOrDrop(*SpawnItem(ItemKind("Money"), beside, 100));
    // Hides the stack while the 10 is still on its way; its value must not be lost.
    Stack().Owner().SetActive(false);
    Step();
    Stack().Owner().SetActive(true);
    EXPECT_EQ(Stack().TotalValue(), 36);

    WarpPlayer(Stack().GetTransform().Position());
    RunFor(1.0f);
    // The 36 from the stack and the refused 100 lying within reach make 136.
    EXPECT_EQ(Money(), startMoney + 136);
    EXPECT_TRUE(Stack().IsEmpty());
    EXPECT_EQ(Stack().TotalValue(), 0);
}

}  // namespace
}  // namespace switchback
