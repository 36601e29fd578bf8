#pragma once

#include "ui/root/ui_canvas_element.h"

namespace switchback {

class RectTransform;

/// A glint that sweeps across its parent every few seconds while its screen is shown.
class UIRayFX : public UICanvasElement {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RectTransform> _rectTransform;
};

}  // namespace switchback
