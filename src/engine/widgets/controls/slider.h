#pragma once

#include "engine/assets/bound_event.h"
#include "engine/widgets/controls/control.h"

namespace switchback {

/// A value in 0..1, shown from left to right by a fill and a handle, each within its own parent. One without a graphic
/// on its own object catches no touches and is a progress bar.
class Slider : public Control, public DragListener {
public:
    void Fields(FieldVisitor& field) override;

    float Value() const { return _value; }
    void SetValue(float value);
    BoundEvent<float>& ValueChanged() { return _valueChanged; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void ShowValue();

    float _value = 0.0f;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    BoundEvent<float> _valueChanged;
};

}  // namespace switchback
