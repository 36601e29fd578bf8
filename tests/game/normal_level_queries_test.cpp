/*
 * Asks a running level for stations and checks which one it picks. The first two tests place
 * shelves and bins so that taking the nearest one outright would be wrong. The third follows an
 * item to its storage and on to the spot where a character stands.
 */
#include "game/save_test.h"
#include "navigation/navigators/navigator.h"
#include "world/characters/game_character_movement.h"
#include "world/economy/building.h"
#include "world/items/item_data.h"
#include "world/stations/trash_bin_interactable.h"

namespace switchback {
namespace {

using NormalLevelQueriesTest = SaveTest;

TEST_F(NormalLevelQueriesTest, LoadersAreSentToTheEmptiestFreeShelf) {
    // The rows run from d to a and the shelves from a to d, so the counts have to reach their
    // shelves by guid, not by position.
    WriteSave(R"("NormalLevels": {"_rows": [{"GameLevelData": {"_dataId": "LEVEL.Mountain"}, "RefillPoints": [
        {"VGuid": {"_value": "0000000000000000000000000000000d"}, "ItemsCount": 6},
        {"VGuid": {"_value": "0000000000000000000000000000000c"}, "ItemsCount": 1},
        {"VGuid": {"_value": "0000000000000000000000000000000b"}, "ItemsCount": 2},
        {"VGuid": {"_value": "0000000000000000000000000000000a"}, "ItemsCount": 2}]}]})");
    StartGame(R"({"children": [
        {"name": "A", "template": "templates/stations/shelf", "position": [-9, 0, 9],
         "with": {"guid": "0000000000000000000000000000000a"}},
        {"name": "B", "template": "templates/stations/shelf", "position": [-3, 0, 9],
         "with": {"guid": "0000000000000000000000000000000b", "capacity": 12}},
        {"name": "C", "template": "templates/stations/shelf", "position": [3, 0, 9],
         "with": {"guid": "0000000000000000000000000000000c"}},
        {"name": "Full", "template": "templates/stations/shelf", "position": [9, 0, 9],
         "with": {"guid": "0000000000000000000000000000000d"}}]})");

    std::vector<std::string> order;
    while (const Ref<RefillPointInteractable> shelf = Level().TryGetEmptiestRefillPoint({-9, 0, 9})) {
        // A registered loader takes the shelf out of the next query; without it the loop would be
        // offered the same shelf forever.
        shelf->RegisterLoader();
        order.push_back(shelf->Name());
    }
    // C holds 1 item. B and A both hold 2, but B has room for 12 and comes first, even though the
    // query is made from A's own position. The shelf with 6 is not offered.
    EXPECT_THAT(order, testing::ElementsAre("C", "B", "A"));
}

TEST_F(NormalLevelQueriesTest, OnlyBinsThatHaveBeenBuiltAreOffered) {
    StartGame(R"({"children": [
        {"name": "Near", "template": "templates/stations/trash_bin_building", "position": [6, 0, 0]},
        {"name": "Far", "template": "templates/stations/trash_bin_building", "position": [20, 0, 0]}]})");
    EXPECT_FALSE(Level().TryGetClosestTrashBin({}, /*full=*/false));

    InLevel<SpendAreaInteractable>("Far")->DebugForceUnlock();
    // Near is closer, 6 against 20, but is still locked.
    EXPECT_EQ(Level().TryGetClosestTrashBin({}, /*full=*/false), InLevel<TrashBinInteractable>("Far"));
    Level().UnlockAll();
    EXPECT_EQ(Level().TryGetClosestTrashBin({}, /*full=*/false), InLevel<TrashBinInteractable>("Near"));
    EXPECT_FALSE(Level().TryGetClosestTrashBin({}, /*full=*/true));
}

TEST_F(NormalLevelQueriesTest, SendsACharacterToItsOwnSideOfTheRightStorage) {
    StartGame(R"({"children": [{"template": "templates/stations/storage", "position": [0, 0, -10]}]})");
    const auto storageOf = [](const char* item) {
        return Level().TryGetStoragePosition(Content::LoadData<PileableItemData>(item));
    };
    // No storage here takes towels, so the result is empty.
    EXPECT_FALSE(storageOf("data/items/Towel"));

    const Vector3 front = storageOf("data/items/WaterBottle").value();
    // The storage point becomes a place to stand, 0.1 further along z and at about ground height.
    const Vector3 stand = Level().GetInteractionPosition(front, Player().ControlledCharacter()->GetNavigator());
    EXPECT_NEAR(stand.z, front.z + 0.1f, 0.02f);
    EXPECT_NEAR(stand.y, 0, 0.3f);
}

}  // namespace
}  // namespace switchback
