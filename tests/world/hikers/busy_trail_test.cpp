/*
 * Runs a fully opened level with hikers and workers at raised speed and checks that nobody gets
 * stuck and no money goes missing. The constructor builds and unlocks everything, then lets hikers
 * in and speeds up time. One test keeps interrupting characters and then waits for the level to
 * empty; the other leaves the level while a tent is occupied and comes back to it.
 */
#include "engine/assets/content.h"
#include "engine/math/random.h"
#include "game/data/game_resources.h"
#include "game/levels/normal_level_data.h"
#include "sim/money_ledger.h"
#include "world/camps/camp.h"
#include "world/hikers/hiker_fixture.h"
#include "world/items/money_stack.h"
#include "world/workers/worker_ai.h"

namespace switchback {
namespace {

/// Every activity, a camp, the stations and all three workers, with hikers arriving as they do in the game.
class BusyTrailTest : public HikerFixture {
protected:
    // Game time runs this many times faster than the seconds given to RunFor and RunUntil, so
    // waits are written as game seconds divided by Pace.
    static constexpr float Pace = 6.0f;

    BusyTrailTest() {
        StartTrail(R"(
            {"name": "Renter", "template": "templates/activities/equipment_renter", "position": [-3, 0, -15],
             "with": {"guid": "00000000000000000000000000000011", "moneyGuid": "00000000000000000000000000000012",
                      "shelfGuid": "00000000000000000000000000000013"}},
            {"name": "Dispenser", "template": "templates/activities/water_dispenser", "position": [-3, 0, -5],
             "with": {"guid": "00000000000000000000000000000021", "moneyGuid": "00000000000000000000000000000022",
                      "shelfGuid": "00000000000000000000000000000023"}},
            {"name": "Spring", "template": "templates/activities/hot_spring", "position": [-3, 0, 5],
             "with": {"guid": "00000000000000000000000000000031", "moneyGuid": "00000000000000000000000000000032",
                      "shelfGuid": "00000000000000000000000000000033"}},
            {"template": "templates/camps/camp", "position": [-4, 0, 14],
             "with": {"moneyGuid": "00000000000000000000000000000041"},
             "Camp": {"_tents": ["West/Built/Tent", "East/Built/Tent"], "_reparatorSpotBuilding": "Hut"},
             "children": [
                {"name": "West", "template": "templates/camps/tent", "position": [-7, 0, 5],
                 "with": {"guid": "00000000000000000000000000000042"}},
                {"name": "East", "template": "templates/camps/tent", "position": [-2, 0, 5],
                 "with": {"guid": "00000000000000000000000000000043"}},
                {"name": "Hut", "template": "templates/workers/repairer_hut", "position": [-12, 0, 2],
                 "with": {"guid": "00000000000000000000000000000044"}}]},
            {"template": "templates/stations/storage", "position": [-14, 0, -18],
             "with": {"item": "@data/items/WalkingSticks"}},
            {"template": "templates/stations/storage", "position": [-14, 0, -8]},
            {"template": "templates/stations/storage", "position": [-14, 0, 2], "with": {"item": "@data/items/Towel"}},
            {"template": "templates/workers/loader_hut", "position": [-20, 0, -5],
             "with": {"guid": "00000000000000000000000000000051"}},
            {"template": "templates/workers/cleaner_hut", "position": [12, 0, -15],
             "with": {"guid": "00000000000000000000000000000052"}},
            {"template": "templates/stations/trash_bin_building", "position": [6, 0, 0],
             "with": {"guid": "00000000000000000000000000000053", "capacity": 3}},
            {"name": "Recycle", "template": "templates/stations/recycle_point", "position": [18, 0, 15],
             "with": {"guid": "00000000000000000000000000000054"}})",
                   R"("_camps": ["Camp"])");
        // Everything is opened and given a second at normal speed to settle before the first hiker
        // can come; the time scale is raised last.
        Level().UnlockAll();
        RunFor(1);
        Level().HikerSpawner()->SetEnabled(true);
        Time::SetScale(Pace);
    }

    /// Ends whatever one of the hikers or workers is doing.
    static void InterruptSomebody() {
        std::vector<Ref<Component>> minds;
        std::ranges::copy(Scene::FindAll<HikerAI>(), std::back_inserter(minds));
        std::ranges::copy(Scene::FindAll<WorkerAI>(), std::back_inserter(minds));
        // Hikers and workers share one list, so each is equally likely to be picked. The size
        // serves as an upper bound that must itself never be drawn, and the list must not be
        // empty.
        Component& mind = *minds[Random::Range(0, static_cast<int>(minds.size()))];
        // Switching the component off and straight on again, with no frame in between, cuts its
        // activity short but leaves it running for the next frame.
        mind.SetEnabled(false);
        mind.SetEnabled(true);
    }
};

TEST_F(BusyTrailTest, EverybodyGetsHomeAndTheMoneyAddsUpDespiteInterruptions) {
    // No frame has run since the spawner was enabled, so the ledger is in place before any hiker
    // can pay.
    const MoneyLedger ledger;
    for (int round = 0; round < 60; ++round) {
        // Sixty rounds of 4 game seconds give 240 seconds of traffic with an interruption after
        // each round.
        RunFor(4 / Pace);
        InterruptSomebody();
    }
    // The order matters: new arrivals stop first so that the count can reach zero, and litter is
    // awaited only when no hiker is left to drop more.
    Level().HikerSpawner()->SetEnabled(false);
    EXPECT_TRUE(RunUntil([] { return Level().HikerSpawner()->CountSpawned() == 0; }, 300 / Pace));
    EXPECT_TRUE(RunUntil([] { return Level().Trashs().empty(); }, 600 / Pace));

    EXPECT_FALSE(HasLogged("no way to the exit"));
    EXPECT_EQ(ledger.Unaccounted(), 0);
    for (const char* place : {"Renter", "Dispenser", "Spring", "Camp", "Recycle"}) {
        EXPECT_GT(InLevel<MoneyStack>(place)->TotalValue(), 0) << place;
    }
}

TEST_F(BusyTrailTest, LevelCanBeLeftWhileAHikerHoldsATent) {
    const Ref<Tent> tent = Level().Camps()[0]->Tents()[0];
    // Money in the stack makes the later comparison of takings meaningful, and a free tent lets
    // the next wait catch the moment a hiker takes it.
    ASSERT_TRUE(RunUntil([&] { return InLevel<MoneyStack>("Camp")->Count() > 0 && tent->IsUsable(); }, 300 / Pace));
    ASSERT_TRUE(RunUntil([&] { return !tent->IsUsable(); }, 120 / Pace));
    const int takings = InLevel<MoneyStack>("Camp")->TotalValue();

    // The second level exists only as content provided here, with its data registered below so
    // that the game can switch to it.
    Content::Provide("levels/Valley.json", R"({"template": "templates/testing/level", "name": "Valley"})");
    Content::Provide("data/levels/Valley.json", R"({"type": "NormalLevelData", "_levelReference": "levels/Valley",
                                                    "_moneyData": "@data/items/Money"})");
    const Ref<GameLevelData> trail = Level().Data();
    const Ref<GameLevelData> valley = Content::LoadData<GameLevelData>("data/levels/Valley");
    GameResources::Instance().RegisterData(*valley);
    // Loading and waiting for the levels happens at normal speed again.
    Time::SetScale(1);
    for (const Ref<GameLevelData>& next : {valley, trail}) {
        Game::Instance().SetCurrentLevel(next);
        // Current() is tested first because there may be no level during the switch, and Level()
        // must not be used then.
        ASSERT_TRUE(RunUntil([&] { return GameLevel::Current() && Level().Data() == next; }));
        WaitUntilPlayable();
        EXPECT_TRUE(Scene::FindAll<HikerAI>().empty());
    }
    // The tent was occupied on leaving, and its hiker is gone, so it must come back free. The
    // takings, in contrast, must be the same as before.
    EXPECT_TRUE(Level().Camps()[0]->Tents()[0]->IsUsable());
    EXPECT_EQ(InLevel<MoneyStack>("Camp")->TotalValue(), takings);
}

}  // namespace
}  // namespace switchback
