#pragma once

#include "engine/widgets/controls/toggle.h"
#include "foundation/scene/companions.h"
#include "ui/kit/control_plus.h"

namespace switchback {

/// A toggle with looks for being off and disabled; its authored look is the one for on. Those two are applied over
/// whatever look came before, so they should set the same things.
class TogglePlus : public ControlPlus {
public:
    void Fields(FieldVisitor& field) override;

    const Ref<switchback::Toggle>& Toggle() const { return _toggle.Get(Owner()); }
    BoundEvent<bool>& OnValueChanged();

    bool IsOn() const { return Toggle()->IsOn(); }
    void SetIsOn(bool isOn);

    void Refresh() override;

protected:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

    Control& GetControl() const override { return *Toggle(); }
    void FillDefaults(UIOverrides& defaults) const override;

private:
    UIOverrides _offOverrides;
    UIOverrides _disabledOverrides;

    GetOrAdd<switchback::Toggle> _toggle;
};

}  // namespace switchback
