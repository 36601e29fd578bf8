/*
 * Tests queues and groups of standing spots with navigators on a built navigation mesh. The
 * fixture lays two floors, builds the meshes and then sets out five people in a row. Objects come
 * from JSON, with children A, B and C that waypoints or spots refer to by name. Tests hand people
 * to a queue or group, let time run, and check places and facings, also after people leave or
 * their objects are destroyed.
 */
#include <fmt/format.h>

#include "navigation/navigation_fixture.h"
#include "navigation/places/navigation_position_group.h"
#include "navigation/places/navigation_queue.h"

namespace switchback {
namespace {

class PlacesTest : public NavigationFixture {
protected:
    PlacesTest() {
        AddFloor();
        AddFloor({30, 0, 0}, 10);
        BuildMeshes();
        for (int i = 0; i < 5; ++i) {
            people.push_back(AgentAt({i * 2, 0, -8}));
        }
    }

    /// An object with the components given, and with the children A, B and C.
    Ref<SceneObject> WithPoints(std::string_view components, Vector3 a, Vector3 b, Vector3 c) {
        const auto child = [](char name, Vector3 at) {
            return fmt::format(R"({{"name": "{}", "position": [{}, {}, {}]}})", name, at.x, at.y, at.z);
        };
        return Build(fmt::format(R"({{{}, "children": [{}, {}, {}]}})", components, child('A', a), child('B', b),
                                 child('C', c)));
    }

    // The waypoints are a JSON list without its brackets. Children not named in it are still made,
    // at the origin by default, but are not part of the line.
    Ref<NavigationQueue> Line(std::string_view waypoints, Vector3 a = {}, Vector3 b = {}, Vector3 c = {}) {
        return WithPoints(fmt::format(R"("NavigationQueue": {{"_waypoints": [{}]}})", waypoints), a, b, c)
            ->Find<NavigationQueue>();
    }

    Ref<NavigationPositionGroup> Spots(std::string_view fields, Vector3 a, Vector3 b, Vector3 c) {
        // Passed to fmt as an argument and not as part of the format, so its braces stay single.
        // The fields before it need at least one entry and no comma at the end, since the format
        // adds one.
        constexpr auto AllThree = R"([{"_transform": "A"}, {"_transform": "B"}, {"_transform": "C"}])";
        return WithPoints(fmt::format(R"("NavigationPositionGroup": {{{}, "_navPositions": {}}})", fields, AllThree), a,
                          b, c)
            ->Find<NavigationPositionGroup>();
    }

    /// The position of the spot that the navigator gets, if it gets one.
    static std::optional<Vector3> Claim(const Ref<NavigationPositionGroup>& group, const Ref<Navigator>& navigator) {
        // Filled in by Add when it accepts, so it is read only then. It ends with this call, yet
        // the group goes on holding the spot for the navigator.
        std::shared_ptr<NavigationPositionGroup::INavigatorInfo> claim;
        return group->Add(navigator, claim) ? std::optional(claim->Waypoint()->Pos()) : std::nullopt;
    }

    std::vector<Ref<Navigator>> people;
};

TEST_F(PlacesTest, LineFillsToItsTailAndClosesUpWhenMembersLeaveOrAreDestroyed) {
    // The line is 2 + 1 = 3 long, with a bend at B. Places one apart, from 0 to 3, make room for
    // four people.
    const Ref<NavigationQueue> line = Line(R"("A", "B", "C")", {0, 0, 0}, {2, 0, 0}, {2, 0, 1});
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(line->AddNavigator(people[i]));
        EXPECT_FALSE(line->AddNavigator(people[i]));
    }
    EXPECT_FALSE(line->AddNavigator(people[4]));
    EXPECT_FALSE(line->RemoveNavigator(people[4]));
    RunFor(5);
    EXPECT_THAT(people[2]->Position(), IsAt(Vector3(2, 0, 0)));
    EXPECT_THAT(people[2]->Forward(), IsAt(Vectors::Left));
    EXPECT_THAT(people[3]->Position(), IsAt(Vector3(2, 0, 1)));
    EXPECT_THAT(people[3]->Forward(), IsAt(Vectors::Back));

    EXPECT_TRUE(line->RemoveNavigator(people[0]));
    people[0]->MoveTo(Vector3(-5, 0, 0), true);
    // Destroyed without RemoveNavigator: the line must drop it by itself. With 0 and 2 gone, 3
    // moves up from the tail to the second place, 1 along the line.
    Destroy(people[2]->Owner());
    RunFor(3);
    EXPECT_EQ(line->Navigators().size(), 2u);
    EXPECT_THAT(people[1]->Position(), IsAt(Vector3(0, 0, 0)));
    EXPECT_THAT(people[3]->Position(), IsAt(Vector3(1, 0, 0)));
}

TEST_F(PlacesTest, DegenerateLinesStayUsable) {
    EXPECT_FALSE(Line("")->AddNavigator(people[0]));

    const Ref<NavigationQueue> single = Line(R"("A")", {3, 0, 3});
    EXPECT_TRUE(single->AddNavigator(people[0]));
    EXPECT_TRUE(single->IsFull());

    // A and B coincide, so the first leg has no length and gives no direction. The whole line is 3
    // long, and a progress of 9 stops at its end.
    const Ref<NavigationQueue> doubled = Line(R"("A", "B", "C")", {2, 0, -3}, {2, 0, -3}, {5, 0, -3});
    EXPECT_EQ(doubled->GetPositionFromProgress(0), Vector3(2, 0, -3));
    EXPECT_EQ(doubled->GetPositionFromProgress(9), Vector3(5, 0, -3));

    people[1]->WarpTo({8, 0, -3}, IdentityRotation, false);
    doubled->AddNavigator(people[1]);
    RunFor(5);
    EXPECT_THAT(people[0]->Position(), IsAt(Vector3(3, 0, 3)));
    EXPECT_THAT(people[0]->Forward(), IsAt(Vectors::Forward));
    EXPECT_THAT(people[1]->Forward(), IsAt(Vectors::Left));
}

TEST_F(PlacesTest, SpotsAreHeldByOneNavigatorEachUntilRemovedOrDestroyed) {
    const Vector3 far(9, 0, 0), left(-1, 0, 0), right(1, 0, 0);
    const auto spots = Spots(R"("_checkPositionsAccessibility": false, "_maxNavigator": 2)", far, left, right);
    EXPECT_EQ(Claim(spots, people[0]), left);
    EXPECT_EQ(Claim(spots, people[1]), right);
    // One spot is still free; it is the limit of two navigators that refuses the third.
    EXPECT_EQ(Claim(spots, people[2]), std::nullopt);
    EXPECT_EQ(Claim(spots, people[0]), left);

    people[0]->MoveTo(left, true);
    Step();
    EXPECT_TRUE(spots->Remove(people[0]));
    EXPECT_FALSE(spots->Remove(people[0]));
    EXPECT_FALSE(people[0]->IsMoving());

    // Its share of the limit must come free without a Remove: otherwise people[1], people[2] and
    // people[3] would make three, and the last would be refused below.
    DestroyNow(people[1]->Owner());
    spots->SetDistribution(NavigationPositionGroup::DistributionType::Ordered);
    EXPECT_EQ(Claim(spots, people[2]), far);
    spots->SetDistribution(NavigationPositionGroup::DistributionType::Random);
    EXPECT_THAT(Claim(spots, people[3]), testing::AnyOf(left, right));

    spots->RemoveAll();
    EXPECT_TRUE(std::ranges::all_of(spots->NavPositions(), &NavigationPositionGroup::AccessibleTransform::IsAvailable));
}

TEST_F(PlacesTest, CheckedGroupHandsOutOnlySpotsFoundReachable) {
    const Vector3 onAnIsland(30, 0, 0), inTheAir(0, 1, 0), reachable(9, 0, 9);
    const auto spots = Spots(R"("_distribution": "Ordered")", onAnIsland, inTheAir, reachable);
    EXPECT_TRUE(spots->IsFull());
    EXPECT_FALSE(spots->IsAccessible());

    NavMeshPath path;
    // The second call returns 0 though the spot stays usable, so the result counts what is newly
    // found, not the total.
    EXPECT_EQ(spots->RefreshAccessiblePositions({}, path), 1);
    EXPECT_EQ(spots->RefreshAccessiblePositions({}, path), 0);
    EXPECT_EQ(Claim(spots, people[0]), reachable);
    EXPECT_TRUE(spots->IsFull());
}

}  // namespace
}  // namespace switchback
