#pragma once

#include "engine/widgets/canvas/canvas.h"

namespace switchback {

/// A component that changes how graphics are painted while it is enabled.
class CanvasEffect : public Component {
protected:
    void OnEnable() override { Repaint(); }
    void OnDisable() override { Repaint(); }

    void Repaint() const { Canvas::Invalidate(Owner()); }
};

}  // namespace switchback
