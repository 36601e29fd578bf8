/*
 * Checks which parts of a level end up in the navigation meshes and what queries give back with
 * and without them. Tests lay out blocks or pass extra sources, bake, and then probe points or
 * measure paths. The service is one shared instance: a build replaces the meshes of the last,
 * clearing turns it off, and path requests made before a build wait until there is one.
 */
#include "engine/navmesh/nav_mesh_obstacle.h"
#include "engine/navmesh/nav_mesh_settings.h"
#include "engine/physics/box_collider.h"
#include "navigation/navigation_fixture.h"
#include "navigation/service/navigation_markers.h"

namespace switchback {
namespace {

class NavigationTest : public NavigationFixture {
protected:
    static bool IsWalkable(Vector3 point, NavigatorSize size = NavigatorSize::Small) {
        NavMeshHit hit;
        // The reach of 0.05 keeps the answer to the point itself; a longer one would slip to
        // walkable ground beside an obstacle.
        return Navigation::Instance().SamplePosition(point, hit, size, false, 0.05f);
    }
};

class CountingRequester : public Component, public IPathRequester {
public:
    void EvaluatePathfinding() override { ++evaluations; }
    int evaluations = 0;
};

TEST_F(NavigationTest, AnswersAndServesRequestsOnlyWhileBuilt) {
    AddFloor();
    Navigation& navigation = Navigation::Instance();
    const auto sample = [&] { return navigation.SamplePosition({1, 3, 1}, NavigatorSize::Small, false, 20); };
    const auto requester = Make<CountingRequester>();
    const auto gone = Make<CountingRequester>();
    // The two requests of `requester` are not merged: both wait and are served in the step after
    // the build. The destroyed `gone` is passed over.
    for (const auto& asking : {requester, gone, requester}) {
        navigation.RequestCalculation(asking);
    }
    Destroy(gone);
    Step(2);
    EXPECT_EQ(navigation.Name(), "(NAVIGATION)");
    EXPECT_EQ(sample(), Vector3(1, 3, 1));
    EXPECT_EQ(requester->evaluations, 0);

    BuildMeshes();
    Step();
    EXPECT_THAT(sample(), IsAt(Vector3(1, 0, 1)));
    EXPECT_EQ(requester->evaluations, 2);

    navigation.Clear();
    EXPECT_FALSE(navigation.Enabled());
    EXPECT_FALSE(IsWalkable({1, 0, 1}));
    EXPECT_THROW(navigation.GetQueryFilter(static_cast<NavigatorSize>(3), false), ArgumentOutOfRangeError);
}

TEST_F(NavigationTest, BuildTakesOnlySolidCollidersThatNothingLeavesOut) {
    AddFloor();
    const auto post = [&](float x) { return AddBlock({x, 1.5f, 0}, {1, 3, 1}); };
    // This post is plain and solid and blocks the floor. Each of the next five has one trait that
    // leaves it out, and an obstacle component counts even when disabled.
    post(-12);
    post(-8)->Attach<NavigationIgnore>();
    post(-4)->Attach<NavMeshObstacle>()->SetEnabled(false);
    post(0)->SetLayer(Layers::Index("Default"));
    post(4)->Find<BoxCollider>()->SetIsTrigger(true);
    post(8)->SetActive(false);
    const Ref<SceneObject> pit = Build(R"({"position": [40, -0.5, 0], "scale": [5, 1, 10],
        "NavigationPit": {"_groundTransform": "Ground"},
        "children": [{"name": "Ground", "template": "templates/testing/block"}]})",
                                       {.parent = level});
    BuildMeshes();

    EXPECT_FALSE(IsWalkable({-12, 0, 0}));
    // The post ends at z = 0.5. A small navigator fits with 0.9 units to spare, while a large one
    // does not with 0.7.
    EXPECT_TRUE(IsWalkable({-12, 0, 1.4f}));
    EXPECT_FALSE(IsWalkable({-12, 0, 1.2f}, NavigatorSize::Large));
    for (const float x : {-8, -4, 0, 4, 8}) {
        EXPECT_TRUE(IsWalkable({x, 0, 0})) << x;
    }
    EXPECT_FALSE(IsWalkable({40, 0, 0}));
    EXPECT_THAT(pit->FindInChildren<BoxCollider>()->WorldBounds().size, IsAt(Vector3(5.5f, 1, 10.5f)));
}

TEST_F(NavigationTest, EachBuildReplacesTheLastAndStopsAtTheMinimumAltitude) {
    AddFloor({0, -6, 0}, 10);
    AddFloor({20, 2, 0}, 10);
    // The tops lie at -6 and 2: a limit of -50 keeps both, -2 the upper one, and 99 neither, which
    // also shows that the earlier mesh is gone.
    for (const auto& [minAltitude, low, high] : {std::tuple(-50, true, true), {-2, false, true}, {99, false, false}}) {
        BuildMeshes(minAltitude);
        EXPECT_EQ(IsWalkable({0, -6, 0}), low) << minAltitude;
        EXPECT_EQ(IsWalkable({20, 2, 0}), high) << minAltitude;
    }
}

TEST_F(NavigationTest, FlightQueriesWorkHigherUpAndOnFlightAreasOnly) {
    AddFloor();
    const int flight = NavMeshSettings::Get().AreaIndex(NavigationAreas::Flight);
    const NavMeshSource sky[] = {NavMeshSource::Box(ComposeMatrix({0, 12, 0}, {}, Vectors::One), {10, 0, 10}, flight)};
    BuildMeshes(-50, sky);

    const Navigation& navigation = Navigation::Instance();
    // The sky is 12 units up and the reach is 5, so the search has to start higher than the point
    // given.
    EXPECT_NEAR(navigation.SamplePosition({1, 0, 1}, NavigatorSize::Small, true, 5).y, 12, 0.15f);
    // The sky ends at x = 5, too far to reach, and the ground mesh is no substitute. The point
    // comes back with its height raised from -15 to 0.
    EXPECT_EQ(navigation.SamplePosition({14, -15, 0}, NavigatorSize::Small, true, 5), Vector3(14, 0, 0));
}

TEST_F(NavigationTest, SlowGroundCostsAgentsMoreThanANavigatorsOwnQueries) {
    AddFloor();
    const int slow = NavMeshSettings::Get().AreaIndex(NavigationAreas::GroundSlow);
    const NavMeshSource mud[] = {NavMeshSource::Box({}, {5, 0, 5}, slow)};
    BuildMeshes(-50, mud);
    const Ref<AgentNavigator> navigator = AgentAt({0, 0, -6});

    navigator->MoveTo(Vector3(0, 0, 6), true);
    // Straight through the mud, which covers -2.5 to 2.5, is 12 units; round its corners is about
    // 4.3 + 5 + 4.3 = 13.6. The agent takes the detour, the service's own query the straight line.
    EXPECT_GT(navigator->PathLength(), 13.0f);
    EXPECT_NEAR(PolylineLength(Navigation::Instance().CalculatePath(*navigator, {0, 0, 6}).corners), 12.0f, 0.01f);
}

TEST_F(NavigationTest, AnAreaYieldsPointsAllOverItsBox) {
    const auto area = Build(R"({"position": [10, 0, 0], "NavigationArea": {"_boundsSize": [4, 0, 2]}})");
    // Starts as a point in the middle of the box and grows with each draw, so its corners show
    // that the draws reach the edges without going beyond.
    Bounds drawn{{10, 0, 0}, {}};
    for (int i = 0; i < 1000; ++i) {
        drawn.Encapsulate(area->Find<NavigationArea>()->GetRandomPositionInArea());
    }
    EXPECT_THAT(drawn.Min(), IsAt(Vector3(8, 0, -1)));
    EXPECT_THAT(drawn.Max(), IsAt(Vector3(12, 0, 1)));
}

}  // namespace
}  // namespace switchback
