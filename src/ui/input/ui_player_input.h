#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/pointer/pointer_event.h"

namespace switchback {

class CanvasGroup;
class CanvasRaycaster;
class ColorOverTime;
class EventTrigger;
class Image;
class PlayerInput;
class RectTransform;
class UIMoveCursor;

/// The touch joystick: one finger drives it from press to release, and it hands the stick to `PlayerInput`. Disable it
/// to take the joystick away from the player.
class UIPlayerInput : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Whether the joystick also shows while nobody touches it.
    bool AlwaysVisible() const { return _alwaysVisible; }
    void SetAlwaysVisible(bool alwaysVisible);

    /// Keeps the joystick visible and confines it to the lower part of the screen.
    bool EnableTutorial() const { return _enableTutorial; }
    void SetEnableTutorial(bool enableTutorial);

    /// Whether a hand is showing how the joystick is used.
    bool DisplayTutorial() const;
    void SetDisplayTutorial(bool displayTutorial);

    const Ref<SceneObject>& CenterArea() const { return _centerArea; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine FindPlayerInput();
    Routine WanderPad();

    void OnPress(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnRelease(const PointerEvent& event);
    void ReleaseStick();
    void ShowAtRest();

    Ref<UIMoveCursor> _moveCursor;
    Ref<EventTrigger> _moveJoystickTrigger;
    bool _alwaysVisible = false;
    Ref<RectTransform> _moveJoystickArea;
    Ref<ColorOverTime> _colorOverTimeTutorial;
    Ref<Image> _tutorialHandImage;
    Ref<Transform> _joystickPad;
    Ref<SceneObject> _centerArea;

    std::optional<int> _activeMovingPointerId;
    bool _enableTutorial = false;
    RoutineHandle _wanderHandle;
    Ref<PlayerInput> _playerInput;
    Ref<CanvasGroup> _canvasGroup;
    Ref<CanvasRaycaster> _graphicRaycaster;
};

}  // namespace switchback
