#pragma once

#include "engine/assets/bound_event.h"
#include "engine/physics/collider.h"

namespace switchback {

/// Makes the collider of its object a trigger and, while enabled, reports what enters and leaves it.
class TriggerListener : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) final;
    void OnTriggerExit(Collider& other) final;

private:
    virtual void ReportEnter(Collider& other) = 0;
    virtual void ReportExit(Collider& other) = 0;

    Ref<Collider> _collider;
};

/// Reports to code.
class EventTriggerListener : public TriggerListener {
public:
    using EventHandler = Event<Collider&>;

    EventHandler Enter;
    EventHandler Exit;

private:
    void ReportEnter(Collider& other) override { Enter.Raise(other); }
    void ReportExit(Collider& other) override { Exit.Raise(other); }
};

/// Reports to calls bound in content, and to code.
class BindableTriggerListener : public TriggerListener {
public:
    void Fields(FieldVisitor& field) override;

    BoundEvent<Collider&> OnEnterEvent;
    BoundEvent<Collider&> OnExitEvent;

private:
    void ReportEnter(Collider& other) override { OnEnterEvent.Raise(other); }
    void ReportExit(Collider& other) override { OnExitEvent.Raise(other); }
};

}  // namespace switchback
