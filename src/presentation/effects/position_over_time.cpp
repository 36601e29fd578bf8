/*
 * Offsets the object's local position by up to three curves, one for each axis. OnEnable records
 * the start and OnUpdate adds the offsets to it, not to the current position, so they do not pile
 * up from frame to frame.
 */
#include "presentation/effects/position_over_time.h"

#include "engine/assets/fields.h"
#include "engine/scene/transform.h"

namespace switchback {

void PositionOverTime::Fields(FieldVisitor& field) {
    BaseOverTime::Fields(field);
    field("UpdateX", UpdateX);
    field("XOverTime", XOverTime);
    field("UpdateY", UpdateY);
    field("YOverTime", YOverTime);
    field("UpdateZ", UpdateZ);
    field("ZOverTime", ZOverTime);
    field("ResetPositionOnDisable", ResetPositionOnDisable);
    field("AutoEnableOnCanvasShown", AutoEnableOnCanvasShown);
    field("AutoDisableOnCanvasHidden", AutoDisableOnCanvasHidden);
}

void PositionOverTime::OnUpdate(float normalizedTime) {
    // An axis that is off adds zero: from (1, 2, 3), with only Y on and its curve at 0.5, the
    // object goes to (1, 2.5, 3).
    const auto offset = [&](bool isOn, const Curve& curve) { return isOn ? curve.Evaluate(normalizedTime) : 0.0f; };
    GetTransform().SetLocalPosition(
        _startPosition + Vector3(offset(UpdateX, XOverTime), offset(UpdateY, YOverTime), offset(UpdateZ, ZOverTime)));
}

void PositionOverTime::OnEnable() {
    // Recorded before the base runs, so an update made from there would already use the new start.
    _startPosition = GetTransform().LocalPosition();
    BaseOverTime::OnEnable();
}

void PositionOverTime::OnDisable() {
    if (ResetPositionOnDisable) {
        GetTransform().SetLocalPosition(_startPosition);
    }
}

}  // namespace switchback
