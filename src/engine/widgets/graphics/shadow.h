#pragma once

#include "engine/math/color.h"
#include "engine/widgets/canvas/canvas_effect.h"

namespace switchback {

/// Draws the graphic on its object once more beneath it, shifted and in another colour.
class Shadow : public CanvasEffect {
public:
    void Fields(FieldVisitor& field) override;

    Color EffectColor() const { return _color; }
    void SetEffectColor(Color color);
    Vector2 Offset() const { return _offset; }

private:
    Color _color{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 _offset{0.0f, -4.0f};
};

}  // namespace switchback
