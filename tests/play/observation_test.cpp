/*
 * Drives the free camera with simulated fingers on the heads-up display. The fixture waits out any
 * camera pan and notes where the player stands. Tests then turn the mode on with its switch, drag
 * to pan, and compare the camera rig and the player before and after. Panning and walking share
 * the same touch surface, so tests check that a panning finger does not walk the player, and that
 * after a menu, a pan or a respawn the controls work again.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/rect_transform.h"
#include "presentation/camera/camera_bounds.h"
#include "presentation/camera/game_camera.h"
#include "presentation/camera/target_camera.h"
#include "sim/autoplayer/thumb.h"
#include "support/game_test.h"
#include "support/touches.h"
#include "ui/hud/ui_hud.h"
#include "ui/input/ui_player_input.h"
#include "ui/root/game_ui.h"
#include "world/characters/game_character_movement.h"
#include "world/economy/building.h"
#include "world/economy/spend_area_interactable.h"
#include "world/economy/terraformable_interactable.h"
#include "world/economy/unlockable.h"
#include "world/objectives/game_level_objective.h"
#include "world/objectives/objectives.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

TargetCamera& Rig() {
    return TargetCamera::Instance();
}

UIHUD& HUD() {
    return *GameUI::Instance().HUD();
}

Ref<SceneObject> LookAroundSwitch() {
    return HUD().Owner().FindChild("Safe/Right/Observation");
}

// Reads the mode off the switch, so it tells what the player sees, not what the camera does.
bool IsObserving() {
    return LookAroundSwitch()->Find<Toggle>()->IsOn();
}

/// Where the camera looks, in the ground plane.
Vector2 Ground(Vector3 position) {
    // The height is dropped, and z becomes the y of the result.
    return {position.x, position.z};
}

/// How bright a button's face shows on the screen, a little inside its left edge, beside its picture.
float FaceBrightness(const Ref<SceneObject>& button) {
    const Vector2 middle = ScreenPointOf(button);
    const Ref<Camera> camera = button->FindInParents<Canvas>()->ViewCamera();
    float left = middle.x;
    // Without a view camera the corners are taken as screen points already; with one they have to
    // be projected first.
    for (const Vector3& corner : button->Find<RectTransform>()->WorldCorners()) {
        left = std::min(left, camera ? camera->WorldToScreenPoint(corner).x : corner.x);
    }
    // A quarter of the way from edge to middle: with the edge at 100 and the middle at 140, x is
    // 110. The three channels are added up, and callers compare two readings of the same button by
    // their ratio.
    const Color pixel = CaptureScreen()->Pixel(FloorToInt(Lerp(left, middle.x, 0.25f)), FloorToInt(middle.y));
    return pixel.r + pixel.g + pixel.b;
}

/// The free camera on the shipped level, driven by touches on the heads-up display.
class ObservationTest : public GameTest {
protected:
    ObservationTest() {
        LoadMainScene();
        WaitUntilPlayable();
        // An ASSERT cannot stand in a constructor, so a pan that does not end is only recorded as
        // a failure here.
        EXPECT_TRUE(RunUntil([] { return !GameCamera::Instance().IsPlayingPan(); }));
        _home = PlayerPosition();
    }

    void Switch() {
        Tap(LookAroundSwitch());
        RunFor(1);
    }

    /// A finger across the screen, by these shares of its height, in a few strokes so that no single one is long.
    void Drag(Vector2 shares, int strokes = 1) {
        const Vector2 middle = ScreenSize() * 0.5f;
        // A share of 1 is 0.4 of the screen's height per stroke. On a screen 1000 high, (0.5, 0)
        // goes from 100 left of the middle to 100 right of it, and twelve strokes of (1, 0) add up
        // to 4800.
        const Vector2 stroke = shares * ScreenSize().y * 0.4f;
        for (int i = 0; i < strokes; ++i) {
            PressAt(middle - stroke * 0.5f);
            DragTo(middle + stroke * 0.5f, 10);
            // Asked before the finger lifts, while a walking finger would still show. Drag is
            // therefore only for when the mode is on.
            EXPECT_FALSE(Player().MoveInputHeld()) << "The finger walks the player.";
            LiftFinger();
        }
        RunFor(0.5f);
    }

    static void ExpectInBounds(Vector3 position) {
        // A point within the bounds is its own closest point, so a distance means that the camera
        // is outside. Height is left out.
        const Vector3 kept = CameraBoundsGroup::Current()->GetClosestPoint(position);
        EXPECT_LT(Distance(Ground(kept), Ground(position)), 0.01f) << position.x << ", " << position.z;
    }

    /// Switched off, the camera is the player's again, and the joystick walks.
    void ExpectBackWithThePlayer() {
        ASSERT_FALSE(IsObserving());
        const Ref<GameCharacterMovement> body = GamePlayer::ControlledBody();
        EXPECT_EQ(Rig().TrackedTargetTransform(), body->CameraTrackingTransform());
        EXPECT_FLOAT_EQ(Rig().PositionSmoothTime(), 0.1f);
        EXPECT_TRUE(HUD().PlayerInput()->Enabled());

        const Vector3 start = PlayerPosition();
        // Walks towards home when more than 1 away from it, else towards +x, where there is room.
        // A blocked way would look like a joystick that does not work.
        const Vector3 way = Distance(Ground(start), Ground(_home)) > 1 ? _home - start : Vector3(1, 0, 0);
        Thumb thumb;
        for (int frame = 0; frame < 60; ++frame) {
            thumb.Push(way);
            Step();
        }
        thumb.Lift();
        RunFor(1);
        EXPECT_GT(Distance(Ground(PlayerPosition()), Ground(start)), 1.5f) << "The player does not walk.";
        EXPECT_LT(Distance(Rig().CurrentPosition(), body->CameraTrackingTransform()->Position()), 0.2f);
    }

    Vector3 _home;  ///< Where the player enters the level, with room to walk towards +x.
};

TEST_F(ObservationTest, DraggingPansWithinTheBoundsWhileThePlayerStandsAndSwitchingOffGivesTheCameraBack) {
    const Vector3 standing = PlayerPosition();
    const Vector3 before = Rig().CurrentPosition();
    EXPECT_FALSE(IsObserving());

    Switch();
    ASSERT_TRUE(IsObserving());
    Drag({0.5f, 0});
    const Vector3 panned = Rig().CurrentPosition();
    EXPECT_GT(Distance(Ground(panned), Ground(before)), 5) << "The drag did not move the camera.";
    ExpectInBounds(panned);

    // Far beyond the edge of the level, both ways across and up it: the camera stops at the bounds.
    for (Vector2 way : {Vector2(1, 0), Vector2(-1, 0), Vector2(0, -1), Vector2(0, 1)}) {
        Drag(way, 12);
        SCOPED_TRACE(testing::Message() << "dragged " << way.x << ", " << way.y);
        ExpectInBounds(Rig().CurrentPosition());
    }
    // A camera that never left the start could also pass the bounds check; this shows that it did
    // travel.
    EXPECT_GT(Distance(Ground(Rig().CurrentPosition()), Ground(before)), 20);
    EXPECT_LT(Distance(PlayerPosition(), standing), 0.05f) << "The player moved while the camera roamed.";

    Switch();
    // The camera has a long way back, so it gets up to 5 seconds before its place is compared.
    EXPECT_TRUE(RunUntil([] { return Distance(Rig().CurrentPosition(), Rig().TargetPosition()) < 0.2f; }, 5));
    ExpectBackWithThePlayer();
}

TEST_F(ObservationTest, AFingerThatIsWalkingWhenTheModeGoesOnStopsWalking) {
    const Vector2 middle = ScreenSize() * 0.5f;
    PressAt(middle);
    DragTo(middle + Vector2(ScreenSize().x * 0.2f, 0), 5);
    RunFor(0.5f);
    ASSERT_TRUE(Player().MoveInputHeld());

    // A second finger works the switch while the first stays down. The first then has to stop
    // walking, and moving it the other way must not start it again.
    PressAt(ScreenPointOf(LookAroundSwitch()), 1);
    LiftFinger(1);
    RunFor(0.5f);
    EXPECT_TRUE(IsObserving());
    EXPECT_FALSE(Player().MoveInputHeld());
    const Vector3 standing = PlayerPosition();
    DragTo(middle - Vector2(ScreenSize().x * 0.2f, 0), 10);
    RunFor(1);
    EXPECT_FALSE(Player().MoveInputHeld());
    EXPECT_LT(Distance(PlayerPosition(), standing), 0.05f);
    LiftFinger();
}

TEST_F(ObservationTest, MenusPansAndRespawnsLeaveTheJoystickAndTheCameraWithSomeone) {
    struct Interruption {
        const char* name;
        std::function<void()> happen;
        bool endsTheMode;  ///< Else the camera comes back to where the finger left it.
    };
    const auto openTheNextObjective = [this] {
        const Ref<GameLevelObjective> objective = Objectives::CurrentObjective();
        ASSERT_TRUE(objective);
        // Of a camp, its first tent; and whatever that needs first.
        Ref<UnlockableDependant> thing = objective->ArrowTarget()->Owner().FindInChildren<UnlockableDependant>();
        // Goes from the goal back through its prerequisites, up to the first one already open or
        // the end of the chain. A tile opens itself, anything else through its building's spend
        // area.
        for (; thing && !thing->IsUnlocked(); thing = thing->Dependency()) {
            if (const Ref<TerraformableInteractable> tile = thing->Owner().Find<TerraformableInteractable>()) {
                tile->PlayUnlock(true, false);
            } else {
                thing->Owner().Find<Building>()->GetSpendAreaInteractable()->DebugForceUnlock();
            }
        }
        // The pan has to begin before its end can be waited for; otherwise the second wait would
        // succeed at once.
        ASSERT_TRUE(RunUntil([] { return GameCamera::Instance().IsPlayingPan(); }, 5));
        EXPECT_FALSE(HUD().PlayerInput()->Enabled());
        ASSERT_TRUE(RunUntil([] { return !GameCamera::Instance().IsPlayingPan(); }));
    };
    for (const Interruption& interruption : {
             Interruption{"the settings",
                          [this] {
                              Tap(HUD().Owner().FindChild("Safe/Right/Settings"));
                              RunFor(1);
                              EXPECT_FALSE(HUD().Enabled());
                              GameUI::Instance().HideAllMenus();
                          },
                          false},
             Interruption{"the next objective", openTheNextObjective, false},
             Interruption{"a fall off the world",
                          [this] {
                              const RoutineHandle respawn = Player().Respawn(true);
                              EXPECT_TRUE(RunUntil([&] { return !respawn.IsRunning(); }));
                          },
                          true},
         }) {
        SCOPED_TRACE(interruption.name);
        WarpPlayer(_home);
        RunFor(1);
        Switch();
        Drag({0.4f, 0.2f});
        // The target and not the current position, since the camera may still be gliding towards
        // it.
        const Vector3 leftAt = Rig().TargetPosition();

        interruption.happen();
        RunFor(1.5f);
        EXPECT_TRUE(HUD().Enabled());
        EXPECT_TRUE(HUD().PlayerInput()->Enabled());
        if (interruption.endsTheMode) {
            ExpectBackWithThePlayer();
            continue;
        }

        ASSERT_TRUE(IsObserving());
        EXPECT_LT(Distance(Ground(Rig().CurrentPosition()), Ground(leftAt)), 0.2f) << "The camera strayed.";
        const Vector3 standing = PlayerPosition();
        // Being in the right place is not enough: the finger must also still pan.
        Drag({-0.3f, 0});
        EXPECT_GT(Distance(Ground(Rig().CurrentPosition()), Ground(leftAt)), 3);
        EXPECT_LT(Distance(PlayerPosition(), standing), 0.05f);
        Switch();
        ExpectBackWithThePlayer();
    }
}

TEST_F(ObservationTest, TheSwitchDarkensUnderTheFingerAsTheOtherButtonsDo) {
    for (const bool isObserving : {false, true}) {
        for (const char* path : {"Safe/Right/Settings", "Safe/Right/Observation"}) {
            SCOPED_TRACE(testing::Message() << path << (isObserving ? " while looking around" : ""));
            const Ref<SceneObject> button = HUD().Owner().FindChild(path);
            // Read afresh for each button in each mode, since a press is judged against the same
            // button untouched: 2.0 at rest should be about 1.6 under the finger.
            const float up = FaceBrightness(button);
            PressAt(ScreenPointOf(button));
            RunFor(0.2f);
            EXPECT_NEAR(FaceBrightness(button) / up, 0.8f, 0.05f);
            // Let go beside it, so that it does not act.
            DragTo(ScreenSize() * 0.5f, 5);
            LiftFinger();
            RunFor(0.2f);
            EXPECT_NEAR(FaceBrightness(button) / up, 1, 0.02f);
        }
        EXPECT_EQ(IsObserving(), isObserving);
        // Turns the mode on for the second round, and off again at the end.
        Switch();
    }
}

TEST_F(ObservationTest, AFingerThatIsPanningWhenAMenuOpensLeavesTheCameraBehindIt) {
    const Vector2 middle = ScreenSize() * 0.5f;
    Switch();
    PressAt(middle);
    DragTo(middle + Vector2(0, ScreenSize().y * 0.1f), 5);
    PressAt(ScreenPointOf(HUD().Owner().FindChild("Safe/Right/Settings")), 1);
    LiftFinger(1);
    RunFor(1);
    ASSERT_FALSE(GameUI::Instance().ActiveMenus().empty());
    // The first finger is still down here, and the open menu has to keep it from moving the
    // camera.
    const Vector3 behind = Rig().CurrentPosition();
    DragTo(middle + Vector2(0, ScreenSize().y * 0.4f), 10);
    RunFor(0.5f);
    EXPECT_LT(Distance(Rig().CurrentPosition(), behind), 0.05f) << "The camera moved behind the menu.";
    // Lifted before the menu closes, so that the later drag starts with a new touch.
    LiftFinger();

    GameUI::Instance().HideAllMenus();
    RunFor(1);
    ASSERT_TRUE(IsObserving());
    Drag({0.3f, 0});
    EXPECT_GT(Distance(Ground(Rig().CurrentPosition()), Ground(behind)), 3) << "The camera no longer pans.";
}

}  // namespace
}  // namespace switchback
