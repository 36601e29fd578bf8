/*
 * Sends an agent over an off-mesh link between two separate floors, using a link whose crossing is
 * a plain straight move. `Board` brings the rider into the middle of a crossing; tests then let it
 * finish, cancel it, destroy the rider or disable the link, and check that each crossing reports
 * one exit. Others cover a rider that merely stands at an end or was switched off there, and a
 * link that lacks an end.
 */
#include "navigation/places/navigation_off_mesh_link.h"

#include "navigation/navigation_fixture.h"

namespace switchback {
namespace {

/// Lets its riders float straight across.
class Ferry : public NavigationOffMeshLink {
public:
    bool breaksDown = false;
    int exits = 0;

protected:
    // The references are taken by value because a coroutine keeps its own copies across waits;
    // parameters taken by reference could dangle once it is suspended.
    Routine OnLinkEnteredRoutine(Ref<Navigator> navigator, Ref<Transform> /*entry*/, Ref<Transform> exit) override {
        navigator->MoveTo(exit, false);
        while (navigator->IsMoving()) {
            co_await NextFrame();
            if (breaksDown) {
                throw Error("The rope tore.");
            }
        }
    }

    void OnLinkExited(const Ref<Navigator>& /*navigator*/, const Ref<Transform>& /*entry*/,
                      const Ref<Transform>& /*exit*/) override {
        ++exits;
    }
};

class NavigationOffMeshLinkTest : public NavigationFixture {
protected:
    static constexpr Vector3 FarEnd{0, 3, 17};

    NavigationOffMeshLinkTest()
        : NavigationFixture([](TypeRegistry& types) {
              RegisterTypes(types);
              // The name has to be known before the JSON below can use it.
              types.Add<Ferry>("Ferry");
          }) {
        // The floors cover z from -5 to 5 at height 0 and from 15 to 25 at height 3. The link from
        // z = 3 to z = 17 bridges the gap of 10 between them.
        AddFloor({}, 10);
        AddFloor({0, 3, 20}, 10);
        ferry = Build(R"({"layer": "CharacterTrigger", "Ferry": {},
            "OffMeshLink": {"_startTransform": "Near", "_endTransform": "Far"},
            "children": [{"name": "Near", "position": [0, 0, 3], "SphereCollider": {"isTrigger": true, "radius": 1}},
                         {"name": "Far", "position": [0, 3, 17], "SphereCollider": {"isTrigger": true, "radius": 1}}]})")
                    ->Find<Ferry>();
        BuildMeshes();
        rider = AgentAt({-2, 0, -2});
    }

    // Goes one second into a crossing of about 14.3 units, so the rider is still under way. A
    // failed assertion leaves this method but not the calling test.
    void Board() {
        rider->MoveTo(Vector3(2, 3, 22), true);
        ASSERT_TRUE(RunUntil([&] { return rider->IsOnOffMeshLink(); }));
        RunFor(1);
    }

    Ref<Ferry> ferry;
    Ref<Navigator> rider;
};

TEST_F(NavigationOffMeshLinkTest, CarriesARiderEitherWayAndHandsItsTargetBack) {
    Board();
    RunFor(6);
    EXPECT_THAT(rider->Position(), IsAt(Vector3(2, 3, 22)));

    const Ref<Transform> home = Marker({3, 0, -3});
    rider->MoveTo(home, true);
    RunFor(10);
    EXPECT_THAT(rider->Position(), IsAt(home->Position()));
    // The crossing itself steers to the exit, so the original target has to be restored
    // afterwards.
    EXPECT_EQ(rider->Target(), home);
    EXPECT_EQ(ferry->exits, 2);
}

TEST_F(NavigationOffMeshLinkTest, LeavesAloneWhoeverOnlyStandsAtAnEnd) {
    rider->MoveTo(Vector3(0, 0, 3), true);
    RunFor(5);
    EXPECT_THAT(rider->Position(), IsAt(Vector3(0, 0, 3)));
    EXPECT_FALSE(rider->IsOnOffMeshLink());
}

TEST_F(NavigationOffMeshLinkTest, ForgetsWhoeverIsSwitchedOffAtAnEnd) {
    rider->WarpTo({0, 0, 3}, IdentityRotation, true);
    Step(3);
    rider->Owner().SetActive(false);
    RunFor(1);
    // The near trigger begins at z = 3 - 1 = 2. A link that still remembered the rider would take
    // it from here, at z = -4.
    rider->SetPosition({-4, 0, -4});
    rider->Owner().SetActive(true);
    rider->MoveTo(Vector3(2, 3, 22), true);
    ASSERT_TRUE(RunUntil([&] { return rider->IsOnOffMeshLink(); }));
    EXPECT_GT(rider->Position().z, 2) << "it is not fetched from afar";
}

TEST_F(NavigationOffMeshLinkTest, CancelledCrossingPutsTheRiderDownAtTheExit) {
    // The breakdown comes last because its flag stays set and would end later crossings as well.
    const std::function<void()> cancellations[] = {[&] { rider->SetCancelCurrentOffMeshLink(true); },
                                                   [&] { rider->SetUsesPathfinding(true); },
                                                   [&] { ferry->breaksDown = true; }};
    for (const auto& cancel : cancellations) {
        rider->WarpTo({-2, 0, -2}, IdentityRotation, true);
        ferry->exits = 0;
        Board();
        cancel();
        Step(2);
        EXPECT_THAT(rider->Position(), IsAt(FarEnd));
        EXPECT_EQ(ferry->exits, 1);
    }
    EXPECT_THAT(LogLines(), testing::Contains(testing::StartsWith("cancelled: The rope tore.\n")));
}

TEST_F(NavigationOffMeshLinkTest, RiderThatIsDestroyedEndsTheCrossingQuietly) {
    Board();
    Destroy(rider->Owner());
    Step(2);
    EXPECT_EQ(ferry->exits, 1);
    EXPECT_THAT(LogLines(), testing::IsEmpty());
}

TEST_F(NavigationOffMeshLinkTest, DisablingTheLinkLetsItsRidersGo) {
    Board();
    ferry->SetEnabled(false);
    // No step comes between: disabling ends the crossing within the call.
    EXPECT_EQ(ferry->exits, 1);
    EXPECT_FALSE(rider->IsOnOffMeshLink());
}

TEST_F(NavigationOffMeshLinkTest, LinkWithoutBothEndsRemovesItself) {
    const Ref<SceneObject> broken = Build(R"({"Ferry": {}, "OffMeshLink": {"_startTransform": "."}})");
    Step();
    EXPECT_FALSE(broken);
    EXPECT_THAT(LogLines(), testing::ElementsAre("OffMeshLink not connected. Destroying it..."));
}

}  // namespace
}  // namespace switchback
