#pragma once

#include "engine/widgets/controls/control.h"
#include "ui/kit/ui_overrides.h"

namespace switchback {

/// What `ButtonPlus` and `TogglePlus` share: a control on the same object whose states have looks of their own.
class ControlPlus : public Component {
public:
    void Operations(OperationVisitor& operation) override;

    bool Interactable() const { return GetControl().IsInteractable(); }
    void SetInteractable(bool interactable);

    /// Once, records the authored look as the default one. The control's face is hidden while it is not interactable.
    void TryInitialize();
    /// Applies the look of the present state.
    virtual void Refresh() = 0;

protected:
    virtual Control& GetControl() const = 0;
    /// Records, with `UIOverrides::FillDefault`, whatever any state changes.
    virtual void FillDefaults(UIOverrides& defaults) const = 0;

    const UIOverrides& DefaultOverrides() const { return _defaultOverrides; }

private:
    UIOverrides _defaultOverrides;
    bool _isInitialized = false;
};

}  // namespace switchback
