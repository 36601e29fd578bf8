#pragma once

#include "engine/scene/component.h"

namespace switchback {

/// Keeps a component enabled while the player is in this object's trigger.
class EnableOnPlayerTrigger : public Component {
public:
    void Fields(FieldVisitor& field) override;

    Ref<Component> Behaviour;

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;
};

}  // namespace switchback
