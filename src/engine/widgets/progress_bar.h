#pragma once

#include "engine/widgets/widget.h"

namespace switchback {

/// Shows a value in 0..1 from left to right, by stretching its fill within the fill's parent.
class ProgressBar : public Widget {
public:
    void Fields(FieldVisitor& field) override;

    float Value() const { return _value; }
    void SetValue(float value);

protected:
    void OnEnable() override;

private:
    void ShowValue();

    float _value = 0.0f;
    Ref<RectTransform> _fill;
};

}  // namespace switchback
