/*
 * Builds meshes from simple floors and blocks and checks the queries on them: paths, nearest
 * points, cutouts and crossings. Each test owns its NavMeshSet, so no engine has to run and
 * nothing carries over between tests. Build replaces the mesh, while cutouts are kept apart from
 * it and may be added before. Most numbers come from the radius of the agent type, by which the
 * walkable ground shrinks back from walls, edges and cutouts.
 */
#include "engine/navmesh/nav_mesh_set.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/nav_mesh_shapes.h"

namespace switchback {
namespace {

// Thin and Wide are indices into the array of agent types in Build, so its order must match.
constexpr int Thin = 0;
constexpr int Wide = 1;
constexpr int SlowArea = 1;

float LengthOf(const NavMeshPath& path) {
    return PolylineLength(path.corners);
}

class NavMeshSetTest : public testing::Test {
protected:
    void Build(const std::vector<NavMeshSource>& sources, const Bounds& bounds = {{}, Vector3(400.0f)}) {
        const NavAgentType types[] = {{"Thin", 0.4f, 2.0f, 45.0f, 0.5f, 0.2f}, {"Wide", 1.0f, 2.0f, 45.0f, 0.8f, 0.5f}};
        meshes.Build(types, sources, bounds);
    }

    // Also checks at each use that the returned flag agrees with the status: a partial path counts
    // as found, an invalid one doesn't.
    NavMeshPath Path(Vector3 start, Vector3 goal, const NavMeshFilter& filter = {}) {
        NavMeshPath path;
        const bool found = meshes.CalculatePath(start, goal, filter, path);
        EXPECT_EQ(found, path.status != NavMeshPathStatus::Invalid);
        return path;
    }

    bool IsWalkable(Vector3 point) {
        NavMeshHit hit;
        // The short reach makes this a test of the point itself and not of some ground nearby.
        return meshes.SamplePosition(point, hit, 0.05f, {});
    }

    NavMeshSet meshes;
};

TEST_F(NavMeshSetTest, PathOverOpenGroundIsStraight) {
    Build({Floor({}, 50, 50)});
    for (const Vector3& goal : {Vector3(20, 0, 3), Vector3(-3, 0, 22), Vector3(17, 0, 21), Vector3(-19.5f, 0, -19)}) {
        const NavMeshPath path = Path({-20, 0, -20}, goal);
        EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
        EXPECT_NEAR(LengthOf(path), Distance(Vector3(-20, 0, -20), goal), 0.01f);
        EXPECT_EQ(path.corners.back(), goal);
    }
}

TEST_F(NavMeshSetTest, GapLetsOnlyThoseThroughWhoFit) {
    // The blocks leave a gap from x = -0.8 to 0.8. That is 1.6 wide, enough for a radius of 0.4
    // but not for one of 1.
    Build({Floor({}, 20, 20), Block({-5.4f, 1.5f, 0}, {9.2f, 3, 1}), Block({5.4f, 1.5f, 0}, {9.2f, 3, 1})});

    EXPECT_EQ(Path({6, 0, -6}, {6, 0, 6}, {Thin, NavMeshFilter::AllAreas}).status, NavMeshPathStatus::Complete);

    const NavMeshPath partial = Path({-6, 0, -6}, {6, 0, 6}, {Wide, NavMeshFilter::AllAreas});
    EXPECT_EQ(partial.status, NavMeshPathStatus::Partial);
    // The partial path ends at the reachable point closest to the goal: level with it in x, on the
    // near side of the wall.
    EXPECT_LT(Distance(partial.corners.back(), Vector3(6, 0, -1.75f)), 1.0f);
}

TEST_F(NavMeshSetTest, QueriesFailCleanlyWhereThereIsNoMesh) {
    const auto expectNothingAt = [&](Vector3 point) {
        // Starts with a plausible hit, so that a failed query which leaves it untouched is
        // noticed.
        NavMeshHit hit{Vectors::One, 1.0f};
        EXPECT_FALSE(meshes.SamplePosition(point, hit, 20.0f, {}));
        EXPECT_FALSE(IsFinite(hit.position));
        EXPECT_TRUE(Path(point, {}).corners.empty());
        EXPECT_TRUE(Path({}, point).corners.empty());
    };
    // The cases in turn are a set that was never built, one built from nothing, and one whose
    // bounds begin at height 5, above the floor.
    expectNothingAt({});
    Build({});
    expectNothingAt({});
    Build({Floor({}, 10, 10)}, Bounds::FromMinMax({-9, 5, -9}, {9, 15, 9}));
    expectNothingAt({});

    Build({Floor({}, 10, 10)});
    // The corner of the floor is 15 away in both x and z, about 21.2, which is just beyond the
    // reach of 20.
    expectNothingAt({20, 0, 20});
    expectNothingAt(Vector3(1e30f));
    expectNothingAt(Vector3(std::numeric_limits<float>::quiet_NaN()));
    meshes.Clear();
    expectNothingAt({});
}

TEST_F(NavMeshSetTest, SamplesLieOnTheRealGroundOfTheNearestStorey) {
    const Quaternion tilt = FromEuler(-20, 0, 0);
    // The odd heights, held to a thousandth below, show up any answer that is rounded to a coarser
    // grid.
    Build({Floor({0, 0.03f, 0}, 30, 30), Block({8, 2, 0}, {6, 0.2f, 12}, tilt), Floor({-8, 4.27f, 0}, 6, 6)});
    // The block is 0.2 thick, so 0.1 along its own up axis is a point on its top face.
    const Vector3 onRamp = Vector3(8, 2, 0) + tilt * Vector3(0.5f, 0.1f, 3);

    // The second and third points lie above one another, 4.24 apart. Each sample starts 0.3 above
    // its ground and must find that storey.
    for (const Vector3& ground : {Vector3(0, 0.03f, 0), Vector3(-8, 0.03f, 0), Vector3(-8, 4.27f, 0), onRamp}) {
        NavMeshHit hit;
        ASSERT_TRUE(meshes.SamplePosition(ground + Vectors::Up * 0.3f, hit, 2.0f, {}));
        EXPECT_LT(Distance(hit.position, ground), 0.001f);
    }
}

TEST_F(NavMeshSetTest, NeitherTheInsideOfASolidNorGroundOutOfBoundsIsWalkable) {
    // The solid spans heights -0.5 to 4.5, so it buries the floor but offers its own top. The
    // bounds cut the floor off at x = 10, although it runs on to 15.
    Build({Floor({}, 30, 30), Block({0, 2, 0}, {6, 5, 6})}, Bounds::FromMinMax({-15, 0, -15}, {10, 15, 15}));
    EXPECT_FALSE(IsWalkable({0, 0, 0}));
    EXPECT_TRUE(IsWalkable({0, 4.5f, 0}));
    EXPECT_TRUE(IsWalkable({9, 0, 0}));
    EXPECT_FALSE(IsWalkable({11, 0, 0}));
}

TEST_F(NavMeshSetTest, FlatBoxPricesTheGroundItLiesOn) {
    for (const float height : {0.0f, 0.2f, -0.2f}) {
        // The box has no thickness; it marks the floor even when it lies 0.2 above or below it.
        Build({Floor({}, 30, 30), Block({0, height, 0}, {5, 0, 5}, IdentityRotation, SlowArea)});
        NavMeshFilter filter;
        EXPECT_NEAR(LengthOf(Path({0, 0, -6}, {0, 0, 6}, filter)), 12.0f, 0.01f);
        EXPECT_TRUE(IsWalkable({0, 0, 0}));

        filter.SetAreaCost(SlowArea, 5.0f);
        // At cost 5 the straight way is priced at 7 + 5 * 5 = 32, so the path goes round the
        // corners, about 13.6 long. Shutting the area out by its bit forces the same detour.
        EXPECT_GT(LengthOf(Path({0, 0, -6}, {0, 0, 6}, filter)), 13.0f);
        EXPECT_GT(LengthOf(Path({0, 0, -6}, {0, 0, 6}, {Thin, NavMeshFilter::AreaBit(0)})), 13.0f);
    }
}

TEST_F(NavMeshSetTest, CutoutKeepsAnAgentsRadiusClearUntilItIsRemoved) {
    const int before = meshes.AddCutout({.center = {0, 1, 0}, .radius = 2.0f, .halfHeight = 1.0f});
    Build({Floor({}, 20, 20)});
    // The cutout's edge at 2 moves out by the radius of 0.4, so the ground begins again at about
    // 2.4.
    EXPECT_FALSE(IsWalkable({2.1f, 0, 0}));
    EXPECT_TRUE(IsWalkable({2.9f, 0, 0}));
    EXPECT_GT(LengthOf(Path({0, 0, -6}, {0, 0, 6})), 12.7f);

    meshes.RemoveCutout(before);
    // This one spans heights 5 to 7, over the heads of agents on the floor, so the path is
    // straight again.
    meshes.AddCutout({.center = {0, 6, 0}, .radius = 2.0f, .halfHeight = 1.0f});
    EXPECT_NEAR(LengthOf(Path({0, 0, -6}, {0, 0, 6})), 12.0f, 0.01f);

    // With its right axis along z, the half size of 11 lies along x and bars the whole floor,
    // which is 20 wide.
    meshes.AddCutout({.center = {0, 1, 0}, .right = {0, 1}, .halfSize = {0.5f, 11}, .halfHeight = 1.0f});
    EXPECT_EQ(Path({0, 0, -6}, {0, 0, 6}).status, NavMeshPathStatus::Partial);
}

TEST_F(NavMeshSetTest, PathCrossesLinksOfAnyLengthInTheirDirection) {
    Build({Floor({}, 10, 10), Floor({0, 6, 40}, 10, 10), Floor({40, 6, 40}, 10, 10)});
    const Crossing links[] = {{{0, 0, 3}, {0, 6, 37}}, {{3, 6, 40}, {37, 6, 40}}};
    meshes.SetCrossings(links);

    const NavMeshPath there = Path({2, 0, -2}, {42, 6, 42});
    EXPECT_EQ(there.status, NavMeshPathStatus::Complete);
    const std::vector<Vector3> corners = {{2, 0, -2},     links[0].entry, links[0].exit,
                                          links[1].entry, links[1].exit,  {42, 6, 42}};
    EXPECT_TRUE(std::ranges::equal(there.corners, corners, [](Vector3 a, Vector3 b) { return Approximately(a, b); }));
    // Crossings lead from entry to exit and not back.
    EXPECT_EQ(Path({42, 6, 42}, {2, 0, -2}).status, NavMeshPathStatus::Partial);
}

TEST_F(NavMeshSetTest, LinkIsOnlyTakenWhenItIsShorter) {
    // The wall runs from x = -15 to 11 and leaves an opening of 4 at the far end of the floor.
    Build({Floor({}, 30, 30), Block({-2, 1.5f, 0}, {26, 3, 1})});
    const Crossing overTheWall[] = {{{-10, 0, -2}, {-10, 0, 2}}};
    meshes.SetCrossings(overTheWall);

    EXPECT_NEAR(LengthOf(Path({-10, 0, -5}, {-10, 0, 5})), 10.0f, 0.01f);
    // The opening is straight ahead here, while the link is 23 to the side, so it must be left
    // alone.
    EXPECT_NEAR(LengthOf(Path({13, 0, -5}, {13, 0, 5})), 10.0f, 0.01f);
}

}  // namespace
}  // namespace switchback
