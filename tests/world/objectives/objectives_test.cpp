/*
 * Checks the chain of objectives of a level and the arrow that guides the player to the current
 * one. A level is built from JSON, in which an objectives list names the objects to complete in
 * order. The tests then unlock tiles or pitch a tent and wait for the completed count and the
 * arrow's target to follow. The arrow belongs to the game and not to the level, so its behaviour
 * after the level has gone is checked as well.
 */
#include "world/objectives/objectives.h"

#include "presentation/camera/game_camera.h"
#include "support/game_test.h"
#include "ui/world/aid_arrow.h"
#include "world/economy/terraformable_interactable.h"
#include "world/objectives/game_level_objective.h"

namespace switchback {
namespace {

/// Three tiles to the north, each an objective. The first lies 3 units up.
class ObjectivesTest : public GameTest {
protected:
    // Builds the level before the test body runs. The tiles lie at z = 7.5, 15 and 22.5. Each ends
    // with a comma, because the object that holds the list follows them in the same array, and the
    // paths in that list start from there.
    ObjectivesTest() {
        std::string tiles;
        for (int i = 1; i <= 3; ++i) {
            tiles += fmt::format(R"({{"template": "templates/tiles/tile", "name": "T{}", "position": [0, {}, {}],
                "with": {{"cost": 5}}, "GameLevelObjectiveTerraformable": {{"_terraformable": "."}}}},)",
                                 i, i == 1 ? 3 : 0, 7.5 * i);
        }
        StartGame(R"({"NormalLevel": {"_objectives": "Goals"}, "children": [)" + tiles +
                  R"({"name": "Goals", "Objectives": {"_gameLevelObjectives": ["../T1", "../T2", "../T3"]}}]})");
    }

    // Opens the tile directly, without the player walking up and paying.
    static void Unlock(std::string_view tile) { InLevel<TerraformableInteractable>(tile)->PlayUnlock(false, false); }
    static SceneObject& Arrow(std::string_view name) { return *Game::Instance().AidArrow()->Owner().FindChild(name); }

    // The target alone is not enough: the camera may still be panning to it, and the checks that
    // follow expect the pan to be over.
    [[nodiscard]] bool RunUntilGuidedTo(std::string_view tile) {
        return RunUntil([&] {
            return Game::Instance().AidArrow()->CurrentTarget() == InLevel<Transform>(tile) &&
                   !GameCamera::Instance().IsPlayingPan();
        });
    }
};

TEST_F(ObjectivesTest, TheArrowLeadsFromAfarAndHoversOverTheTargetCloseBy) {
    ASSERT_TRUE(RunUntilGuidedTo("T1"));
    Step();
    EXPECT_TRUE(Arrow("BesidePlayer").IsActiveSelf() && !Arrow("AboveTarget").IsActiveSelf());
    // The arrow beside the player is moved towards the target, so it lies more than 1 unit further
    // north.
    EXPECT_GT(Arrow("BesidePlayer").GetTransform().Position().z, PlayerPosition().z + 1);

    // The tile is now 5.5 units away along z, which is close enough for the other arrow to take
    // over.
    WarpPlayer({0, 0, 2});
    Step(3);
    EXPECT_TRUE(!Arrow("BesidePlayer").IsActiveSelf() && Arrow("AboveTarget").IsActiveSelf());
    // The tile lies at a height of 3, so an arrow that ignored the target's height would hang too
    // low for this.
    EXPECT_GT(Arrow("AboveTarget").GetTransform().Position().y, 4);
}

TEST_F(ObjectivesTest, TheyAdvanceAcrossARestartAndSkipWhatIsAlreadyMet) {
    ASSERT_TRUE(RunUntilGuidedTo("T1"));
    // The second tile is opened while the first is still the current objective. The count stays 0
    // until T1 is met and then goes to 2, passing over T2.
    Unlock("T2");
    RunFor(1);
    EXPECT_EQ(Level().Objectives()->CompletedCount(), 0);
    Unlock("T1");
    RunFor(1.1f);
    EXPECT_EQ(Level().Objectives()->CompletedCount(), 2);

    SaveAndRestartGame();
    // The completed count comes back from the save, so the guiding resumes at the third tile and
    // not at the first.
    ASSERT_TRUE(RunUntilGuidedTo("T3"));
    Unlock("T3");
    RunFor(1.1f);
    // With the list finished there is no current objective, and the arrow has no target either.
    EXPECT_FALSE(Objectives::CurrentObjective());
    EXPECT_FALSE(Game::Instance().AidArrow()->CurrentTarget());
}

using CampObjectiveTest = GameTest;

TEST_F(CampObjectiveTest, IsMetByPitchingATent) {
    StartGame(R"({"NormalLevel": {"_objectives": "Camp", "_camps": ["Camp"]}, "children": [
        {"template": "templates/camps/camp", "position": [0, 0, 10],
         "with": {"moneyGuid": "00000000-0000-0000-0000-000000000001"}, "Camp": {"_tents": ["West/Built/Tent"]},
         "GameLevelObjectiveCamp": {"_camp": "."}, "Objectives": {"_gameLevelObjectives": ["."]},
         "children": [{"name": "West", "template": "templates/camps/tent", "position": [-3, 0, 5],
                       "with": {"guid": "00000000-0000-0000-0000-000000000002"}}]}]})");
    // The arrow must point at the camp as a whole before a tent stands.
    ASSERT_TRUE(RunUntil([] { return Game::Instance().AidArrow()->CurrentTarget() == InLevel<Transform>("Camp"); }));
    EXPECT_EQ(Level().Objectives()->CompletedCount(), 0);

    GiveMoney(100);
    // Standing on the spend area with enough money pays for the tent, and the built tent then
    // meets the objective without a further call.
    WarpPlayer(InLevel<Transform>("Camp/West/SpendArea")->Position());
    EXPECT_TRUE(RunUntil([] { return Level().Objectives()->CompletedCount() == 1; }));
}

TEST_F(ObjectivesTest, NeitherObjectiveNorArrowOutlivesItsLevel) {
    // Waits until the arrow is showing, so that tearing down the level has something to hide.
    ASSERT_TRUE(RunUntil([] { return Arrow("AboveTarget").IsActiveSelf(); }));
    Destroy(Level().Owner());
    Step(2);
    EXPECT_FALSE(Objectives::CurrentObjective());
    EXPECT_FALSE(Arrow("AboveTarget").IsActiveInHierarchy());
}

}  // namespace
}  // namespace switchback
