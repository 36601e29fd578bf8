/*
 * Exposes a group's fade and touch setting to content, and repaints when the fade changes.
 */
#include "engine/widgets/canvas/canvas_group.h"

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"

namespace switchback {

void CanvasGroup::Fields(FieldVisitor& field) {
    CanvasEffect::Fields(field);
    field("alpha", _alpha);
    field("catchesTouches", _catchesTouches);
}

void CanvasGroup::Operations(OperationVisitor& operation) {
    CanvasEffect::Operations(operation);
    operation("SetAlpha", this, &CanvasGroup::SetAlpha);
}

void CanvasGroup::SetAlpha(float alpha) {
    // Compares clamped values, so setting 1.5 on a group already at 1 repaints nothing.
    if (std::exchange(_alpha, Clamp01(alpha)) != Clamp01(alpha)) {
        Repaint();
    }
}

}  // namespace switchback
