/*
 * Checks that a level and its saved record stay in step: the money still owed on tiles, the rows
 * for camps, stacks and spend areas, experience, and the change from one level to another. A test
 * that needs a save or a scene of its own provides it before the game starts, since the level
 * takes up its record on loading. Debts on tiles are stored as a rectangle of cells, row by row
 * from the lowest coordinates, which is why grids and cell indexes recur in the expected values.
 */
#include "game/data/game_resources.h"
#include "game/levels/map_builder.h"
#include "game/save_test.h"
#include "navigation/service/navigation.h"
#include "ui/display/ui_poolable_image.h"
#include "ui/root/game_ui.h"
#include "world/camps/tent.h"
#include "world/economy/spend_area_interactable.h"
#include "world/economy/terraformable_interactable.h"
#include "world/items/item_data.h"
#include "world/items/item_object.h"

namespace switchback {
namespace {

using testing::ElementsAre;

/// Tiles at the coordinates (9, 2), (13, 2) and (10, 3).
constexpr const char* ThreeTiles = R"({"children": [
    {"template": "templates/tiles/tile", "name": "A", "position": [8.66, 0, 7.5], "with": {"cost": 10}},
    {"template": "templates/tiles/tile", "name": "B", "position": [12.99, 0, 7.5], "with": {"cost": 20}},
    {"template": "templates/tiles/tile", "name": "C", "position": [10.83, 0, 11.25], "with": {"cost": 30}}]})";

class NormalLevelTest : public SaveTest {
protected:
    // The keys follow a comma inside the same object, so they must not be empty.
    void WriteLevelRecord(const std::string& keys) {
        WriteSave(R"("NormalLevels": {"_rows": [{"GameLevelData": {"_dataId": "LEVEL.Mountain"}, )" + keys + "}]}");
    }

    // Row 0 is the level's record as long as the save holds no other level before it.
    static NormalLevel::GameProfile& Record() { return *Game::Instance().Profile().NormalLevels[0]; }

    static std::vector<int> MoneyOwed() {
        std::vector<int> owed;
        for (const char* name : {"A", "B", "C"}) {
            owed.push_back(InLevel<TerraformableInteractable>(name)->RequiredMoneyLeft());
        }
        return owed;
    }

    /// Registers a second level, which is bare ground.
    static Ref<GameLevelData> AddValley() {
        Content::Provide("levels/Valley.json", R"({"template": "templates/testing/level", "name": "Valley"})");
        Content::Provide("data/levels/Valley.json", R"({"type": "NormalLevelData", "_levelReference": "levels/Valley",
                                                        "_moneyData": "@data/items/Money"})");
        const Ref<GameLevelData> valley = Content::LoadData<GameLevelData>("data/levels/Valley");
        GameResources::Instance().RegisterData(*valley);
        return valley;
    }

    void SwitchTo(const Ref<GameLevelData>& data) {
        Game::Instance().SetCurrentLevel(data);
        // Between two levels there may be no current one, so that is asked before Level() is used.
        // A failed ASSERT_TRUE leaves this method, not the test.
        ASSERT_TRUE(RunUntil([&] { return GameLevel::Current() && Level().Data() == data; }));
        WaitUntilPlayable();
    }
};

TEST_F(NormalLevelTest, SavesItsTilesInASparseGrid) {
    StartGame(ThreeTiles);
    EXPECT_EQ(Level().GetTile(Vector3(13, 0, 7)), InLevel<TerraformableInteractable>("B"));
    // (10, 2) lies inside the grid but has no tile; (14, 2) lies just outside it.
    EXPECT_FALSE(Level().GetTile(10, 2));
    EXPECT_FALSE(Level().GetTile(14, 2));

    Level().GetTile(9, 2)->PlayUnlock(/*instant=*/true, /*giveReward=*/false);
    SaveAndRestartGame();
    EXPECT_EQ(Record().CoordinateMin, Vector2Int(9, 2));
    EXPECT_EQ(Record().CoordinateSize, Vector2Int(5, 2));
    // The tiles span x 9 to 13 and y 2 to 3, so a cell's index is (y - 2) * 5 + (x - 9): B at (13,
    // 2) is 4 and C at (10, 3) is 6. A, at index 0, is paid off and reads 0, the same as a cell
    // without a tile.
    EXPECT_THAT(*Record().RequiredMoneyLefts, ElementsAre(0, 0, 0, 0, 20, 0, 30, 0, 0, 0));
    EXPECT_TRUE(Level().GetTile(9, 2)->IsUnlocked());
}

TEST_F(NormalLevelTest, TheRecordKeepsTheRowsThatHaveAnObjectAndGainsThoseThatAreMissing) {
    // Camps and tents carry no guid and go by their place in the list: the first tent keeps its 5,
    // while the second tent and the second camp have no object and are dropped. Spend areas go by
    // guid, so the row ending in 3 stays and the one ending in 9 goes.
    WriteLevelRecord(R"(
        "Camps": [{"Tents": [{"Upgrade": {"MoneySpent": 5}}, {"UseLeft": 9}]}, {"Tents": []}],
        "SpendAreas": [{"VGuid": {"_value": "00000000-0000-0000-0000-000000000009"}, "MoneySpent": 1},
                       {"VGuid": {"_value": "00000000-0000-0000-0000-000000000003"}, "MoneySpent": 7}])");
    Content::Provide("levels/Mountain.json", R"({"template": "templates/testing/saved_things", "name": "Mountain"})");
    LoadMainScene();
    WaitUntilPlayable();
    // The kept tent row had no UseLeft and gets 1. The refill point and the money stack had no
    // rows at all and gain empty ones.
    EXPECT_EQ(ToJson(Record()),
              R"({"GameLevelData":{"_dataId":"LEVEL.Mountain"},)"
              R"("Camps":[{"Tents":[{"UseLeft":1,"Upgrade":{"Rank":0,"MoneySpent":5}}]}],)"
              R"("SpendAreas":[{"VGuid":{"_value":"00000000-0000-0000-0000-000000000003"},"MoneySpent":7}],)"
              R"("RefillPoints":[{"VGuid":{"_value":"00000000-0000-0000-0000-000000000001"},"ItemsCount":0}],)"
              R"("MoneyStacks":[{"VGuid":{"_value":"00000000-0000-0000-0000-000000000002"},)"
              R"("ItemDataIDs":[],"Values":[],"TotalValue":0}],"Objectives":{"CompletedObjectivesIndex":0},)"
              R"("CoordinateMin":{"x":0,"y":2},"CoordinateSize":{"x":3,"y":2},)"
              R"("RequiredMoneyLefts":[10,0,0,0,0,20],"ExpPoints":0})");
}

TEST_F(NormalLevelTest, CountsAndAmountsBelowNothingAreDamageThatIsLoggedAndReadAsNothing) {
    // In the 3 by 2 grid from (0, 2), the debts of -10, -3 and -8 fall on the cells (0, 2), (1, 2)
    // and (0, 3). The first of them holds the tile Near, the other two hold none.
    WriteSave(R"("Player": {"Items": {"_slots": [{"_data": {"_dataId": "ITEM.Money"}, "_count": -500},
                                                  {"_data": {"_dataId": "ITEM.Gem"}, "_count": 0}]}},
        "NumberOfDays": -4,
        "NormalLevels": {"_rows": [{"GameLevelData": {"_dataId": "LEVEL.Mountain"},
            "Camps": [{"Tents": [{"UseLeft": -1, "Upgrade": {"Rank": -2, "MoneySpent": -5}}]}],
            "SpendAreas": [{"VGuid": {"_value": "00000000-0000-0000-0000-000000000003"}, "MoneySpent": -7}],
            "RefillPoints": [{"VGuid": {"_value": "00000000-0000-0000-0000-000000000001"}, "ItemsCount": -4}],
            "MoneyStacks": [{"VGuid": {"_value": "00000000-0000-0000-0000-000000000002"},
                             "ItemDataIDs": ["ITEM.Money"], "Values": [1, 1], "TotalValue": -40}],
            "Objectives": {"CompletedObjectivesIndex": -3},
            "CoordinateMin": {"x": 0, "y": 2}, "CoordinateSize": {"x": 3, "y": 2},
            "RequiredMoneyLefts": [-10, -3, 0, -8, 0, 20], "ExpPoints": -20}]})");
    Content::Provide("levels/Mountain.json", R"({"template": "templates/testing/saved_things", "name": "Mountain"})");
    LoadMainScene();
    WaitUntilPlayable();

    EXPECT_EQ(Money(), 0);
    // A row of nothing mints nothing, and stays.
    EXPECT_EQ(Player().Inventory().Items().Count(), 1);
    const Tent::GameProfile& tent = *Record().Camps.at(0)->Tents.at(0);
    EXPECT_EQ(tent.UseLeft, 0);
    EXPECT_EQ(tent.Upgrade->Rank, 0);
    EXPECT_EQ(tent.Upgrade->MoneySpent, 0);
    // The -7 must not raise the price: read as 0, it leaves exactly the full cost to pay.
    EXPECT_EQ(InLevel<SpendAreaInteractable>()->RequireMoneyLeft(), InLevel<SpendAreaInteractable>()->Cost());
    EXPECT_EQ(Record().RefillPoints.at(0)->ItemsCount, 0);
    EXPECT_EQ(Record().MoneyStacks.at(0)->TotalValue, 0);
    EXPECT_GE(Record().Objectives->CompletedObjectivesIndex, 0);
    EXPECT_EQ(Level().ExpPoints(), 0);
    EXPECT_EQ(Game::Instance().NumberOfDays(), 0);
    // A debt below nothing is more than settled: the tile opens, and is saved as paid.
    EXPECT_TRUE(InLevel<TerraformableInteractable>("Near")->IsUnlocked());
    Game::Instance().SaveProfile();
    EXPECT_THAT(*Record().RequiredMoneyLefts, ElementsAre(0, 0, 0, 0, 0, 20));

    const auto logged = [this](std::string_view text) {
        return std::ranges::count_if(LogLines(), [text](auto& line) { return line.find(text) != std::string::npos; });
    };
    // The Money row of -500 is removed with this line, while the Gem row of 0 passes without one.
    EXPECT_EQ(logged("DataCountTable ► Remove row of data id 'ITEM."), 1);
    // Besides the player's money, nine single values are below 0, from NumberOfDays to ExpPoints,
    // and the debts add the tenth line. The two debts without a tile share the message checked
    // last.
    EXPECT_EQ(logged("which cannot be below 0; it is read as 0."), 10);
    EXPECT_TRUE(HasLogged("The save holds MoneySpent -7 for 'Mountain/"));
    EXPECT_TRUE(HasLogged("The save holds NumberOfDays -4 for 'Game'"));
    EXPECT_TRUE(HasLogged("The save holds 2 RequiredMoneyLefts below 0 for 'Mountain', in cells without a tile"));
}

TEST_F(NormalLevelTest, ARecordOfAnotherGridIsCarriedOverByCoordinates) {
    struct Case {
        const char* grid;
        std::vector<int> owed;
    };
    // The second record has the right grid but one amount for ten cells, so the 3 goes to A and
    // the others owe their cost. In the third, x ends at -2, short of the tiles, and the distance
    // from its lowest x to 9 is 2147483657, more than an int can hold.
    for (
        const auto& [grid, owed] : {
            // This old column at x = 13 covers y 1 and 2, so the 7 belongs to B at (13, 2) and the
            // 1 to a cell without a tile. A and C lie outside it and owe their full cost.
            Case{
                R"("CoordinateMin": {"x": 13, "y": 1}, "CoordinateSize": {"x": 1, "y": 2}, "RequiredMoneyLefts": [1, 7])",
                {10, 7, 30}},
            Case{R"("CoordinateMin": {"x": 9, "y": 2}, "CoordinateSize": {"x": 5, "y": 2}, "RequiredMoneyLefts": [3])",
                 {3, 20, 30}},
            Case{R"("CoordinateMin": {"x": -2147483648, "y": -2000000000},
                     "CoordinateSize": {"x": 2147483647, "y": 2147483647}, "RequiredMoneyLefts": [0, 0, 0])",
                 {10, 20, 30}},
        }) {
        Restart();
        WriteLevelRecord(grid);
        StartGame(ThreeTiles);
        EXPECT_EQ(MoneyOwed(), owed) << grid;
        EXPECT_THAT(TakeErrors(), ElementsAre("Inconsistent map data save, fixing it."));
    }
}

TEST_F(NormalLevelTest, OfOverlappingTilesTheFirstKeepsTheCell) {
    StartGame(R"({"children": [{"template": "templates/tiles/tile", "name": "First", "position": [8.66, 0, 7.5]},
                               {"template": "templates/tiles/tile", "position": [8.9, 0, 7.2]}]})");
    // Both positions fall into the cell (9, 2). The message counts from the corner of the grid,
    // which is that same cell, hence (0, 0).
    EXPECT_TRUE(HasLogged("Overlaping tiles at (0, 0)"));
    EXPECT_EQ(Level().GetTile(9, 2)->Name(), "First");
    Game::Instance().SaveProfile();
}

TEST_F(NormalLevelTest, TheMainRoadOpensPieceByPiece) {
    StartGame(R"({"overrides": {"Static/MainRoad": {"children": [
        {"template": "templates/tiles/tile", "position": [0, 0, 7.5], "with": {"cost": 5}},
        {"template": "templates/tiles/tile", "position": [0, 0, 15], "with": {"cost": 5}}]}}})");
    EXPECT_FALSE(Level().GetTile(0, 4)->Enabled());
    // The road tile in row 4 stays disabled until the one before it, in row 2, is unlocked.
    Level().GetTile(0, 2)->PlayUnlock(/*instant=*/false, /*giveReward=*/false);
    EXPECT_TRUE(Level().GetTile(0, 4)->Enabled());
}

TEST_F(NormalLevelTest, ExperienceStopsAtTheLastThreshold) {
    StartGame();
    // A threshold belongs to the level it opens: 9 is still level 0 and 10 is level 1. Points
    // below 0 count as level 0.
    for (const auto& [exp, level] : {std::pair(-1, 0), {9, 0}, {10, 1}, {59, 2}, {60, 3}}) {
        EXPECT_EQ(Level().GetLevel(exp), level) << exp;
    }
    EXPECT_EQ(Level().GetMinMaxExpPoints(0), std::pair(0, 10));
    // The last level has no next threshold, and 0 stands in its place.
    EXPECT_EQ(Level().GetMinMaxExpPoints(3), std::pair(60, 0));

    Level().SetExpPoints(5);
    // 5 plus the largest int would overflow; the total has to stop at 60.
    Level().AddExpPoints(std::numeric_limits<int>::max(), {});
    EXPECT_EQ(Level().ExpPoints(), 60);
}

TEST_F(NormalLevelTest, ExperienceFliesToTheBarFromLevelOneOn) {
    StartGame();
    const auto ballCount = [] { return Scene::FindAll<UIPoolableImage>().size(); };
    // These points are awarded at level 0, so no ball flies, but they lift the level to 1 for the
    // awards that follow.
    Level().AddExpPoints(10, {});
    EXPECT_EQ(ballCount(), 0);

    Level().AddExpPoints(3, {});
    Level().AddExpPoints(0, {});
    EXPECT_EQ(ballCount(), 4);
    RunFor(2);
    EXPECT_EQ(ballCount(), 0);
}

TEST_F(NormalLevelTest, HandsOutTheNearestLitterOnceAndOfEqualsTheLater) {
    StartGame();
    std::vector<Ref<ItemObject>> litter;
    for (const float x : {12.0f, 8.0f, 20.0f}) {
        litter.push_back(SpawnItem(*GameResources::Instance().TrashItemDatas().at(0), {x, 0, 10}, 1, {}));
        Level().AddTrash(litter.back());
    }
    // Seen from x = 10 the distances are 2, 2 and 10. Of the two equals the one added later is
    // handed out first. Each call also removes its find, so a fourth gets nothing.
    for (const int expected : {1, 0, 2}) {
        EXPECT_EQ(Level().TryGetAndRemoveClosestTrash({10, 0, 10}), litter.at(expected));
    }
    EXPECT_FALSE(Level().TryGetAndRemoveClosestTrash({}));
}

TEST_F(NormalLevelTest, SwitchingLevelsKeepsWhatLayInTheOldOne) {
    StartGame(R"({"children": [{"template": "templates/items/money_stack", "position": [10, 0, 10],
                                "with": {"guid": "0f8fad5bd9cb469fa16570867728950e"}}]})");
    const Ref<GameLevelData> mountain = Level().Data();
    InLevel<MoneyStack>()->Add(*Level().Data()->MoneyData(), 15);

    Object listener;
    std::vector<std::string> events;
    const auto record = [&](const char* what) {
        return [&events, what](const IData& sender) { events.push_back(what + sender.Id()); };
    };
    GameLevel::Unloaded().Subscribe(listener, record("Unloaded "));
    GameLevelData::Loading().Subscribe(listener, record("Making "));
    GameLevel::Loaded().Subscribe(listener, record("Loaded "));

    // The level asked for is already the current one, so no event comes of it, and the list starts
    // with the switch to Valley.
    Game::Instance().SetCurrentLevel(mountain);
    SwitchTo(AddValley());
    EXPECT_THAT(events, ElementsAre("Unloaded LEVEL.Mountain", "Making LEVEL.Valley", "Loaded LEVEL.Valley"));
    EXPECT_EQ(AssetStore::Get().UseCount({"levels/Mountain"}), 0);

    SwitchTo(mountain);
    // The level was built anew from its template, so the 15 has to come from the record kept under
    // the stack's guid.
    EXPECT_EQ(InLevel<MoneyStack>()->TotalValue(), 15);
}

TEST_F(NormalLevelTest, ASecondLevelRemovesItselfAndLeavesTheFirstInPlace) {
    StartGame();
    // Held from before the copy is made, to show that the second level does not put another
    // builder in its place.
    const Ref<MapBuilder> builder = MapBuilder::Current();
    const Ref<SceneObject> second = MakeCopy(Content::LoadTemplate("levels/Mountain"));
    RunFor(0.2f);

    EXPECT_FALSE(second);
    EXPECT_FALSE(GameLevel::IsLoaded());
    EXPECT_EQ(MapBuilder::Current(), builder);
    EXPECT_TRUE(Navigation::Instance().Enabled());
    EXPECT_EQ(GameUI::Instance().FadeScreenColor().a, 0);
}

TEST_F(NormalLevelTest, ALevelThatIsAlreadyInTheSceneIsPlayedUncombined) {
    WriteSave(R"("CurrentLevel": {"_dataId": "LEVEL.Gone"})");
    ProvideLevel();
    LoadMainScene();
    // The level is placed by hand before the game is playable and is then adopted: its data
    // becomes the current level in place of the saved LEVEL.Gone.
    const Ref<SceneObject> placed = MakeCopy(Content::LoadTemplate("levels/Mountain"));
    WaitUntilPlayable();

    EXPECT_EQ(placed, &Level().Owner());
    EXPECT_EQ(Game::Instance().CurrentLevel(), Level().Data());
    EXPECT_TRUE(MapBuilder::Current()->DontCombine());
}

}  // namespace
}  // namespace switchback
