#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace switchback {

class EventTrigger;
struct PointerEvent;

/// While enabled, lets a finger pan the camera within the camera bounds. Disabling it undoes nothing: whoever does
/// that gives the rig its target and its smoothing time back.
class ObservationMode : public Component {
public:
    enum class ScrollType { Drag, ScreenBorders, Disabled };

    /// A finger held beyond one of these shares of the screen scrolls that way.
    struct ScreenBorders {
        float LeftFraction = 0.0f;
        float BottomFraction = 0.0f;
        float RightFraction = 0.0f;
        float TopFraction = 0.0f;
    };

    void Fields(FieldVisitor& field) override;

    ScrollType Scroll() const { return _scroll; }
    void SetScroll(ScrollType scroll) { _scroll = scroll; }

    bool IsUsingCustomScreenBorders() const { return _isUsingCustomScreenBorders; }
    void SetIsUsingCustomScreenBorders(bool isUsing) { _isUsingCustomScreenBorders = isUsing; }
    void SetCustomScreenBorders(ScreenBorders borders);
    void UnsetCustomScreenBorders() { _isUsingCustomScreenBorders = false; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void OnDrag(const PointerEvent& event);
    void OnPress(const PointerEvent& event);
    void OnRelease();

    Vector2 HeldDirection() const;
    Routine TightenFollow();

    Ref<EventTrigger> _eventTrigger;
    ScrollType _scroll = ScrollType::Drag;

    double _enableTime = 0.0;
    Vector3 _targetPosition;
    std::optional<Vector2> _holdScreenPosition;  ///< In shares of the screen.
    float _smoothCameraYVelocity = 0.0f;
    ScreenBorders _customScreenBorders;
    bool _isUsingCustomScreenBorders = false;
};

}  // namespace switchback
