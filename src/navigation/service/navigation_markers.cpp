/*
 * Sizes a pit's ground collider and fixes an area's box once, at creation, from the transform of
 * that moment, so moving or scaling the object later changes neither.
 */
#include "navigation/service/navigation_markers.h"

#include "engine/assets/fields.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/transform.h"
#include "foundation/geometry/random_utils.h"

namespace switchback {
namespace {

/// How far a pit's ground piece reaches beyond each of its sides.
constexpr float PitRim = 0.25f;

}  // namespace

void NavigationPit::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_groundTransform", _groundTransform);
    field("_obstacleTransform", _obstacleTransform);
}

void NavigationPit::OnCreate() {
    // Dividing by the scale keeps the rim constant in world units: at scale 4 the size is 1 + 0.5
    // / 4 = 1.125, which scales to 4.5, or 0.25 beyond each side.
    const Vector3 rims = DivideOrZero({2 * PitRim, 0.0f, 2 * PitRim}, GetTransform().LocalScale());
    _groundTransform->Owner().Find<BoxCollider>()->SetSize(Vectors::One + rims);
}

void NavigationArea::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_boundsSize", _boundsSize);
}

Vector3 NavigationArea::GetRandomPositionInArea() const {
    return RandomUtils::InsideBounds(_bounds);
}

void NavigationArea::OnCreate() {
    _bounds = {GetTransform().Position(), _boundsSize};
}

}  // namespace switchback
