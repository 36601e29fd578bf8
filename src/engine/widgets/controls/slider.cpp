/*
 * Turns a touch's place along a track into a value and shows it through anchors. A press is
 * handled as a drag to that point, so both end in SetValue, which moves the fill and handle before
 * it raises the change.
 */
#include "engine/widgets/controls/slider.h"

#include "engine/assets/fields.h"
#include "engine/widgets/canvas/canvas.h"

namespace switchback {

void Slider::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("value", _value);
    field("fill", _fill);
    field("handle", _handle);
    field("onValueChanged", _valueChanged);
}

void Slider::SetValue(float value) {
    // NaN differs from everything, itself included, so it would pass the comparison and be stored.
    // Comparing the clamped value keeps a drag past the end from raising the same 1 again.
    if (!std::isnan(value) && Clamp01(value) != _value) {
        _value = Clamp01(value);
        ShowValue();
        _valueChanged.Raise(_value);
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<RectTransform> moving = _handle ? _handle : _fill;
    // Anchors are fractions of the parent, so the touch is measured along the parent too: on a
    // track from -100 to 100, a touch at 50 gives 0.75.
    const RectTransform* track = moving ? moving->ParentRect() : &GetRectTransform();
    if (!Responds() || !track) {
        return;
    }
    if (const std::optional<Vector2> point = ScreenToLocal(*track, event.position, event.pressCamera)) {
        SetValue(InverseLerp(track->LocalRect().Min().x, track->LocalRect().Max().x, point->x));
    }
}

void Slider::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Slider::ShowValue() {
    if (_fill) {
        _fill->SetAnchors({0.0f, _fill->AnchorMin().y}, {_value, _fill->AnchorMax().y});
    }
    if (_handle) {
        _handle->SetAnchors({_value, _handle->AnchorMin().y}, {_value, _handle->AnchorMax().y});
    }
}

}  // namespace switchback
