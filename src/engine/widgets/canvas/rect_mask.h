#pragma once

#include "engine/widgets/canvas/canvas_effect.h"

namespace switchback {

/// Clips what lies under its object, for drawing and for touches, to the upright box round its rectangle. A nested
/// canvas that overrides sorting escapes it.
class RectMask : public CanvasEffect {
public:
    void Fields(FieldVisitor& field) override;

    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding);

private:
    Padding _padding;
};

}  // namespace switchback
