/*
 * Turns the interactable and pressed flags into one tint on the face. Changes of state end in
 * ShowState, which picks the tint and replaces the running fade. A press, a new set of tints,
 * enabling and disabling show at once; a release or a change of interactability fades.
 */
#include "engine/widgets/controls/control.h"

#include "engine/assets/fields.h"
#include "engine/widgets/graphics/graphic.h"

namespace switchback {

void ControlTints::Fields(FieldVisitor& field) {
    field("normal", normal);
    field("pressed", pressed);
    field("disabled", disabled);
    field("fadeDuration", fadeDuration);
}

void Control::Fields(FieldVisitor& field) {
    Widget::Fields(field);
    field("interactable", _interactable);
    field("face", _face);
    field("tints", _tints);
    field("feedback", _feedback);
}

void Control::SetInteractable(bool isInteractable) {
    if (std::exchange(_interactable, isInteractable) != isInteractable) {
        ShowState(_tints.fadeDuration);
    }
}

void Control::SetTints(const ControlTints& tints) {
    _tints = tints;
    ShowState(0.0f);
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    _isPressed = true;
    ShowState(0.0f);
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    _isPressed = false;
    ShowState(_tints.fadeDuration);
}

void Control::OnCreate() {
    if (!_face) {
        _face = Owner().Find<Graphic>();
    }
    if (_face) {
        _face->SetCatchesTouches(true);
    }
}

void Control::OnEnable() {
    ShowState(0.0f);
}

void Control::OnDisable() {
    // Forgets the press, so that a control disabled under a finger does not come back looking
    // pressed.
    _isPressed = false;
    ShowState(0.0f);
}

void Control::ShowState(float duration) {
    if (!_face) {
        return;
    }
    Color tint = _tints.disabled;
    if (_interactable) {
        tint = _isPressed ? _tints.pressed : _tints.normal;
    }
    // A fade still running would go on writing its own tint over the one chosen below.
    _tintTween.Kill();
    if (duration > 0.0f && IsActiveAndEnabled()) {
        _tintTween = TweenProperty(_face, &Graphic::Tint, &Graphic::SetTint, tint, duration).Tagged(*this).Unscaled();
    } else {
        _face->SetTint(tint);
    }
}

}  // namespace switchback
