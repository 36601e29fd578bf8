/*
 * Drives the on-screen joystick by touch, first within a running game, where the result is read
 * from the player's input and position, and then alone on a bare screen, where there is no player
 * to steer. The second half also checks the arithmetic that turns a knob offset into a stick
 * value.
 */
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/graphics/image.h"
#include "support/game_test.h"
#include "support/screen_test.h"
#include "ui/hud/ui_hud.h"
#include "ui/input/ui_move_cursor.h"
#include "ui/input/ui_player_input.h"
#include "ui/root/game_ui.h"
#include "world/player/game_player.h"
#include "world/player/player_input.h"

namespace switchback {
namespace {

constexpr Vector2 Thumb{200, 300};

class JoystickTest : public GameTest {
protected:
    JoystickTest() { StartGame(); }

    static UIPlayerInput& Joystick() { return *GameUI::Instance().HUD()->PlayerInput(); }
    static Ref<SceneObject> Part(std::string_view path) { return Joystick().Owner().FindChild(path); }
    /// In hundredths.
    static Vector2 Stick() { return Player().Owner().Find<PlayerInput>()->MoveDirection() * 100.0f; }
};

TEST_F(JoystickTest, TheFirstFingerDrivesThePlayerFromPressToRelease) {
    const Vector3 start = PlayerPosition();
    PressAt(Thumb, 1);
    EXPECT_TRUE(Player().MoveInputHeld());
    EXPECT_THAT(ScreenPointOf(Part("Zone/Ring")), IsAbout(Thumb.x, Thumb.y));

    PressAt({400, 400}, 2);
    // Only the second finger moves here. The first has not left its landing point, so the stick
    // must stay at zero.
    DragTo({300, 400}, 1, 2);
    EXPECT_THAT(Stick(), IsAbout(0, 0));
    // The drag goes far beyond the ring, and the stick still stops at full deflection, 100 in
    // hundredths.
    DragTo(Thumb + Vector2(300, 0), 1, 1);
    EXPECT_THAT(Stick(), IsAbout(100, 0));
    RunFor(0.3f);
    EXPECT_GT(PlayerPosition().x, start.x + 0.3f);

    LiftFinger(1);
    EXPECT_EQ(Joystick().Owner().Find<CanvasGroup>()->Alpha(), 0.0f);
    // The second finger is still down after the first lifts, and must not take over the stick.
    DragTo({100, 400}, 1, 2);
    EXPECT_FALSE(Player().MoveInputHeld());
    EXPECT_THAT(Stick(), IsAbout(0, 0));
}

TEST_F(JoystickTest, DisablingItLetsGoAndTheFingerHasToLandAgain) {
    PressAt(Thumb);
    DragTo(Thumb + 100.0f);
    Joystick().SetEnabled(false);
    EXPECT_FALSE(Player().MoveInputHeld());

    Joystick().SetEnabled(true);
    // This finger has been down since before the joystick was disabled. Moving it must not resume
    // steering, which needs a new press.
    DragTo(Thumb - 100.0f);
    EXPECT_FALSE(Player().MoveInputHeld());
    LiftFinger();
    PressAt(Thumb);
    EXPECT_TRUE(Player().MoveInputHeld());
}

TEST_F(JoystickTest, ItsTutorialShowsAWanderingHandAndLeavesOnlyTheLowerScreenToTouch) {
    Joystick().SetEnableTutorial(true);
    Joystick().SetDisplayTutorial(true);
    RunFor(1.2f);
    const Transform& pad = Part("Zone/Ring/Pad")->GetTransform();
    EXPECT_EQ(Part("Zone/Ring/Pad/Hand")->Find<Image>()->Alpha(), 1.0f);
    EXPECT_GT(Length(pad.LocalPosition()), 1.0f);
    // The point lies a little below mid-screen and is already refused while the tutorial shows.
    PressAt({270, 400});
    EXPECT_FALSE(Player().MoveInputHeld());

    Joystick().SetEnableTutorial(false);
    Step();
    // Withdrawing permission for the tutorial also ends its display, and the pad is back at rest
    // one frame later.
    EXPECT_FALSE(Joystick().DisplayTutorial());
    EXPECT_EQ(pad.LocalPosition(), Vectors::Zero);
}

class LoneJoystickTest : public ScreenTest {
protected:
    LoneJoystickTest() { Show(R"({"name": "J", "template": "templates/ui/input/joystick"})"); }
};

TEST_F(LoneJoystickTest, WithoutAPlayerATouchMovesNothing) {
    PressAt(Thumb);
    DragTo(Thumb + 100.0f);
    EXPECT_EQ(At<RectTransform>("J/Zone/Ring/Pad/Knob")->AnchorMin(), Vector2(0.5f));
    LiftFinger();
}

TEST_F(LoneJoystickTest, TheStickIsFullWhenTheKnobMeetsTheRingAndZeroWithoutRoom) {
    const Ref<UIMoveCursor> cursor = At<UIMoveCursor>("J/Zone/Ring");
    At<RectTransform>("J/Zone/Ring/Pad/Knob")->SetSizeDelta({100, 100});
    // The knob's room is half the difference between ring and knob. With a knob of 100, a ring of
    // 400 leaves 150, so an offset of 100 gives 2/3. A ring of 200 leaves 50, and the result is
    // capped at 1. Rings of 100 and 0 leave no room and must give 0, not a division by zero.
    const std::pair<float, float> ringAndStick[] = {{400, 2.0f / 3.0f}, {200, 1}, {100, 0}, {0, 0}};
    for (const auto& [ring, stick] : ringAndStick) {
        cursor->GetRectTransform().SetSizeDelta(Vector2(ring));
        EXPECT_FLOAT_EQ(cursor->SetDirection({0, 100}).y, stick) << ring;
    }
    // A position far outside is clamped to the nearest corner, so the anchors stay between 0 and
    // 1.
    cursor->SetPosition({-9000, 9000});
    EXPECT_EQ(cursor->GetRectTransform().AnchorMin(), Vector2(0, 1));
}

}  // namespace
}  // namespace switchback
