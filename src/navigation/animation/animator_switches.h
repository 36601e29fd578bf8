#pragma once

#include "engine/animator/state_behaviour.h"
#include "foundation/numbers/min_max.h"

namespace switchback {

/// Pauses the animator when its state is entered: for a random time, or for good if the range does not lie above 0.
class SetDisableStateMachine : public StateBehaviour {
public:
    void Fields(FieldVisitor& field) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    MinMaxFloat _durationMinMax{-1.0f};  ///< Seconds.
};

/// Deactivates the animator's object when its state is entered.
class SetInactiveStateMachine : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

}  // namespace switchback
