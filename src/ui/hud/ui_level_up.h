#pragma once

#include "engine/scene/component.h"

namespace switchback {

class CanvasGroup;
class RectTransform;

/// Celebrates a new level: a badge bursts onto the screen and flies to the experience bar.
class UILevelUp : public Component {
public:
    /// Plays a copy of the interface's template, which removes itself afterwards.
    static RoutineHandle Show();

    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;

private:
    Routine Play();

    Ref<RectTransform> _icon;
    Ref<RectTransform> _rays;
    Ref<CanvasGroup> _canvasGroup;

    RoutineHandle _routine;
};

}  // namespace switchback
