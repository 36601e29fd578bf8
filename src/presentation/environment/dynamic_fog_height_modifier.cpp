/*
 * Holds the list of enabled modifiers and turns them into height changes for points of the fog.
 * Enabling adds a modifier to the list and disabling takes it out. Position and radius are copied
 * on enabling and again in each frame, and both the lift and the reach square work from those
 * copies, so a move shows once the next copy is taken.
 */
#include "presentation/environment/dynamic_fog_height_modifier.h"

#include "engine/assets/fields.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/transform.h"
#include "foundation/geometry/vector3_utils.h"

namespace switchback {

namespace {

std::vector<Ref<DynamicFogHeightModifier>>& InstancesInternal() {
    // A type of its own keeps this list apart from any other per-engine vector with the same
    // elements.
    struct EnabledModifiers : std::vector<Ref<DynamicFogHeightModifier>> {};
    return PerEngine<EnabledModifiers>();
}

}  // namespace

const std::vector<Ref<DynamicFogHeightModifier>>& DynamicFogHeightModifier::Instances() {
    return InstancesInternal();
}

Vector3 DynamicFogHeightModifier::Apply(Vector3 point) {
    // Each lift is taken at the point as moved so far, but the sum does not depend on that,
    // because the distance ignores y.
    for (const Ref<DynamicFogHeightModifier>& modifier : Instances()) {
        point.y += modifier->LiftAt(point);
    }
    return point;
}

void DynamicFogHeightModifier::FindReaching(Vector2 min, Vector2 max,
                                            std::vector<Ref<DynamicFogHeightModifier>>& found) {
    found.clear();
    for (const Ref<DynamicFogHeightModifier>& modifier : Instances()) {
        const auto [reachMin, reachMax] = modifier->ReachSquare();
        // Touching edges count as overlap. Squares are compared, not circles, so a modifier can be
        // found although its lift is 0: one at the origin with radius 2 is found for a rectangle
        // that starts at (2, 2), about 2.83 away.
        if (reachMin.x <= max.x && min.x <= reachMax.x && reachMin.y <= max.y && min.y <= reachMax.y) {
            found.push_back(modifier);
        }
    }
}

std::pair<Vector2, Vector2> DynamicFogHeightModifier::ReachSquare() const {
    const Vector2 centre{_position.x, _position.z};
    // A negative multiplier makes the radius negative; without the absolute value the two corners
    // would change places and the overlap test would fail.
    const Vector2 reach(std::abs(_actualRadius));
    return {centre - reach, centre + reach};
}

void DynamicFogHeightModifier::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_radiusMultiplier", _radiusMultiplier);
    field("_heightMultiplier", _heightMultiplier);
    field("_heightCurve", _heightCurve);
}

void DynamicFogHeightModifier::OnEnable() {
    InstancesInternal().emplace_back(this);
    RememberReach();
}

void DynamicFogHeightModifier::OnFrame() {
    RememberReach();
}

void DynamicFogHeightModifier::OnDisable() {
    std::erase(InstancesInternal(), this);
}

void DynamicFogHeightModifier::RememberReach() {
    _actualRadius = ActualRadius();
    _position = GetTransform().Position();
}

float DynamicFogHeightModifier::LiftAt(Vector3 point) const {
    const float squaredDistance = Vector3Utils::SqrDistanceXZ(point, _position);
    // A multiplier of 0 gives a radius of 0, and a point exactly at the centre would still pass
    // the distance test and lead to 0 / 0 below.
    if (squaredDistance > _actualRadius * _actualRadius || _radiusMultiplier == 0.0f) {
        return 0.0f;
    }
    // Dividing by the multiplier turns the distance back into curve time. With the default curve,
    // a multiplier of 4 and a point 2 away, the time is 0.5 and the curve gives -0.5, which the
    // height multiplier then scales.
    return _heightCurve.Evaluate(std::sqrt(squaredDistance) / _radiusMultiplier) * _heightMultiplier;
}

}  // namespace switchback
