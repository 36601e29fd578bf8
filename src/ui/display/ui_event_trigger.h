#pragma once

#include "engine/assets/bound_event.h"
#include "engine/scene/component.h"

namespace switchback {

/// Raises events bound in content when it is switched on and off.
class UIEventTrigger : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override { _onEnable.Raise(); }
    void OnDisable() override { _onDisable.Raise(); }

private:
    BoundEvent<> _onEnable;
    BoundEvent<> _onDisable;
};

}  // namespace switchback
