#pragma once

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/scene/component.h"

namespace switchback {

/// Lets content react to this component being enabled and disabled.
class EnableListener : public Component {
public:
    void Fields(FieldVisitor& field) override {
        Component::Fields(field);
        field("OnEnableEvent", OnEnableEvent);
        field("OnDisableEvent", OnDisableEvent);
    }

    BoundEvent<> OnEnableEvent;
    BoundEvent<> OnDisableEvent;

protected:
    void OnEnable() override { OnEnableEvent.Raise(); }
    void OnDisable() override { OnDisableEvent.Raise(); }
};

}  // namespace switchback
