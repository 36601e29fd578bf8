#pragma once

#include "engine/math/curve.h"

namespace switchback {

class FieldVisitor;

/// A curve that can also be read and set as one constant value.
struct AnimationCurvePlus {
    AnimationCurvePlus() = default;
    AnimationCurvePlus(switchback::Curve curve) : Curve(std::move(curve)) {}

    void Fields(FieldVisitor& field);

    operator const switchback::Curve&() const { return Curve; }

    /// The value of the first key. Throws when there is none.
    float Value() const { return Curve.Keys().at(0).value; }
    void SetValue(float value) { Curve = switchback::Curve::Constant(0.0f, 1.0f, value); }

    float Evaluate(float time) const { return Curve.Evaluate(time); }

    switchback::Curve Curve = switchback::Curve::Constant(0.0f, 1.0f, 0.0f);
};

}  // namespace switchback
