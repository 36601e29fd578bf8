#pragma once

#include "engine/assets/bound_event.h"
#include "engine/math/color.h"
#include "engine/tweens/tween.h"
#include "engine/widgets/pointer/pointer_event.h"
#include "engine/widgets/widget.h"

namespace switchback {

class Graphic;

/// What a control multiplies its face's colour by in each state.
struct ControlTints {
    void Fields(FieldVisitor& field);

    Color normal = Colors::White;
    Color pressed{0.8f, 0.8f, 0.8f};
    Color disabled{0.75f, 0.75f, 0.75f, 0.5f};
    float fadeDuration = 0.08f;  ///< Seconds of real time.
};

/// Something the player operates by touch. One that is not interactable still swallows the touches on it.
class Control : public Widget, public PressListener {
public:
    void Fields(FieldVisitor& field) override;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool isInteractable);

    const ControlTints& Tints() const { return _tints; }
    void SetTints(const ControlTints& tints);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    /// Makes the face catch touches.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool Responds() const { return _interactable && IsActiveAndEnabled(); }
    /// Runs the calls bound for a sound or a buzz. They are apart from the control's event so that a template can
    /// supply them and its instances still bind their own.
    void GiveFeedback() const { _feedback.Run({}); }

private:
    void ShowState(float duration);

    bool _interactable = true;
    Ref<Graphic> _face;  ///< The graphic that is tinted; the one on the control's own object unless set.
    ControlTints _tints;
    BoundCalls _feedback;

    bool _isPressed = false;
    Tween _tintTween;
};

}  // namespace switchback
