#pragma once

#include <optional>

#include "ui/root/ui_screen_space_canvas.h"

namespace switchback {

/// A screen that stands on the stack of open menus while it is shown, and keeps the heads-up display hidden.
class UIMenu : public UIScreenSpaceCanvas {
public:
    /// A popup: it bounces in over the darkened, blurred world. Any other menu covers the whole screen.
    virtual bool FadeBackground() const { return false; }
    virtual bool DisableMainCamera() const { return !FadeBackground(); }

    /// The order that content gave its canvas, if that sorts on its own.
    std::optional<int> DefaultOverrideSortingOrder() const { return _defaultOverrideSortingOrder; }
    void SetDefaultOverrideSortingOrder(std::optional<int> order) { _defaultOverrideSortingOrder = order; }

    /// Real seconds.
    float CanvasFadeDuration() const { return FadeBackground() ? 0.15f : 0.1f; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine OnShow() override;
    Routine OnHide() override;

private:
    std::optional<int> _defaultOverrideSortingOrder;
};

}  // namespace switchback
