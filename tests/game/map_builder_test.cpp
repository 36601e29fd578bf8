/*
 * Holds a map build open with an agent whose task stays pending, then lets that task fail or
 * destroys the level, and checks that time and physics run again. A separate test follows pieces
 * of ground as the build regroups them.
 */
#include "game/levels/map_builder.h"

#include "engine/physics/physics.h"
#include "navigation/service/navigation.h"
#include "support/game_test.h"

namespace switchback {
namespace {

class SlowAgent : public Component, public IMapBuilderAgent {
public:
    Task<> Build() override { return work.GetTask(); }

    TaskSource<> work;
};

class MapBuilderTest : public GameTest {
protected:
    /// Starts the game, and leaves it with the build waiting for an agent.
    Ref<SlowAgent> StartHeldBuild() {
        ProvideLevel();
        LoadMainScene();
        EXPECT_TRUE(RunUntil(MapBuilder::HasCurrent));
        // The agent must join after the builder exists and before the build is done; its pending
        // task then keeps the build going through the run below.
        const Ref<SlowAgent> agent = Make<SlowAgent>("Agent", MapBuilder::Current()->GetTransform());
        RunFor(1);
        EXPECT_TRUE(MapBuilder::Current()->IsBuilding());
        EXPECT_FALSE(GameLevel::IsLoaded());
        EXPECT_FALSE(IsWorldRunning());
        return agent;
    }

    static bool IsWorldRunning() { return Time::Scale() == 1 && Physics::IsAutomatic(); }
};

TEST_F(MapBuilderTest, AFailedBuildLetsTheWorldRunOn) {
    StartHeldBuild()->work.SetFailure(std::make_exception_ptr(Error("No room")));
    WaitUntilPlayable();

    EXPECT_TRUE(IsWorldRunning());
    EXPECT_FALSE(MapBuilder::Current()->IsBuilding());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No room")));
}

TEST_F(MapBuilderTest, ALevelDestroyedInMidBuildLetsTheWorldRunOn) {
    StartHeldBuild();
    // The agent's task is still pending here, so the build has no result to end on.
    DestroyNow(Level().Owner());

    EXPECT_TRUE(IsWorldRunning());
    EXPECT_FALSE(MapBuilder::HasCurrent());
    EXPECT_FALSE(Navigation::Instance().Enabled());
}

TEST_F(MapBuilderTest, GathersTheGroundWithoutMovingIt) {
    StartGame(R"({"children": [{"name": "Hill", "position": [5, 0, 0], "rotation": 90, "children": [
        {"name": "Slope", "position": [0, 0, 2], "MapStaticGround": {}, "children": [{"name": "Mesh"}]},
        {"name": "Nothing", "MapStaticGround": {}}]}]})");

    const Ref<SceneObject> slope = Level().Owner().FindChild("Static/Ground/Slope");
    ASSERT_TRUE(slope);
    // Hill's quarter turn swings the local offset (0, 0, 2) to (2, 0, 0), and 5 + 2 gives x = 7:
    // the new parent leaves the world position alone.
    EXPECT_LT(Distance(slope->GetTransform().Position(), Vector3(7, 0, 0)), 1e-4f);
    EXPECT_EQ(InLevel<Transform>("Hill")->ChildCount(), 0);
    EXPECT_FALSE(InLevel<MapStaticGround>());
}

}  // namespace
}  // namespace switchback
