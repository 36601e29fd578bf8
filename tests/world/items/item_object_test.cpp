/*
 * Checks the life of a single item: its data, its return to the pool, its physics and its place in
 * a pile. Items come either from the helpers, which spawn or drop a kind by name, or from
 * templates provided by a test that needs a rigid body. Pooled objects are handed out again, so
 * several tests compare an object before and after its return. The pile tests use the player's
 * pile and look at the order, the gaps and the limit of its slots.
 */
#include "world/items/item_object.h"

#include "engine/physics/rigid_body.h"
#include "game/data/game_resources.h"
#include "support/game_items.h"
#include "support/game_test.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

// Keeps an item out of the player's reach, so that it stays where it was put while a test looks at
// it.
constexpr Vector3 FarAway{20, 0, 0};

class ItemObjectTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }
};

TEST_F(ItemObjectTest, EveryKindHasAModelAnIconAndAName) {
    for (const Ref<ItemData>& kind : GameResources::Instance().ItemDatas()) {
        EXPECT_EQ(kind->Id(), "ITEM." + kind->Name());
        EXPECT_TRUE(kind->Icon());
        // The whole name has to match: "Litter can" would pass, while a raw key such as "ITEM.Gem"
        // fails on its dot.
        EXPECT_THAT(kind->DisplayedName(), testing::MatchesRegex("[A-Z][a-z ]+"));
        EXPECT_FALSE(SpawnItem(*kind, FarAway)->Renderers().empty()) << kind->Name();
    }
}

TEST_F(ItemObjectTest, ComesBackFromThePoolWithNothingOfItsLastStay) {
    const Ref<ItemObject> coin = DropItem("Money", FarAway, 5);
    // Stands for this one stay and not for the object, so it turns false below although the same
    // object is in use again.
    const SpawnedItem firstStay = *coin;
    coin->GetTransform().SetLocalScale(Vector3(3));
    // The jump is still under way when the coin is returned. If it survived the pool, it would
    // pull the coin away from FarAway after the respawn.
    coin->JumpTo(Level().GetTransform());
    coin->Unspawn();

    // A value below 1 is raised, so -2 reads as 1. The comparison makes sure that the pool really
    // gave back the same object.
    ASSERT_EQ(SpawnItem(ItemKind("Money"), FarAway, -2), coin);
    RunFor(0.2f);
    EXPECT_FALSE(firstStay);
    EXPECT_FALSE(coin->IsPickable());
    EXPECT_EQ(coin->Value(), 1);
    EXPECT_EQ(coin->GetTransform().Position(), FarAway);
    EXPECT_EQ(coin->GetTransform().LocalScale(), Vectors::One);
}

TEST_F(ItemObjectTest, LeavesTheSpawnedObjectsWhenReturnedOrDestroyed) {
    const Ref<ItemObject> destroyed = SpawnItem(ItemKind("Towel"), FarAway);
    Fill(PileOf(Player()), "Towel", 2);
    DestroyNow(destroyed->Owner());
    // Three were spawned, one on the ground and two in the pile; destroying the first leaves 2.
    EXPECT_EQ(PoolableObject::SpawnedObjects().size(), 2u);

    PoolableObject::UnspawnAll();
    EXPECT_TRUE(PoolableObject::SpawnedObjects().empty());
    EXPECT_TRUE(PileOf(Player()).IsEmpty());
}

TEST_F(ItemObjectTest, PhysicsStopsForGoodOnceItRests) {
    Content::Provide("templates/heavy_item.json", R"({"template": "templates/items/item", "layer": "LootablePhysic",
        "ItemObject": {"_usePhysic": true}, "RigidBody": {}, "BoxCollider": {"size": 0.4}})");
    const auto heavy = Content::LoadTemplate("templates/heavy_item")->Find<ItemObject>();
    const auto spawn = [&] { return heavy->Spawn(ItemKind("Gem"), FarAway + 2.0f * Vectors::Up, IdentityRotation, 1); };

    const Ref<ItemObject> item = spawn();
    ASSERT_TRUE(RunUntil([&] { return !item->UsePhysic(); }, 5));
    // The box is 0.4 high, so its centre rests 0.2 above the ground.
    EXPECT_NEAR(item->GetTransform().Position().y, 0.2f, 0.1f);
    EXPECT_TRUE(item->PhysicsBody()->IsKinematic());
    item->Unspawn();
    // The template asks for physics, yet a spawn after the first has come to rest goes without it.
    EXPECT_FALSE(spawn()->UsePhysic());
}

TEST_F(ItemObjectTest, StopsWhereItFallsIntoWater) {
    Build(R"({"template": "templates/terrain/water_volume", "BoxCollider": {"isTrigger": true, "size": [4, 6, 4]}})",
          {.position = FarAway});
    Content::Provide("templates/floating_item.json", R"({"template": "templates/items/item", "layer": "LootablePhysic",
        "ItemObject": {"_usePhysic": true}, "RigidBody": {}, "BoxCollider": {"size": 0.4}, "BuoyantItemObject": {}})");
    const Ref<ItemObject> item = Content::LoadTemplate("templates/floating_item")
                                     ->Find<ItemObject>()
                                     ->Spawn(ItemKind("Gem"), FarAway + 5.0f * Vectors::Up, IdentityRotation, 1);
    RunFor(2.0f);
    EXPECT_FALSE(item->UsePhysic());
    // The item falls from a height of 5 and stops near 3, half the box's height of 6, instead of
    // sinking to the bottom.
    EXPECT_NEAR(item->GetTransform().Position().y, 3.1f, 0.3f);
}

TEST_F(ItemObjectTest, APileGivesUpItsNewestItemOfAKindAndClosesTheGap) {
    ItemPile& pile = PileOf(Player());
    Fill(pile, "LitterCan", 1, 7);
    Fill(pile, "LitterCan", 1, 8);
    Fill(pile, "LitterBanana", 1);
    Ref<PileableItemData> oldest;
    EXPECT_TRUE(pile.HasType(PileableItemData::PileableItemType::Trash, oldest));
    EXPECT_EQ(oldest->Name(), "LitterCan");

    // Gives back the value of the item taken, here 8 from the newer can. The banana then moves
    // from slot 2 down to slot 1. A kind the pile does not hold yields 0.
    EXPECT_EQ(pile.Remove(*oldest), 8);
    EXPECT_EQ(pile.Remove(ItemKind("Towel")), 0);
    EXPECT_FLOAT_EQ(pile.LastItemObject()->GetTransform().LocalPosition().y,
                    pile.PositionStack().GetLocalPosition(1).y);

    int changes = 0;
    pile.CountChanged.Subscribe(pile, [&] { ++changes; });
    // Two items are left, but emptying reports a single change and not one for each item.
    pile.Empty();
    EXPECT_EQ(changes, 1);
}

TEST_F(ItemObjectTest, LitterJumpsOntoThePlayersPileUntilThatIsFull) {
    ItemPile& pile = PileOf(Player());
    // Leaves one free slot for two pieces of litter, so exactly one must stay behind, still
    // pickable and still listed by the level.
    Fill(pile, "Towel", pile.PositionStack().Capacity() - 1);
    const std::array litter{DropItem("LitterCan", PlayerPosition()), DropItem("LitterCan", PlayerPosition())};
    Level().AddTrash(litter[0]);
    Level().AddTrash(litter[1]);
    RunFor(0.7f);

    EXPECT_TRUE(pile.IsFull());
    ASSERT_EQ(Level().Trashs().size(), 1u);
    EXPECT_TRUE(Level().Trashs()[0]->IsPickable());
    EXPECT_LT(Length(Horizontal(pile.LastItemObject()->GetTransform().LocalPosition())), 1e-3f);
}

}  // namespace
}  // namespace switchback
