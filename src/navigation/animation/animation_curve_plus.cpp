/*
 * Passes the wrapped curve, the struct's only state, to the visitor.
 */
#include "navigation/animation/animation_curve_plus.h"

#include "engine/assets/fields.h"

namespace switchback {

void AnimationCurvePlus::Fields(FieldVisitor& field) {
    field("Curve", Curve);
}

}  // namespace switchback
