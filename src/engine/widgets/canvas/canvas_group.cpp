#include "engine/widgets/canvas/canvas_group.h"

#include "engine/assets/fields.h"

namespace switchback {

void CanvasGroup::Fields(FieldVisitor& field) {
    CanvasEffect::Fields(field);
    field("alpha", _alpha);
    field("catchesTouches", _catchesTouches);
}

void CanvasGroup::SetAlpha(float alpha) {
    if (std::exchange(_alpha, Clamp01(alpha)) != Clamp01(alpha)) {
        Repaint();
    }
}

}  // namespace switchback
