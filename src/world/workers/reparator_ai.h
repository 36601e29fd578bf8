#pragma once

#include "world/workers/worker_ai.h"

namespace switchback {

class Camp;
class Tent;

/// Mends the worn-out tents of one camp by standing in them, and rests at the camp's repairer's spot in between.
class ReparatorAI : public WorkerAI {
public:
    enum class StateType { None = 0, Idle = 1, Repair = 2, GoToRest = 3 };

    ReparatorAI();

    void Fields(FieldVisitor& field) override;

    StateType State() const { return _state; }
    void SetState(StateType state);

    /// The first worn-out one in the camp's order.
    bool TryGetTentToRepair(Ref<Tent>& tent) const;

protected:
    void OnCreate() override;
    void SetOnDuty(bool isOnDuty) override { SetState(isOnDuty ? StateType::Idle : StateType::None); }

private:
    Routine RoutineOf(StateType state);
    Routine Idle();
    Routine Repair();
    Routine GoToRest();

    Ref<Camp> _camp;  ///< By default the one it lies under.

    StateType _state = StateType::None;
    Ref<Tent> _targetTent;
};

}  // namespace switchback
