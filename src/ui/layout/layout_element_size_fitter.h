#pragma once

#include "engine/assets/bound_event.h"
#include "ui/root/ui_canvas_element.h"

namespace switchback {

class LayoutElement;
class RectTransform;

/// Has the layout element on its object ask for another rectangle's height, but never more than its authored one.
class LayoutElementSizeFitter : public UICanvasElement {
public:
    void Fields(FieldVisitor& field) override;

    Ref<RectTransform> Target;
    /// Raised a frame after each change, when the layout has caught up.
    BoundEvent<> OnLayoutElementChanged;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    float _maxHeight = 0.0f;
    Ref<LayoutElement> _layoutElement;
    bool _layoutElementChanged = false;
};

}  // namespace switchback
