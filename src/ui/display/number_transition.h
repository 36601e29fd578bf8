#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace switchback {

class TextLabel;

/// Counts the number that the text on its object shows towards a new value.
class NumberTransition : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Starts from the number shown now. Does nothing when `Speed` has no keys.
    void Change(float value);

    /// From seconds of game time to progress in 0..1. Its last key ends the count.
    Curve Speed;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Routine CountTo(float value);

    float _number = 0.0f;
    Ref<TextLabel> _text;
    RoutineHandle _countHandle;
};

}  // namespace switchback
