/*
 * Keeps a fraction in 0..1 and shows it by moving the fill's right anchor there, on each accepted
 * change and on enabling.
 */
#include "engine/widgets/progress_bar.h"

#include "engine/assets/fields.h"
#include "engine/math/scalar.h"
#include "engine/widgets/rect_transform.h"

namespace switchback {

void ProgressBar::Fields(FieldVisitor& field) {
    Widget::Fields(field);
    field("value", _value);
    field("fill", _fill);
}

void ProgressBar::SetValue(float value) {
    // NaN differs from everything, itself included, so without the test it would be stored.
    if (!std::isnan(value) && Clamp01(value) != _value) {
        _value = Clamp01(value);
        ShowValue();
    }
}

void ProgressBar::OnEnable() {
    ShowValue();
}

void ProgressBar::ShowValue() {
    if (_fill) {
        _fill->SetAnchors({0.0f, _fill->AnchorMin().y}, {_value, _fill->AnchorMax().y});
    }
}

}  // namespace switchback
