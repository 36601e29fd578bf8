/*
 * Drives agents over small meshes built in each test and checks where they end up after simulated
 * time. A test builds the mesh, places agents through AgentAt, gives them destinations and then
 * steps the engine with Step, RunFor or RunUntil. The mesh lives in the shared NavMeshWorld, so
 * agents and obstacles find it without being handed it. Many expectations follow from the agent
 * radius of 0.4, which keeps a centre that far from walls and edges.
 */
#include "engine/navmesh/nav_mesh_agent.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/navmesh/nav_mesh_obstacle.h"
#include "engine/navmesh/nav_mesh_world.h"
#include "engine/navmesh/off_mesh_link.h"
#include "support/engine_test.h"
#include "support/nav_mesh_shapes.h"

namespace switchback {
namespace {

class NavMeshAgentTest : public EngineTest {
protected:
    // Builds for the first agent type alone, within a cube of 400 around the origin, which is
    // ample for these floors.
    static void BuildMesh(const std::vector<NavMeshSource>& sources) {
        NavMeshWorld::Meshes().Build(std::span(NavMeshSettings::Get().agentTypes).first(1), sources,
                                     {{}, Vector3(400.0f)});
    }

    static Ref<Transform> Marker(Vector3 position) {
        Transform& transform = SceneObject::Create("Marker")->GetTransform();
        transform.SetPosition(position);
        return transform;
    }

    static Ref<NavMeshAgent> AgentAt(Vector3 position) {
        const Ref<NavMeshAgent> agent = Marker(position)->Owner().Attach<NavMeshAgent>();
        agent->SetRadius(0.4f);
        return agent;
    }

    // The wall is 2 high and 1 deep; its width runs along x. Doubled braces are how fmt writes a
    // literal one.
    Ref<NavMeshObstacle> WallAt(Vector3 position, float width) {
        const std::string wall = fmt::format(R"({{"NavMeshObstacle": {{"_size": [{}, 2, 1]}}}})", width);
        return Build(wall, {.position = position})->Find<NavMeshObstacle>();
    }

    static Vector3 PositionOf(const Ref<NavMeshAgent>& agent) { return agent->GetTransform().Position(); }

    // Compares with exact zero, so stopping just short does not count. The end of a partial path
    // does count, as the distance is measured along the path there is.
    bool Arrives(const Ref<NavMeshAgent>& agent) {
        return RunUntil([&] { return agent->RemainingDistance() == 0.0f; });
    }
};

TEST_F(NavMeshAgentTest, PlansAtOnceAndArrivesExactlyFacingTheWayItWent) {
    const Ref<NavMeshAgent> agent = AgentAt({-8, 0.3f, 0});
    // No mesh exists yet, so there is nothing to plan on and the request is refused.
    EXPECT_FALSE(agent->SetDestination({8, 0, 0}));

    BuildMesh({Floor({}, 20, 20)});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    // The agent was placed 0.3 above the floor, yet the distance is the 16 along the ground, not
    // the slant of 16.003.
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), 16.0f);

    RunFor(1);
    agent->SetStopped(true);
    const Vector3 halt = PositionOf(agent);
    RunFor(1);
    EXPECT_EQ(PositionOf(agent), halt);

    agent->SetStopped(false);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_LT(Distance(PositionOf(agent), Vector3(8, 0, 0)), 1e-4f);
    EXPECT_GT(agent->GetTransform().Forward().x, 0.999f);
    // One second was spent halted and 16 / speed walking; the tolerance leaves room for speeding
    // up and slowing down.
    EXPECT_NEAR(Time::Now(), 1 + 16 / agent->Speed(), 0.7);
}

TEST_F(NavMeshAgentTest, KeepsItsFeetOnARamp) {
    const Quaternion tilt = FromEuler(-25, 0, 0);
    // The block's top face passes through the origin before and after the tilt, so the ramp rises
    // from the floor at z = 0 without a step.
    BuildMesh({Floor({}, 8, 30), Block(tilt * Vector3(0, -0.5f, 5), {8, 1, 10}, tilt)});
    const Ref<NavMeshAgent> agent = AgentAt({0, 0, -5});
    agent->SetDestination(tilt * Vector3(1, 0, 8));

    ASSERT_TRUE(RunUntil([&] {
        const Vector3 position = PositionOf(agent);
        // Checked on every pass and not just at the end: height 0 before the ramp, then z *
        // tan(25°) on it.
        EXPECT_NEAR(position.y, std::max(0.0f, position.z * std::tan(25 * DegreesToRadians)), 0.01f);
        return !agent->HasDistanceLeft();
    }));
    // The goal lies 8 up the slope, at a height of 8 * sin(25°), about 3.4.
    EXPECT_GT(PositionOf(agent).y, 3.0f);
}

TEST_F(NavMeshAgentTest, GoesRoundAnObstacleThatAppearsAndWaitsOutOneThatBlocks) {
    BuildMesh({Floor({}, 12, 30)});
    const Ref<NavMeshAgent> agent = AgentAt({0, 0, -12});
    agent->SetDestination({0, 0, 12});
    // The floor ends at z = -15, so at -30 the wall is out of the way until it is moved.
    const Ref<NavMeshObstacle> wall = WallAt({0, 1, -30}, 6);
    Step();

    wall->GetTransform().SetPosition({0, 1, 0});
    // Straight on would be 24. Round the end of the wall, 3 plus the radius to the side, it is
    // about 25, and that has to show before another step runs.
    EXPECT_GT(agent->RemainingDistance(), 24.5f);

    // The wall is now 18 wide on a floor of 12, so no way round is left and the agent ends in
    // front of it, near z = -0.9.
    wall->GetTransform().SetLocalScale({3, 1, 1});
    ASSERT_TRUE(Arrives(agent));
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::Partial);
    EXPECT_LT(Distance(PositionOf(agent), Vector3(0, 0, -1)), 0.3f);

    // The destination is never set again: the agent has to remember it and go on once the way is
    // open.
    wall->Owner().SetActive(false);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_LT(Distance(PositionOf(agent), Vector3(0, 0, 12)), 1e-4f);
}

TEST_F(NavMeshAgentTest, SlidesOutOfAHoleCarvedUnderIt) {
    BuildMesh({Floor({}, 12, 12)});
    const Ref<NavMeshAgent> agent = AgentAt({0, 0, 0.1f});
    // The hole reaches 0.5 plus the radius from the middle, to z = 0.9. The agent at 0.1 is nearer
    // to that side, and has to slide there over several steps instead of jumping.
    WallAt({0, 1, 0}, 4);

    Step();
    EXPECT_LT(PositionOf(agent).z, 0.3f);
    RunFor(1);
    EXPECT_GT(PositionOf(agent).z, 0.7f);
    EXPECT_TRUE(agent->IsOnNavMesh());
}

TEST_F(NavMeshAgentTest, PushesAndOutsideMovesKeepTheDestinationButAWarpDropsIt) {
    BuildMesh({Floor({}, 20, 20), Block({0, 1.5f, 0}, {10, 3, 1})});
    const Ref<NavMeshAgent> agent = AgentAt({0, 0, -2});
    agent->SetDestination({0, 0, 8});

    // Unhindered this would end at z = 1; the push is held back by the near side of the block.
    agent->Move({0, 0, 3});
    EXPECT_LT(PositionOf(agent).z, -0.5f);
    // A write to the transform may pass the wall. The route then starts from the new place, with 8
    // - 3 = 5 left.
    agent->GetTransform().SetPosition({0, 0, 3});
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), 5.0f);

    agent->Warp({7, 0.5f, 7});
    RunFor(1);
    // Still here after a second, so the old destination is gone, and the height of 0.5 was dropped
    // to the floor.
    EXPECT_EQ(PositionOf(agent), Vector3(7, 0, 7));
}

TEST_F(NavMeshAgentTest, WaitsAtTheEntryOfALink) {
    BuildMesh({Floor({}, 10, 10), Floor({0, 8, 30}, 10, 10)});
    const Ref<OffMeshLink> link = Build(R"({"OffMeshLink": {"_startTransform": "Low", "_endTransform": "High"},
        "children": [{"name": "Low", "position": [0, 0, 3]}, {"name": "High", "position": [0, 8, 28]}]})")
                                      ->Find<OffMeshLink>();
    // The agent starts on the upper floor and takes the link backwards, so its entry is the link's
    // end.
    const Ref<Transform> entry = link->EndTransform();
    const Ref<NavMeshAgent> agent = AgentAt({2, 8, 33});
    agent->SetDestination({-3, 0, -3});

    entry->SetPosition({-2, 8, 27});
    // Hands the moved entry to the mesh; the route has to follow although the agent is already
    // under way.
    link->UpdatePositions();
    RunFor(5);
    std::vector<Vector3> corners;
    agent->ReadCorners(corners);
    // The entry comes twice, as the place where the agent stands and as the start of the link.
    // After it come the exit and the goal.
    EXPECT_THAT(corners, testing::ElementsAre(entry->Position(), entry->Position(), Vector3(0, 0, 3), testing::_));
    EXPECT_GT(agent->RemainingDistance(), 25.0f);

    link->SetEnabled(false);
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::Partial);
}

TEST_F(NavMeshAgentTest, TwoWhoMeetHeadOnPassWithoutTouching) {
    BuildMesh({Floor({}, 6, 20)});
    const Ref<NavMeshAgent> up = AgentAt({0, 0, -8});
    const Ref<NavMeshAgent> down = AgentAt({0, 0, 8});
    const Ref<NavMeshAgent> bystander = AgentAt({0, 0, 4});
    up->SetDestination({0, 0, 8});
    down->SetDestination({0, 0, -8});

    // Two agents of radius 0.4 touch at 0.8, so the limit of 0.7 below allows them a slight
    // squeeze.
    float nearest = 100.0f;
    ASSERT_TRUE(RunUntil([&] {
        nearest = std::min(
            {nearest, Distance(PositionOf(up), PositionOf(down)), Distance(PositionOf(up), PositionOf(bystander))});
        return !up->HasDistanceLeft() && !down->HasDistanceLeft();
    }));
    EXPECT_GT(nearest, 0.7f);
    EXPECT_EQ(PositionOf(bystander), Vector3(0, 0, 4));
}

TEST_F(NavMeshAgentTest, CrowdPassesBothWaysOnANarrowPathAndAllReachTheSamePoints) {
    BuildMesh({Floor({0, 0, -15}, 3, 33), Floor({15, 0, 0}, 33, 3)});
    const Vector3 ends[] = {{0, 0, -30}, {30, 0, 0}};
    std::vector<Ref<NavMeshAgent>> agents;
    for (int i = 0; i < 25; ++i) {
        // Even and odd agents queue on different arms of the L, 1.2 apart, from 30 away from the
        // bend down to 15.6.
        agents.push_back(AgentAt(ends[i % 2] * (1.0f - 0.02f * i)));
        agents.back()->SetDestination(ends[1 - i % 2]);
    }

    RunFor(25);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(agents[i]->RemainingDistance(), 0.0f);
        // Up to 13 agents share one end point and each must reach it exactly, so those already
        // there may not keep later ones off.
        EXPECT_LT(Distance(PositionOf(agents[i]), ends[1 - i % 2]), 1e-4f);
    }
}

TEST_F(NavMeshAgentTest, NobodyGetsCaughtAmongRocksAndComingAndGoingObstacles) {
    const auto anywhere = [] { return Vector3(Random::Range(-18.0f, 18.0f), 0, Random::Range(-18.0f, 18.0f)); };
    std::vector<NavMeshSource> sources = {Floor({}, 40, 40)};
    for (int i = 0; i < 90; ++i) {
        const float height = i % 3 == 0 ? 0.7f : 5.0f;
        // The blocks are centred on the ground, so the tops lie at 0.35 or 2.5.
        sources.push_back(Block(anywhere(), {Random::Range(0.3f, 3.0f), height, 1}, FromYaw(i * 37)));
    }
    BuildMesh(sources);
    const Ref<NavMeshObstacle> wall = WallAt(anywhere(), 5);
    std::vector<Ref<NavMeshAgent>> agents;
    std::generate_n(std::back_inserter(agents), 20, [&] { return AgentAt(anywhere()); });

    for (int round = 0; round < 5; ++round) {
        for (const Ref<NavMeshAgent>& agent : agents) {
            agent->SetDestination(anywhere());
        }
        RunFor(2);
        wall->GetTransform().SetPosition(anywhere());
        // A random goal may lie inside a rock or be cut off, so this asks that each agent finishes
        // its path, not that it reaches the goal.
        ASSERT_TRUE(RunUntil([&] { return std::ranges::none_of(agents, &NavMeshAgent::HasDistanceLeft); }));
    }
}

}  // namespace
}  // namespace switchback
