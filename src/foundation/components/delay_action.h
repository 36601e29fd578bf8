#pragma once

#include "engine/assets/bound_event.h"
#include "engine/scene/component.h"

namespace switchback {

/// Raises `Action` after a delay in game time. Deactivating the object cancels it; disabling the component does not.
class DelayAction : public Component {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Ignored while `IsRunning`.
    void StartDelay() { StartDelay(Delay); }
    void StartDelay(float delay);

    bool IsRunning() const { return _isRunning; }
    void SetIsRunning(bool isRunning) { _isRunning = isRunning; }

    bool AutoPlay = true;  ///< Starts each time the component is enabled.
    float Delay = 1.0f;
    BoundEvent<> Action;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine WaitAndAct(float delay);

    bool _isRunning = false;
    int _deactivationCount = 0;  ///< Tells a delay that its object was inactive, if only within one frame.
};

}  // namespace switchback
