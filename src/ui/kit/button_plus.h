#pragma once

#include "engine/widgets/controls/button.h"
#include "foundation/scene/companions.h"
#include "ui/kit/control_plus.h"

namespace switchback {

/// A button with looks for being disabled and highlighted. It keeps its authored look until its state first changes.
class ButtonPlus : public ControlPlus {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    const Ref<switchback::Button>& Button() const { return _button.Get(Owner()); }
    BoundEvent<>& OnClick();

    bool IsHighlighted() const { return _isHighlighted; }
    void SetIsHighlighted(bool isHighlighted);

    void Refresh() override;

protected:
    void OnCreate() override { TryInitialize(); }

    Control& GetControl() const override { return *Button(); }
    void FillDefaults(UIOverrides& defaults) const override;

private:
    UIOverrides _disabledOverrides;
    UIOverrides _highlightedOverrides;

    GetOrAdd<switchback::Button> _button;
    bool _isHighlighted = false;
};

}  // namespace switchback
