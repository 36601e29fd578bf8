/*
 * Checks the loader, which carries goods from storages to the shelves that need them. It reserves
 * a shelf, fetches the matching item, fills the shelf and goes home when there is nothing left
 * that it can stock. The level offers two shelves that it can serve and two that it cannot, and
 * the tests read the reservations, the stock and the loader's state.
 */
#include "support/game_items.h"
#include "support/game_test.h"
#include "world/stations/refill_point_interactable.h"
#include "world/workers/loader_ai.h"

namespace switchback {
namespace {

class LoaderTest : public GameTest {
protected:
    /// No storage holds sticks, and the shelf "Unbuilt" is inactive.
    void SetUp() override {
        StartGame(R"({"children": [
            {"name": "Hut", "template": "templates/workers/loader_hut", "position": [5, 0, 0],
             "with": {"guid": "11111111111111111111111111111111", "cost": 0}},
            {"name": "Tank", "template": "templates/stations/storage", "position": [10, 0, -8]},
            {"template": "templates/stations/storage", "position": [15, 0, -8], "with": {"item": "@data/items/Towel"}},
            {"name": "Water", "template": "templates/stations/shelf", "position": [10, 0, 2],
             "with": {"guid": "22222222222222222222222222222222"}},
            {"name": "Towels", "template": "templates/stations/shelf", "position": [15, 0, 2],
             "with": {"guid": "33333333333333333333333333333333", "item": "@data/items/Towel"}},
            {"name": "Sticks", "template": "templates/stations/shelf", "position": [20, 0, 2],
             "with": {"guid": "44444444444444444444444444444444", "item": "@data/items/WalkingSticks"}},
            {"name": "Unbuilt", "template": "templates/stations/shelf", "position": [25, 0, 2], "active": false,
             "with": {"guid": "55555555555555555555555555555555"}}]})");
    }

    static RefillPointInteractable& Shelf(std::string_view name) { return *InLevel<RefillPointInteractable>(name); }
    static LoaderAI& Loader() { return *InLevel<LoaderAI>("Hut"); }
};

TEST_F(LoaderTest, StocksEveryShelfThatItCanAndGoesHome) {
    ASSERT_TRUE(RunUntil([] { return Shelf("Water").IsFull() && Shelf("Towels").IsFull(); }, 90));
    ASSERT_TRUE(RunUntil([] { return Distance(Loader().GetTransform().Position(), Vector3(5, 0, 0)) < 0.3f; }));
    EXPECT_EQ(Loader().State(), LoaderAI::StateType::Idle);

    // The loader is idle at home by now, so a single missing item must be enough to set it to work
    // again.
    Shelf("Water").ManualRemove(1);
    EXPECT_TRUE(RunUntil([] { return Shelf("Water").IsFull(); }));
}

TEST_F(LoaderTest, FindsAStorageThatHasMovedSinceItSetOut) {
    // With the towels gone, water is the only shelf left that can be stocked, so the loader's
    // choice is certain.
    Shelf("Towels").Owner().SetActive(false);
    RunFor(1.0f);
    ASSERT_TRUE(Shelf("Water").HasLoaderRegistered());
    // The reservation shows that the errand has begun. The storage then moves from x 10 to 3, and
    // a loader that kept the old position would never fill the shelf.
    InLevel<Transform>("Tank")->SetPosition({3, 0, -8});
    EXPECT_TRUE(RunUntil([] { return Shelf("Water").IsFull(); }, 60));
}

TEST_F(LoaderTest, HoldsOneShelfAndOnlyWhileItWorks) {
    const auto reservedCount = [] {
        // Counts the shelves that cannot be served as well, so a reservation wasted on one of them
        // would show.
        return std::ranges::count_if(std::array{"Water", "Towels", "Sticks", "Unbuilt"},
                                     [](const char* name) { return Shelf(name).HasLoaderRegistered(); });
    };
    RunFor(1.0f);
    EXPECT_EQ(reservedCount(), 1);
    Loader().SetEnabled(false);
    // A reservation kept by a disabled loader would block the shelf for others.
    EXPECT_EQ(reservedCount(), 0);
}

}  // namespace
}  // namespace switchback
