#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace switchback {

/// Sets the alpha of the sprite on its object from a curve over game time, ten times a second.
class SpriteOpacityOverTime : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override { _flickerHandle.Kill(); }

private:
    Routine Flicker();

    Curve _opacityOverTime;          ///< It repeats by its own wrap mode.
    float _startOffsetRatio = 0.0f;  ///< A share of the curve's length.

    RoutineHandle _flickerHandle;
};

}  // namespace switchback
