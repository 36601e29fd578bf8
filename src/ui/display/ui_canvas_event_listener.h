#pragma once

#include <functional>

#include "engine/assets/bound_event.h"
#include "ui/root/ui_canvas_element.h"

namespace switchback {

/// Raises events as its screen is shown and hidden, one of them already at creation. It stays enabled throughout.
class UICanvasEventListener : public UICanvasElement {
public:
    void Fields(FieldVisitor& field) override;

    /// These also call the action at once when there is a screen and it is in that state now.
    void AddOnCanvasShownListener(const Ref<const Object>& owner, const std::function<void()>& action);
    void AddOnCanvasHiddenListener(const Ref<const Object>& owner, const std::function<void()>& action);

protected:
    void OnCanvasShown() override { _onCanvasShown.Raise(); }
    void OnCanvasHidden() override { _onCanvasHidden.Raise(); }

private:
    BoundEvent<> _onCanvasShown;
    BoundEvent<> _onCanvasHidden;
};

}  // namespace switchback
