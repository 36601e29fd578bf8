#pragma once

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "presentation/effects/base_over_time.h"

namespace switchback {

/// Moves its object by curves, about the local position that it had when it was enabled.
class PositionOverTime : public BaseOverTime {
public:
    void Fields(FieldVisitor& field) override;

    bool UpdateX = false;
    Curve XOverTime;
    bool UpdateY = false;
    Curve YOverTime;
    bool UpdateZ = false;
    Curve ZOverTime;
    bool ResetPositionOnDisable = true;
    bool AutoEnableOnCanvasShown = true;
    bool AutoDisableOnCanvasHidden = true;

protected:
    bool AutoEnableOnCanvasShownInternal() const override { return AutoEnableOnCanvasShown; }
    bool AutoDisableOnCanvasHiddenInternal() const override { return AutoDisableOnCanvasHidden; }
    void OnUpdate(float normalizedTime) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 _startPosition;
};

}  // namespace switchback
