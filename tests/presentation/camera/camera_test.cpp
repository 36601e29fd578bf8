/*
 * Runs the game and checks how the camera pivot follows, shakes, turns, pans and keeps within
 * bounds, and how triggers and the view ray answer to where things stand. A test typically moves
 * the pivot, the player or a finger, lets frames pass and reads the rig or the director back. What
 * a test needs in the scene is mostly built from JSON on the spot. Many effects take time to
 * arrive, so the waits between the checks are part of what is tested.
 */
#include "engine/render/camera.h"
#include "engine/render/world_bend.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/pointer/event_trigger.h"
#include "presentation/camera/camera_bounds.h"
#include "presentation/camera/camera_raycaster.h"
#include "presentation/camera/camera_trigger.h"
#include "presentation/camera/game_camera.h"
#include "presentation/camera/observation_mode.h"
#include "presentation/camera/target_camera.h"
#include "support/game_test.h"
#include "ui/hud/ui_hud.h"
#include "ui/input/ui_player_input.h"
#include "ui/root/game_ui.h"

namespace switchback {
namespace {

class CameraTest : public GameTest {
protected:
    CameraTest() {
        StartGame();
        RunFor(0.5f);
    }

    static TargetCamera& Rig() { return TargetCamera::Instance(); }
    static GameCamera& Director() { return GameCamera::Instance(); }
    // Panning switches the joystick off, so the tests below read this as the sign that a pan holds
    // or has released control.
    static bool IsJoystickOn() { return GameUI::Instance().HUD()->PlayerInput()->Enabled(); }

    static Ref<Transform> PointAt(Vector3 position) {
        Transform& point = SceneObject::Create("Point")->GetTransform();
        point.SetPosition(position);
        return point;
    }

    // A warp alone is not enough: the extra frames let triggers and the blend catch up with the
    // new place.
    void MovePivotTo(Vector3 position) {
        Rig().WarpTo(position);
        Step(3);
    }

    // Both extremes start at 0, the height at rest, so the result is the full swing: a shake of
    // 0.05 to either side gives 0.1.
    float ShakeHeightOver(int frames) {
        float lowest = 0;
        float highest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            lowest = std::min(lowest, Rig().TargetHeight() - Rig().CurrentPosition().y);
            highest = std::max(highest, Rig().TargetHeight() - Rig().CurrentPosition().y);
        }
        return highest - lowest;
    }
};

Routine Linger(float seconds) {
    co_await Seconds(seconds);
}

// Throws only after a frame, so that the error comes out of a routine that is already under way.
Routine Fail() {
    co_await NextFrame();
    throw Error("broken");
}

TEST_F(CameraTest, FollowsAtALimitedSpeedAndStaysPutWhenItsTargetGoes) {
    EXPECT_LT(Length(Horizontal(Rig().CurrentPosition() - PlayerPosition())), 0.01f);
    const Ref<Transform> far = PointAt({100, 0, 0});
    Rig().SetTrackedTargetTransform(far);
    RunFor(1);
    const Vector3 reached = Rig().CurrentPosition();
    // One second is too short to get to x = 100, so this distance shows the speed limit and not
    // the target.
    EXPECT_NEAR(reached.x, 13.5f, 1.5f);
    DestroyNow(far->Owner());
    RunFor(1);
    EXPECT_NEAR(Rig().CurrentPosition().x, reached.x, 0.01f);

    Rig().SetScrollBounds(Bounds{Vectors::Zero, Vector3(4)});
    Rig().WarpTo({9, 0, 1});
    // A box of size 4 about the origin reaches 2 to each side, so x is cut from 9 to 2 while z = 1
    // lies inside and stays.
    EXPECT_EQ(Rig().TargetTransform()->Position(), Vector3(2, 0, 1));
}

TEST_F(CameraTest, ATallScreenWidensBothCameras) {
    const float authored = Rig().FOV();
    Restart([](Device& device, EngineOptions&) {
        device.screen.width = 1080;
        device.screen.height = 2400;
    });
    StartGame();
    EXPECT_NEAR(Rig().FOV(), authored, 1e-3f);
    // 2400 / 1080 is 1.25 times 16 / 9, and both cameras widen by that factor while the rig's own
    // FOV keeps the authored number.
    EXPECT_NEAR(Rig().MainCamera()->FieldOfView(), authored * 1.25f, 1e-3f);
    EXPECT_EQ(Rig().UICamera()->FieldOfView(), Rig().MainCamera()->FieldOfView());
}

TEST_F(CameraTest, AShakeCannotBeLengthenedAndDiesAway) {
    Rig().Shake(1, 0.05f, 0.2f);
    EXPECT_NEAR(ShakeHeightOver(30), 0.1f, 0.01f);
    // This shake is stronger and asks for 5 instead of 1, yet it has to end with the first one:
    // after the next wait the height no longer moves at all.
    Rig().Shake(5, 0.3f, 0.2f);
    EXPECT_NEAR(ShakeHeightOver(30), 0.3f, 0.02f);
    RunFor(0.25f);
    EXPECT_EQ(ShakeHeightOver(30), 0);
    Rig().Shake(1, 1, 0);
    EXPECT_EQ(ShakeHeightOver(5), 0);
}

TEST_F(CameraTest, TurnsTheShortWayToARegisteredProfileAndBack) {
    const float distance = Rig().Distance();
    const auto holder = Build(R"({"CameraProfileRegistrant": {"_profile":
        {"type": "ConstantCameraProfile", "Yaw": 340, "Distance": 12, "Offset": [0, 1, 0]}}})");
    RunFor(0.5f);
    // The short way comes down to 340 from above, so early in the turn the yaw still reads more
    // than 345. The long way would climb through smaller angles.
    EXPECT_GT(Rig().Yaw(), 345);
    RunFor(5);
    EXPECT_NEAR(Rig().Yaw(), 340, 0.05f);
    EXPECT_NEAR(Rig().Distance(), 12, 0.01f);
    EXPECT_NEAR(Director().Offset()->LocalPosition().y, 1, 0.01f);
    DestroyNow(holder);
    RunFor(5);
    EXPECT_NEAR(Rig().Distance(), distance, 0.01f);
}

TEST_F(CameraTest, ProvidersMeasureFromTheirHolderToTheTrackedPoint) {
    MovePivotTo({0, 2, 0});
    const float usualDistance = Rig().Distance();
    // Puts a holder 5 units along x from the pivot, runs one frame with its profile and destroys
    // it before the next is tried, so that the profiles do not mix. No frame follows the
    // destruction, so the blend returned is still the one made with the profile.
    const auto blendOf = [&](const std::string& profile) {
        const auto holder = Build(R"({"position": [5, 0, 0], "rotation": 270, "scale": 3,
                                      "CameraProfileRegistrant": {"_profile": )" +
                                  profile + "}}");
        Step();
        DestroyNow(holder);
        return Director().Blend();
    };
    const std::string generic = R"({"type": "GenericCameraProfile", )";
    EXPECT_NEAR(blendOf(R"({"type": "OrbitalCameraProfile", "_orbitalTargetTransform": "."})").yaw, 90, 0.01f);
    EXPECT_NEAR(blendOf(generic + R"("_yaw": {"type": "OrbitalYaw"}})").yaw, 90, 0.01f);
    // The holder's 270 plus 10 is 280, which the blend gives as -80 because it keeps yaws about
    // zero.
    EXPECT_NEAR(blendOf(generic + R"("_yaw": {"type": "ConstantLocalYaw", "Value": 10}})").yaw, -80, 0.01f);
    // Turned by 270, the holder has its z axis along the world's x, so the pivot is 5 away on it
    // and the curve gives a weight of 0.5. The other half stays with the usual distance. The
    // holder's scale must not count: 5 / 3 units would give a weight of about 0.83.
    EXPECT_NEAR(blendOf(generic + R"("_distance": {"type": "ConstantFloat", "Value": 0},
                "_weight": {"type": "ValueOverDistanceAxis", "ZCurve": [[0, 1], [10, 0]]}})")
                    .distance,
                usualDistance / 2, 0.01f);
    // Halfway from the holder to the pivot in x, while y keeps the pivot's 2 instead of becoming
    // 1.
    EXPECT_EQ(blendOf(generic + R"("_targetPosition": {"type": "TargetOverDistance", "Curve": 0.5, "IgnoreY": true}})")
                  .targetPosition,
              Vector3(2.5f, 2, 0));
    EXPECT_THROW(CameraTargetTransformExtender::Value(static_cast<CameraTargetTransform>(2)), ArgumentOutOfRangeError);
}

TEST_F(CameraTest, PansFromStepToStepWithTheJoystickOff) {
    const Vector3 home = Rig().TargetPosition();
    const float speedLimit = Rig().PositionSmoothMaxSpeed();
    Director().AddToPositionStep(
        PointAt(home + Vector3(30, 0, 0)), [] { return Linger(1); }, 1);
    Director().AddToPositionStep(PointAt(home + Vector3(30, 0, 15)), nullptr, 50);
    EXPECT_FALSE(IsJoystickOn());
    // The checks fall 0.9, 2, 4.9 and 5.2 seconds after the steps were added. Both steps make one
    // pan, so the joystick must still be off at the third check, and afterwards the speed limit
    // and the target are as they were before.
    RunFor(0.9f);
    EXPECT_NEAR(Rig().TargetPosition().x, home.x, 0.01f);
    RunFor(1.1f);
    EXPECT_NEAR(Rig().TargetPosition().x, home.x + 22.5f, 0.6f);
    RunFor(2.9f);
    EXPECT_NEAR(Rig().TargetPosition().z, home.z + 15, 0.6f);
    EXPECT_FALSE(IsJoystickOn());
    RunFor(0.3f);
    EXPECT_TRUE(IsJoystickOn());
    EXPECT_FALSE(Director().IsPlayingPan());
    EXPECT_EQ(Rig().PositionSmoothMaxSpeed(), speedLimit);
    EXPECT_LT(Distance(Rig().TargetPosition(), home), 0.01f);
}

TEST_F(CameraTest, APanThatGoesWrongGivesTheJoystickBack) {
    for (const float lifetime : {0.0f, 1.0f, 3.0f}) {
        const Ref<Transform> target = PointAt({15, 0, 0});
        // The step's routine would run for 100 seconds, so within the time allowed only the loss
        // of the target can end the pan. The lifetimes make that loss come at different stages of
        // it.
        Director().AddToPositionStep(
            target, [] { return Linger(100); }, 0.5f);
        Destroy(target->Owner(), lifetime);
        EXPECT_TRUE(RunUntil(IsJoystickOn, lifetime + 0.7f)) << lifetime;
    }
    Director().AddToPositionStep(PointAt({1, 0, 0}), Fail);
    EXPECT_TRUE(RunUntil(IsJoystickOn, 2));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(CameraTest, CurvatureGoesOffAtTheEndOfItsTweenAndOnAtTheStart) {
    Director().SetCurvature(false, 1);
    RunFor(0.9f);
    EXPECT_TRUE(Director().UsesWorldCurvature());
    RunFor(0.2f);
    EXPECT_FALSE(Scene::Find<WorldBend>()->Enabled());
    Director().SetCurvature(true, 1);
    // The bend has to be on from the first moment for its growth to be seen, whereas switching off
    // waits until the tween has flattened it.
    EXPECT_TRUE(Director().UsesWorldCurvature());
}

TEST_F(CameraTest, OverlappingCollidersMakeOneTrigger) {
    const auto zone =
        Build(R"({"position": [0, 20, 0], "BoxCollider": {"size": 4}, "BoxCollider#2": {"center": [3, 0, 0], "size": 4},
        "CameraProfileTrigger": {"_profile": {"type": "ConstantCameraProfile", "FOV": 20}},
        "children": [{"position": [6, 0, 0], "BoxCollider": {"size": 4}}]})");
    CameraTrigger& trigger = *zone->Find<CameraTrigger>();
    std::string events;
    trigger.Entered.Subscribe(trigger, [&] { events += '('; });
    trigger.Exited.Subscribe(trigger, [&] { events += ')'; });
    // Along x the three boxes cover -2 to 2, 1 to 5 and 4 to 8. The stops at 1.5 and 4.5 lie in
    // two boxes at once, so moving from box to box must neither enter again nor exit.
    for (const float x : {0.0f, 1.5f, 3.0f, 4.5f, 7.0f}) {
        MovePivotTo({x, 20, 0});
        EXPECT_EQ(Director().Blend().fov, 20);
    }
    MovePivotTo({12, 20, 0});
    EXPECT_EQ(events, "()");

    MovePivotTo({0, 20, 0});
    // Disabling a trigger with the pivot inside sends the exit at once, but its profile leaves the
    // blend only with the next frame.
    trigger.SetEnabled(false);
    EXPECT_EQ(events, "()()");
    Step();
    EXPECT_NE(Director().Blend().fov, 20);
    trigger.SetEnabled(true);
    Step(3);
    EXPECT_EQ(events, "()()(");
    // The pivot is still inside, and the handler writes to a local string, so an exit sent after
    // this test body must not reach it.
    trigger.Exited.Clear();
}

TEST_F(CameraTest, AYawZoneForThePlayerIgnoresThePivotAndRestoresWhatItFound) {
    Build(R"({"position": [10, 1, 0], "BoxCollider": {"size": 4},
              "CameraYawSpeedOverrideTrigger": {"_targetTransform": "Player", "_smoothTime": 2}})");
    // The pivot alone enters the zone here, which must change nothing, since the zone watches the
    // player.
    MovePivotTo({10, 1, 0});
    EXPECT_EQ(Director().YawSmoothTime(), 0.75f);
    WarpPlayer({10, 0, 0});
    Step(3);
    EXPECT_EQ(Director().YawSmoothTime(), 2);
    EXPECT_EQ(Director().YawSmoothMaxSpeed(), 20);
    WarpPlayer({0, 0, 0});
    Step(3);
    EXPECT_EQ(Director().YawSmoothTime(), 0.75f);
}

TEST_F(CameraTest, BoundsGiveTheHighestRectangleOrTheNearest) {
    const auto first = Build(R"({"CameraBoundsGroup": {}})")->Find<CameraBoundsGroup>();
    // A group without rectangles leaves x and z alone and puts the point at height 0.
    EXPECT_EQ(first->GetClosestPoint({1, 2, 3}), Vector3(1, 0, 3));
    Build(R"({"CameraBoundsGroup": {}, "children": [{"position": [0, 2, 0], "scale": [20, 1, 10], "CameraBounds": {}},
                                                    {"position": [8, 8, 0], "scale": 2, "CameraBounds": {}}]})");
    EXPECT_FALSE(first);
    EXPECT_TRUE(HasLogged("Multiple CameraBoundsGroup registered in the scene."));
    // The rectangles span x -10 to 10 at height 2 and x 7 to 9 at height 8. This point is within
    // both, so the higher one wins; the next is within neither and goes to the nearest corner.
    EXPECT_EQ(CameraBoundsGroup::Current()->GetClosestPoint({8, 0, 0}), Vector3(8, 8, 0));
    EXPECT_EQ(CameraBoundsGroup::Current()->GetClosestPoint({-30, 9, 7}), Vector3(-10, 2, 5));
}

TEST_F(CameraTest, OnlyWhatHidesThePlayerIsHit) {
    struct Roof : BaseCameraRaycastTarget {
        void OnHit() override { ++hits; }
        int hits = 0;
    };
    // The midpoint between player and camera is sure to lie on the line of sight; the second box
    // stands 3 units beside it.
    const Vector3 midway = Lerp(PlayerPosition(), Rig().MainCamera()->GetTransform().Position(), 0.5f);
    const auto inTheWay = Build(R"({"BoxCollider": {}})", {.position = midway})->Attach<Roof>();
    const auto aside = Build(R"({"BoxCollider": {}})", {.position = midway + Vectors::Right * 3.0f})->Attach<Roof>();
    Step(2);
    EXPECT_EQ(inTheWay->hits, 2);
    EXPECT_EQ(aside->hits, 0);
}

class ObservationTest : public CameraTest {
protected:
    ObservationTest() {
        // A scale of 40 lets the pivot go 20 units to each side of the origin.
        Build(R"({"CameraBoundsGroup": {}, "CameraBounds": {}, "scale": 40})");
        const auto pad = Build(R"({"EventTrigger": {}, "ObservationMode": {"_eventTrigger": "."}})");
        _pad = pad->Find<EventTrigger>();
        _mode = pad->Find<ObservationMode>();
    }

    Ref<EventTrigger> _pad;
    Ref<ObservationMode> _mode;
};

TEST_F(ObservationTest, ADragPansAfterTheGlideAndStaysInBounds) {
    _pad->OnDrag({.delta = {ScreenSize().y / 20, 0}});
    RunFor(0.2f);
    EXPECT_NEAR(Rig().TargetPosition().x, 0, 0.01f);
    RunFor(1);
    // Once the glide is over nothing is smoothed any more, so the second drag below shows after a
    // single frame.
    EXPECT_EQ(Rig().PositionSmoothTime(), 0);
    // A twentieth of the screen's height moves the pivot 2 units against the drag, so a full
    // height stands for 40.
    EXPECT_LT(Distance(Rig().CurrentPosition(), {-2, 0, 0}), 0.01f);

    _pad->OnDrag({.delta = {0, ScreenSize().y / 2}});
    Step();
    EXPECT_NEAR(Rig().CurrentPosition().z, -20, 0.01f);
}

TEST_F(ObservationTest, AFingerHeldAtABorderScrolls) {
    _mode->SetScroll(ObservationMode::ScrollType::ScreenBorders);
    RunFor(1);
    _pad->OnPointerDown({.position = ScreenSize() * Vector2(0.15f, 0.5f)});
    Step(30);
    EXPECT_NEAR(Rig().CurrentPosition().x, 0, 0.01f);
    // The finger stays down at 0.15 of the width, which did not scroll before. With the left
    // border at 0.2 it is now beyond it, without a new press.
    _mode->SetCustomScreenBorders({0.2f, 0.2f, 0.8f, 0.8f});
    Step(30);
    _pad->OnPointerUp({});
    Step(30);
    // The scroll ends with the release: the last 30 frames must add nothing to the 10 units.
    EXPECT_NEAR(Rig().CurrentPosition().x, -10, 0.01f);
}

}  // namespace
}  // namespace switchback
