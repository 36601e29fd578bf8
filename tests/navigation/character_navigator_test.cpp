/*
 * Puts a character navigator through walking, turning, falling, warping, impulses and carving on a
 * flat floor. Each test spawns one from a piece of JSON naming its components, gives it orders and
 * advances frames until its position, facing or state can be checked. Tests that need paths round
 * walls bake the meshes after placing their blocks; several others move in straight lines without
 * any mesh. Movement, warps and the loss of a target take effect in a later step, not in the call.
 */
#include "engine/navmesh/nav_mesh_obstacle.h"
#include "navigation/navigators/capsule_controller_navigator.h"
#include "navigation/navigators/character_movement_navigator.h"
#include "navigation_fixture.h"

namespace switchback {
namespace {

class CharacterNavigatorTest : public NavigationFixture {
protected:
    CharacterNavigatorTest() { AddFloor(); }

    Ref<CharacterNavigator> Spawn(std::string_view components, Vector3 position = {}) {
        // Doubled braces come out as single ones and the lone pair takes `components`, which must
        // therefore be JSON members without enclosing braces. The lookup by base type finds either
        // back end.
        return Build(fmt::format(R"({{"layer": "CharacterPhysic.Default", {}}})", components), {.position = position})
            ->Find<CharacterNavigator>();
    }

    static constexpr std::string_view WithMover = R"("CharacterMovementNavigator": {}, "CharacterMover": {})";
    static constexpr std::string_view WithController = R"("CapsuleControllerNavigator": {}, "CapsuleController": {})";
};

TEST_F(CharacterNavigatorTest, BothBackEndsWalkRoundAWallAndArrive) {
    // The wall covers x from -4 to 4 and z from 4.5 to 5.5. Straight on is 10 units; round an end
    // it is about 6 + 1 + 6 = 13, with the first corner beyond 4 in x.
    AddBlock({0, 1.5f, 5}, {8, 3, 1});
    BuildMeshes();
    for (const std::string_view backEnd : {WithMover, WithController}) {
        SCOPED_TRACE(backEnd);
        const Ref<CharacterNavigator> navigator = Spawn(backEnd);
        EXPECT_FLOAT_EQ(navigator->ColliderRadius(), navigator->Radius());

        navigator->MoveTo(Vector3(0, 0, 10), true);
        Step(3);
        EXPECT_GT(navigator->PathLength(), 12);
        EXPECT_GT(std::abs(navigator->NextMoveCorner().x), 4);
        EXPECT_EQ(navigator->GetCornerAtIndex(navigator->PathCornerCount()), Vector3(0, 0, 10));
        EXPECT_THAT(navigator->GetPredictedPosition(100), IsAt(Vector3(0, 0, 10)));

        EXPECT_TRUE(RunUntil([&] { return !navigator->IsMoving(); }, 4));
        EXPECT_THAT(navigator->Position(), IsAt(Vector3(0, 0, 10)));
        EXPECT_TRUE(navigator->IsGrounded());
        // Frees the destination at once, since the second back end has to reach the same spot.
        DestroyNow(navigator->Owner());
    }
}

TEST_F(CharacterNavigatorTest, StopsAtTheEndOfAPartialPath) {
    // At 40 units the wall is wider than the 30-unit floor, so z = 10 is out of reach. Its near
    // face is at z = 4.5, and the walker halts about half a unit before it.
    AddBlock({0, 1.5f, 5}, {40, 3, 1});
    BuildMeshes();
    const Ref<CharacterNavigator> navigator = Spawn(WithMover);
    navigator->MoveTo(Vector3(0, 0, 10), true);
    ASSERT_TRUE(ComesToRest(navigator));
    EXPECT_NEAR(navigator->Position().z, 4, 0.3f);
    EXPECT_FALSE(navigator->UsesPathfinding());
}

TEST_F(CharacterNavigatorTest, TurnsAtItsTurnSpeedAndBarelyMovesWhileFacingAway) {
    const Ref<CharacterNavigator> navigator = Spawn(WithMover);
    navigator->SetTurnSpeed(180);
    navigator->LookAt(Vector3(-5, 0, 0), true);
    // A quarter of a second at 180 degrees a second turns it 45 degrees to the left: 360 - 45 =
    // 315.
    Step(15);
    EXPECT_TRUE(navigator->IsTurning());
    EXPECT_FALSE(navigator->IsMoving());
    EXPECT_NEAR(navigator->GetTransform().EulerAngles().y, 315, 0.1f);
    ASSERT_TRUE(ComesToRest(navigator));
    EXPECT_THAT(navigator->Forward(), IsAt(Vectors::Left));

    navigator->MoveTo(Vector3(9, 0, 0), false);
    Step(6);
    EXPECT_LT(navigator->Position().x, 0.05f);

    const Vector3 held = navigator->Position();
    // While held it still turns towards the target but does not walk. Once it faces the target the
    // order is over, so letting go does not set it off.
    navigator->SetForceHoldPosition(true);
    ASSERT_TRUE(ComesToRest(navigator));
    navigator->SetForceHoldPosition(false);
    EXPECT_FALSE(navigator->IsMoving()) << "facing the way ended the order";
    EXPECT_THAT(navigator->Forward(), IsAt(Vectors::Right));
    EXPECT_EQ(navigator->Position(), held);
}

TEST_F(CharacterNavigatorTest, TargetsThatAreTooNearOrGoneLeaveNoOrder) {
    const Ref<CharacterNavigator> navigator = Spawn(WithMover);
    // Five units up but 0.01 away on the ground: height does not count, so there is nowhere to go.
    navigator->MoveTo(Marker({0.01f, 5, 0}), false);
    EXPECT_FALSE(navigator->IsMoving());

    const Ref<Transform> target = Marker({0, 0, 9});
    navigator->MoveTo(target, false);
    Step(5);
    DestroyNow(target->Owner());
    Step();
    EXPECT_FALSE(navigator->IsMoving());
    navigator->MoveTo(Vector3(0, 0, 9), true);
    navigator->MoveTo(target, true);
    EXPECT_FALSE(navigator->IsMoving()) << "the earlier order does not go on without a target";
    navigator->LookAt(target, false);
    navigator->WarpTo(target, false);
    Step();
    EXPECT_FALSE(navigator->IsMoving() || navigator->IsTurning() || navigator->IsWarping());
    EXPECT_TRUE(navigator->Target().IsEmpty());
}

TEST_F(CharacterNavigatorTest, FallsNoFasterThanItsLimitAndNotWhileTimeStands) {
    const Ref<CharacterNavigator> navigator = Spawn(WithMover);
    navigator->WarpTo({0, 40, 0}, FromEuler(30, 90, 0), false);
    EXPECT_EQ(navigator->Position(), Vectors::Zero) << "a warp waits for the physics step";
    // At 20 units a second it falls at most 30 of the 40 units in this time, so it is still in the
    // air. The warp keeps the yaw of 90 degrees and drops the pitch of 30.
    RunFor(1.5f);
    EXPECT_NEAR(navigator->ActualVelocity().y, -20, 0.01f);
    EXPECT_THAT(navigator->GetTransform().Forward(), IsAt(Vectors::Right));

    Time::SetScale(0);
    const Vector3 frozen = navigator->Position();
    RunFor(1);
    EXPECT_EQ(navigator->Position(), frozen);
    // Time has to run again before the wait below, or the fall would not go on and the floor would
    // not be reached.
    Time::SetScale(1);
    ASSERT_TRUE(RunUntil([&] { return navigator->IsGrounded(); }));
    EXPECT_THAT(navigator->Position(), IsAt(Vectors::Zero));
}

TEST_F(CharacterNavigatorTest, AnImpulseLiftsItOffAndFades) {
    const Ref<CharacterNavigator> navigator = Spawn(WithMover);
    navigator->AddImpulse({4, 6, 0});
    RunFor(0.2f);
    EXPECT_GT(navigator->Position().y, 0.4f);
    RunFor(0.8f);
    EXPECT_TRUE(navigator->IsGrounded());
    // A tenth of the sideways 4 is left after one second; another second later the motion is
    // exactly zero, not just small.
    EXPECT_NEAR(navigator->ActualVelocity().x, 0.4f, 0.03f);
    RunFor(1);
    EXPECT_EQ(navigator->ActualMotion(), Vectors::Zero);
}

TEST_F(CharacterNavigatorTest, TakesAWholeFurtherStepInTheFrameThatReachesACorner) {
    const Ref<CharacterNavigator> navigator = Spawn(WithMover);
    // This covers 0.5 units a frame. The target is 0.3 away, and the frame that reaches it adds a
    // full 0.5 on top: 0.3 + 0.5 = 0.8.
    navigator->SetMoveSpeed(0.5f / FrameSeconds);
    navigator->MoveTo(Vector3(0, 0, 0.3f), false);
    Step();
    EXPECT_NEAR(navigator->Position().z, 0.8f, 1e-3f);
    EXPECT_TRUE(navigator->IsMoving());
}

TEST_F(CharacterNavigatorTest, IgnoringMotionLeavesOutSteeringButNotVelocityAndTheHandlerHasTheLastWord) {
    struct Doubler : Component, CharacterNavigator::ICustomHandler {
        Vector3 OnMove(Vector3 actualMotion) override { return actualMotion * 2.0f; }
    };
    const Ref<CharacterNavigator> navigator = Spawn(WithMover);
    navigator->SetCustomHandler(Make<Doubler>());
    navigator->SetIgnoreMotion(true);
    navigator->MoveTo(Vector3(0, 0, 9), false);
    navigator->SetMotion({0, 0, 3});
    // One unit per frame along x; the order and the motion, both along z, are left out.
    // `ActualMotion` reports 1, the value before the handler, while the position moves by the
    // doubled 2. Five more frames add nothing, so the velocity lasts for one.
    navigator->SetVelocity({1 / FrameSeconds, 0, 0});
    Step();
    EXPECT_THAT(navigator->ActualMotion(), IsAt(Vector3(1, 0, 0)));
    Step(5);
    EXPECT_THAT(navigator->Position(), IsAt(Vector3(2, 0, 0)));
}

TEST_F(CharacterNavigatorTest, WarpsAndDepenetratesOntoTheMesh) {
    BuildMeshes();
    const Ref<CharacterNavigator> navigator = Spawn(WithMover);
    navigator->WarpTo({3, 6, 3}, IdentityRotation, true);
    Step(4);
    EXPECT_THAT(navigator->Position(), IsAt(Vector3(3, 0, 3)));

    // The obstacle covers x from 1.5 to 5.5. From x = 3 the nearer way out is towards smaller x,
    // and 1.1 is 0.4 clear of the edge.
    Build(R"({"position": [3.5, 0, 3], "NavMeshObstacle": {"_size": [4, 2, 8]}})");
    navigator->DepenetrateCharacter();
    RunFor(1);
    EXPECT_NEAR(navigator->Position().x, 1.1f, 0.2f);
}

TEST_F(CharacterNavigatorTest, CarvesOnlyWhileItStands) {
    const Ref<CharacterNavigator> navigator = Spawn(WithMover);
    // The spawned JSON names no obstacle: this one comes with the navigator and disappears with it
    // at the end.
    const Ref<NavMeshObstacle> obstacle = Scene::Find<NavMeshObstacle>();
    navigator->SetCarve(true);
    EXPECT_TRUE(obstacle->Enabled());
    navigator->MoveTo(Vector3(0, 0, 3), false);
    Step(2);
    EXPECT_FALSE(obstacle->Enabled());
    RunFor(1.5f);
    EXPECT_TRUE(obstacle->Enabled());
    EXPECT_THAT(obstacle->GetTransform().Position(), IsAt(Vector3(0, 0, 3)));

    Destroy(navigator->Owner());
    Step(2);
    EXPECT_FALSE(obstacle);
}

TEST_F(CharacterNavigatorTest, IsInertWithoutItsCharacterComponent) {
    const Ref<CharacterNavigator> navigator = Spawn(R"("CharacterMovementNavigator": {})", {0, 5, 0});
    // Enabling does not take without a mover, and the orders below are dropped. It counts as
    // grounded and stays at y = 5 instead of falling.
    navigator->SetEnabled(true);
    navigator->MoveTo(Marker({0, 0, 9}), false);
    navigator->MoveTo(Vector3(0, 0, 9), false);
    navigator->WarpTo({}, IdentityRotation, false);
    Step(5);
    EXPECT_FALSE(navigator->Enabled() || navigator->IsMoving());
    EXPECT_TRUE(navigator->IsGrounded());
    EXPECT_EQ(navigator->Position().y, 5);
}

}  // namespace
}  // namespace switchback
