#pragma once

#include "engine/widgets/canvas/canvas_effect.h"

namespace switchback {

/// Fades everything on and under its object, and can let touches pass through it. Being invisible does not by itself
/// stop a widget from catching touches.
class CanvasGroup : public CanvasEffect {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    float Alpha() const { return _alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha);

    bool CatchesTouches() const { return _catchesTouches; }
    void SetCatchesTouches(bool catches) { _catchesTouches = catches; }

private:
    float _alpha = 1.0f;
    bool _catchesTouches = true;
};

}  // namespace switchback
