/*
 * Exposes the colour and offset of a shadow as fields and repaints when code changes the colour.
 */
#include "engine/widgets/graphics/shadow.h"

#include "engine/assets/fields.h"

namespace switchback {

void Shadow::Fields(FieldVisitor& field) {
    CanvasEffect::Fields(field);
    field("color", _color);
    field("offset", _offset);
}

void Shadow::SetEffectColor(Color color) {
    _color = color;
    Repaint();
}

}  // namespace switchback
