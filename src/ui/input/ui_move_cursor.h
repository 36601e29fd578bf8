#pragma once

#include "engine/widgets/pointer/pointer_event.h"
#include "engine/widgets/widget.h"

namespace switchback {

class CanvasGroup;

/// The picture of the joystick: a ring, this object, that jumps to where the finger lands, and a knob inside it.
class UIMoveCursor : public Widget {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Counters: above 0 the picture is invisible, or else half transparent.
    int IsHidden() const { return _isHidden; }
    void SetIsHidden(int count);
    int IsDisabled() const { return _isDisabled; }
    void SetIsDisabled(int count);

    /// Puts the ring under the finger, with the knob centred.
    void SpawnJoystick(const PointerEvent& event);
    /// Moves the knob after the finger and gives the stick vector.
    Vector2 UpdateCursorPosition(const PointerEvent& event);

    /// Moves the ring to a point of its parent, or as near as that reaches.
    void SetPosition(Vector2 point);
    /// Moves the knob to a point of its parent. The stick vector has length 1 once the knob touches the ring.
    Vector2 SetDirection(Vector2 point);
    /// Sends ring and knob back to their places.
    void Release();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Initialize();
    void RefreshAlpha();

    Ref<RectTransform> _joystickCursor;

    int _isDisabled = 0;
    int _isHidden = 0;
    Ref<RectTransform> _joystickZone;
    Ref<RectTransform> _joystickZoneSpawn;
    Ref<RectTransform> _joystickCursorSpawn;
    Ref<CanvasGroup> _canvasGroup;
    Vector2 _defaultArchorMin;
    Vector2 _defaultArchorMax;
};

}  // namespace switchback
