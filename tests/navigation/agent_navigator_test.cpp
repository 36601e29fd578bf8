/*
 * Drives a navigation agent round, and straight through, a wall on a small floor, and checks where
 * it ends up, which way it faces and what it reports. The fixture builds the meshes before it
 * creates the agent, because an agent stays off without them. Tests then give orders and let
 * simulated frames pass, since movement, arrival and lost targets show only as time goes on.
 */
#include <limits>

#include "navigation/navigation_fixture.h"
#include "navigation/navigators/navigator_extender.h"

namespace switchback {
namespace {

class AgentNavigatorTest : public NavigationFixture {
protected:
    AgentNavigatorTest() {
        AddFloor();
        // The wall spans x from -3 to 3 between the agent at z = -5 and the targets at z = 5, so a
        // path has to go round one of its ends.
        AddBlock({0, 1.5f, 0}, {6, 3, 1});
        BuildMeshes();
        navigator = AgentAt({0, 0, -5});
    }

    Ref<AgentNavigator> navigator;
};

TEST_F(AgentNavigatorTest, StaysOffUntilTheMeshesAreBuilt) {
    // Drops the meshes from the fixture, so this agent is created without any and has to switch
    // itself on once they are back.
    Navigation::Instance().Clear();
    const Ref<AgentNavigator> early = AgentAt({5, 0, 5});
    Step(3);
    EXPECT_FALSE(early->Enabled());
    EXPECT_FALSE(early->UsesPathfinding());

    BuildMeshes();
    Step();
    EXPECT_TRUE(early->Enabled());
    EXPECT_TRUE(early->UsesPathfinding());
}

TEST_F(AgentNavigatorTest, AnEditSwitchesTheAgentOffWhileThereAreNoMeshes) {
    Restart([](Device&, EngineOptions& options) { options.isEditor = true; });
    const auto edited = Build(R"({"active": false, "NavMeshAgent": {}, "AgentNavigator": {}})")->Find<AgentNavigator>();
    edited->OnValuesEdited();
    EXPECT_FALSE(edited->UsesPathfinding());
    // Asking about the meshes during an edit must not create the navigation system as a side
    // effect.
    EXPECT_FALSE(Navigation::HasInstance());
}

TEST_F(AgentNavigatorTest, WalksRoundAWallAndArrives) {
    // Without a path, a corner is simply the agent's own position.
    EXPECT_EQ(navigator->GetCornerAtIndex(1), navigator->Position());
    Step();
    navigator->MoveTo(Vector3(0, 0, 5), true);
    EXPECT_TRUE(navigator->IsMoving());
    EXPECT_EQ(navigator->CurrentTargetType(), NavigatorTargetType::Position);
    // The first corner has to lie beyond the end of the wall at x = 3 or -3.
    EXPECT_GT(std::abs(navigator->NextMoveCorner().x), 3.0f);
    // An index past the end gives the last corner, which is the destination.
    EXPECT_THAT(navigator->GetCornerAtIndex(99), IsAt(Vector3(0, 0, 5)));

    navigator->SetMoveSpeedMultiplier(0.5f);
    RunFor(1);
    EXPECT_NEAR(navigator->ActualSpeed(), 2.0f, 0.05f);
    // Frames now have no length, so a speed worked out from distance over time would be 0 / 0. The
    // last measured speed has to stand.
    Time::SetScale(0);
    Step(5);
    EXPECT_NEAR(navigator->ActualSpeed(), 2.0f, 0.05f);
    Time::SetScale(1);

    ASSERT_TRUE(ComesToRest(navigator));
    EXPECT_THAT(navigator->Position(), IsAt(Vector3(0, 0, 5)));
    EXPECT_EQ(navigator->PathLength(), 0.0f);
}

TEST_F(AgentNavigatorTest, FollowsAMovingTargetAndGivesUpOneThatIsGone) {
    for (const bool usesPathfinding : {true, false}) {
        const Ref<Transform> target = Marker({10, 0, -5});
        navigator->MoveTo(target, usesPathfinding);
        RunFor(0.5f);
        // Moved while the agent is under way, so it arrives only if it keeps following the target
        // and not the place where the target first stood.
        target->SetPosition({-8, 0, -9});
        ASSERT_TRUE(ComesToRest(navigator));
        EXPECT_THAT(navigator->Position(), IsAt(target->Position()));

        target->SetPosition({10, 0, -9});
        navigator->MoveTo(target, usesPathfinding);
        Destroy(target->Owner());
        Step(3);
        EXPECT_FALSE(navigator->IsMoving());
        EXPECT_TRUE(navigator->Target().IsEmpty());

        // The target is already destroyed here, so both orders have to be ignored from the outset.
        navigator->MoveTo(target, usesPathfinding);
        navigator->LookAt(target, true);
        EXPECT_FALSE(navigator->IsMoving() || navigator->IsTurning());
    }
}

TEST_F(AgentNavigatorTest, StopHaltsAPathButNotAStraightMove) {
    navigator->MoveTo(Vector3(10, 0, -5), true);
    Step();
    navigator->Stop();
    EXPECT_FALSE(navigator->IsMoving());

    navigator->MoveTo(Vector3(0, 0, 5), false);
    navigator->Stop();
    // The full speed is 4, so the 10 units straight ahead take 2.5 seconds. Going round the wall
    // is nearly 12 units and wouldn't be done in time, so arriving shows that the move went
    // straight through and that Stop left it alone.
    RunFor(2.6f);
    EXPECT_THAT(navigator->Position(), IsAt(Vector3(0, 0, 5)));
}

TEST_F(AgentNavigatorTest, MoveAndLookAtEndsFacingTheWayTheTargetDoes) {
    const Ref<Transform> target = Marker({6, 0, -5});
    // The agent arrives facing along x, so a yaw of 200 forces a real turn at the end.
    target->SetRotation(FromYaw(200));
    const RoutineHandle routine = NavigatorExtender::MoveAndLookAt(*navigator, target);
    ASSERT_TRUE(RunUntil([&] { return !routine.IsRunning() && !navigator->IsTurning(); }));
    EXPECT_THAT(navigator->Position(), IsAt(target->Position()));
    EXPECT_GT(Dot(navigator->Forward(), target->Forward()), 0.999f);

    const Quaternion facing = navigator->Rotation();
    // None of these gives a horizontal direction: two point straight up and the move has no
    // length. The agent must keep its facing and not take on an undefined rotation.
    navigator->LookAt(navigator->Position() + Vectors::Up, true);
    navigator->MoveTo(navigator->Position(), false);
    navigator->SetForward(Vectors::Up);
    EXPECT_TRUE(Approximately(navigator->Rotation(), facing));
}

TEST_F(AgentNavigatorTest, PushesApplyOnceAndNonsenseIsIgnored) {
    navigator->SetMotion({1, 0, 0});
    navigator->SetVelocity({0, 0, 60});
    navigator->SetVelocity(Vector3(std::numeric_limits<float>::infinity()));
    Step(3);
    // The motion adds 1 along x and the velocity 60 / 60 = 1 along z, from -5 to -4. Applied on
    // each of the three frames, they would reach x = 3 and z = -2. The infinite velocity must not
    // displace the valid one set before it.
    EXPECT_THAT(navigator->Position(), IsAt(Vector3(1, 0, -4)));

    // The multiplier is held between 0 and 1, and NaN, which slips through plain comparisons, ends
    // up as 0.
    for (const auto& [set, kept] : {std::pair(1.7f, 1.0f), {-0.2f, 0.0f}, {std::nanf(""), 0.0f}}) {
        navigator->SetMoveSpeedMultiplier(set);
        EXPECT_EQ(navigator->MoveSpeedMultiplier(), kept);
    }
}

TEST_F(AgentNavigatorTest, ReportsBeingStuckEverySecondAndAHalf) {
    std::vector<double> times;
    navigator->Stuck().Subscribe(navigator, [&] { times.push_back(Time::Now()); });
    navigator->SetCheckStuck(true);
    navigator->MoveTo(Vector3(10, 0, -5), true);
    RunFor(1);
    navigator->SetMoveSpeed(0);
    RunFor(2.2f);

    // The intervals run from the beginning and not from the halt at 1 second, which would put the
    // first report at 2.5.
    EXPECT_THAT(times, testing::ElementsAre(testing::DoubleNear(1.5, 0.05), testing::DoubleNear(3.0, 0.08)));
    EXPECT_TRUE(navigator->IsStuck());
    navigator->SetCheckStuck(false);
    EXPECT_FALSE(navigator->IsStuck());
}

}  // namespace
}  // namespace switchback
