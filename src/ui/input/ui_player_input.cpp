/*
 * Turns pointer events on a touch area into a move direction for the player, and sets how visible
 * the joystick is. A press claims the stick for one pointer id, drags of that pointer pass the
 * cursor's vector on, and its release, or disabling the component, gives the stick up. OnStart
 * subscribes the handlers and starts a routine that waits for the player; until that has found the
 * input, a press only shows the picture. The tutorial is a separate part, with a hand that slides
 * in and a pad that wanders by noise.
 */
#include "ui/input/ui_player_input.h"

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/math/noise.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/canvas/canvas_raycaster.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/pointer/event_trigger.h"
#include "engine/widgets/widget_tweens.h"
#include "game/game.h"
#include "presentation/effects/color_over_time.h"
#include "ui/input/ui_move_cursor.h"
#include "world/player/game_player.h"
#include "world/player/player_input.h"

namespace switchback {
namespace {

constexpr float TutorialAreaTop = 0.35f;  ///< Share of the screen's height.
constexpr float HandSeconds = 0.5f;
constexpr float HandStartY = -200.0f;
constexpr float WanderDelay = 0.75f;
constexpr float WanderRange = 300.0f;

}  // namespace

void UIPlayerInput::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_moveCursor", _moveCursor);
    field("_moveJoystickTrigger", _moveJoystickTrigger);
    field("_alwaysVisible", _alwaysVisible);
    field("_moveJoystickArea", _moveJoystickArea);
    field("_colorOverTimeTutorial", _colorOverTimeTutorial);
    field("_tutorialHandImage", _tutorialHandImage);
    field("_joystickPad", _joystickPad);
    field("_centerArea", _centerArea);
}

void UIPlayerInput::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("SetAlwaysVisible", this, &UIPlayerInput::SetAlwaysVisible);
    operation("SetEnableTutorial", this, &UIPlayerInput::SetEnableTutorial);
    operation("SetDisplayTutorial", this, &UIPlayerInput::SetDisplayTutorial);
}

void UIPlayerInput::SetAlwaysVisible(bool alwaysVisible) {
    _alwaysVisible = alwaysVisible;
    ShowAtRest();
}

void UIPlayerInput::SetEnableTutorial(bool enableTutorial) {
    _enableTutorial = enableTutorial;
    // Only the upper anchor moves, and its x is kept, so the area's lower edge and sides stay as
    // authored.
    _moveJoystickArea->SetAnchorMax({_moveJoystickArea->AnchorMax().x, enableTutorial ? TutorialAreaTop : 1.0f});
    // This overwrites the authored _alwaysVisible, so leaving the tutorial also hides the joystick
    // at rest.
    SetAlwaysVisible(enableTutorial);
    if (!enableTutorial) {
        SetDisplayTutorial(false);
    }
}

// The colour effect's enabled flag is the only record of this state, so switching that component
// elsewhere also steers SetDisplayTutorial and WanderPad.
bool UIPlayerInput::DisplayTutorial() const {
    return _colorOverTimeTutorial->Enabled();
}

void UIPlayerInput::SetDisplayTutorial(bool displayTutorial) {
    if (displayTutorial == DisplayTutorial()) {
        return;
    }
    _colorOverTimeTutorial->SetEnabled(displayTutorial);
    // The old routine has to go first: after a quick off and on it could still be in its delay,
    // find the tutorial displayed again and move the pad alongside the new one.
    _wanderHandle.Kill();
    TweenAlpha(_tutorialHandImage, displayTutorial ? 1.0f : 0.0f, HandSeconds);
    if (displayTutorial) {
        TweenLocalPosition(_tutorialHandImage->GetTransform(), Coordinate::Y, 0.0f, HandSeconds).From(HandStartY);
        _wanderHandle = StartRoutine(WanderPad());
    } else {
        // The killed routine leaves the pad wherever the noise last put it.
        _joystickPad->SetLocalPosition(Vectors::Zero);
    }
}

void UIPlayerInput::OnCreate() {
    _canvasGroup = Owner().Find<CanvasGroup>();
    _graphicRaycaster = Owner().Find<CanvasRaycaster>();
}

void UIPlayerInput::OnEnable() {
    ShowAtRest();
    _graphicRaycaster->SetEnabled(true);
    _moveJoystickTrigger->SetEnabled(true);
}

void UIPlayerInput::OnStart() {
    _moveJoystickTrigger->PointerDown().Subscribe(this, &UIPlayerInput::OnPress);
    _moveJoystickTrigger->Dragged().Subscribe(this, &UIPlayerInput::OnDrag);
    _moveJoystickTrigger->PointerUp().Subscribe(this, &UIPlayerInput::OnRelease);
    // Not tied to the object: starting happens once, so the search has to outlast a spell of inactivity.
    Routines::Start(FindPlayerInput());
}

void UIPlayerInput::OnDisable() {
    _graphicRaycaster->SetEnabled(false);
    _canvasGroup->SetAlpha(0.0f);
    // A finger may still be down here. Giving up the stick clears its claim, so that a press after
    // the next enabling can take it.
    ReleaseStick();
    _moveJoystickTrigger->SetEnabled(false);
}

void UIPlayerInput::OnDestroy() {
    if (_moveJoystickTrigger) {
        _moveJoystickTrigger->Clear();
    }
}

Routine UIPlayerInput::FindPlayerInput() {
    // The game can exist before its player does, so both are polled, and in this order because
    // Instance() is only asked for once there is one.
    co_await Until([] { return Game::HasInstance() && Game::Instance().Player(); });
    _playerInput = Game::Instance().Player()->Owner().Find<PlayerInput>();
}

Routine UIPlayerInput::WanderPad() {
    co_await Seconds(WanderDelay);
    const double startTime = Time::Now();
    while (DisplayTutorial()) {
        const auto t = static_cast<float>(Time::Now() - startTime);
        // The axes sample the noise along different lines so that they don't move in step: at t =
        // 2 the points are (2, 1) and (1, 2).
        const Vector2 noise(PerlinNoise(t, t / 2.0f), PerlinNoise(t / 2.0f, t));
        // Subtracting a half centres the wandering on the pad's origin; a noise value of 0.75
        // gives an offset of 75.
        _joystickPad->SetLocalPosition(Vector3((noise - 0.5f) * WanderRange, 0.0f));
        co_await NextFrame();
    }
}

void UIPlayerInput::OnPress(const PointerEvent& event) {
    // Further fingers are ignored while one holds the stick. Without a player input nothing is
    // claimed, which is why OnDrag uses it without a test.
    if (!_activeMovingPointerId && _playerInput) {
        _activeMovingPointerId = event.pointerId;
        _moveCursor->SpawnJoystick(event);
        // A held but centred stick is a zero vector, while ReleaseStick sends an empty optional,
        // so the receiver can tell the two apart.
        _playerInput->SetMoveDirection(Vector2(0.0f));
    }
    _canvasGroup->SetAlpha(1.0f);
}

void UIPlayerInput::OnDrag(const PointerEvent& event) {
    // An empty optional equals no id, so drags that never claimed the stick are left out here.
    if (_activeMovingPointerId == event.pointerId) {
        _playerInput->SetMoveDirection(_moveCursor->UpdateCursorPosition(event));
    }
    _canvasGroup->SetAlpha(1.0f);
}

void UIPlayerInput::OnRelease(const PointerEvent& event) {
    if (_activeMovingPointerId == event.pointerId) {
        ReleaseStick();
    }
    ShowAtRest();
}

void UIPlayerInput::ReleaseStick() {
    _activeMovingPointerId.reset();
    // OnDisable can come before the search has found the player.
    if (_playerInput) {
        _playerInput->SetMoveDirection(std::nullopt);
    }
    _moveCursor->Release();
}

void UIPlayerInput::ShowAtRest() {
    // SetAlwaysVisible may be called before OnCreate has found the group; the flag is then only
    // stored, and OnEnable applies it.
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(_alwaysVisible ? 1.0f : 0.0f);
    }
}

}  // namespace switchback
