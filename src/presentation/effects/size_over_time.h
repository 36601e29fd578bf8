#pragma once

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "presentation/effects/cycle_clock.h"

namespace switchback {

/// Multiplies its object's authored scale by a curve over a cycle of game time.
class SizeOverTime : public Component {
public:
    void Fields(FieldVisitor& field) override;

    Curve Size = Curve::Constant(0.0f, 1.0f, 1.0f);
    float Duration = 5.0f;
    bool Loop = true;  ///< Otherwise it disables itself after one cycle.

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    CycleClock _cycle;
    Vector3 _originalSize;
};

}  // namespace switchback
