/*
 * Runs the mending worker as three routines that hand over to one another through SetState.
 * Waiting polls the camp for a tent that needs repair, mending walks into it and stays until the
 * need is gone, and going to rest walks back while still polling. The chosen tent passes between
 * them in _targetTent. Each routine waits a frame before it may change the state, as RunState
 * requires.
 */
#include "world/workers/reparator_ai.h"

#include "engine/assets/fields.h"
#include "engine/scene/transform.h"
#include "foundation/geometry/vector3_utils.h"
#include "world/camps/camp.h"
#include "world/economy/building.h"

namespace switchback {
namespace {

constexpr float NavigationCheckSeconds = 0.1f;
constexpr float CheckSeconds = 0.2f;
// Within the tent's trigger, where the tent counts it as mending.
constexpr float AtTentSquared = 0.8f * 0.8f;
// With a check each 0.2 s, the tool glints about every 0.4 s spent at the tent.
constexpr int ChecksPerBlow = 2;

/// A save may call a tent worn out that is not pitched, and nobody can stand in that.
bool NeedsRepair(const Ref<Tent>& tent) {
    return tent && !tent->IsRepaired() && tent->IsBuilt();
}

}  // namespace

ReparatorAI::ReparatorAI() : WorkerAI(NavigationCheckSeconds) {}

void ReparatorAI::Fields(FieldVisitor& field) {
    WorkerAI::Fields(field);
    field("_camp", _camp);
}

void ReparatorAI::SetState(StateType state) {
    // Setting the current state again leaves its routine running instead of starting it over.
    if (std::exchange(_state, state) != state) {
        RunState(RoutineOf(state));
    }
}

bool ReparatorAI::TryGetTentToRepair(Ref<Tent>& tent) const {
    const std::vector<Ref<Tent>>& tents = _camp->Tents();
    const auto found = std::ranges::find_if(tents, NeedsRepair);
    // Finding none clears the caller's reference, so no earlier target lingers in it.
    tent = found != tents.end() ? *found : nullptr;
    return tent.IsAlive();
}

void ReparatorAI::OnCreate() {
    WorkerAI::OnCreate();
    if (!_camp) {
        _camp = Owner().FindInParents<Camp>();
    }
}

Routine ReparatorAI::RoutineOf(StateType state) {
    switch (state) {
        case StateType::Idle:
            return Idle();
        case StateType::Repair:
            return Repair();
        case StateType::GoToRest:
            return GoToRest();
        case StateType::None:
            break;
    }
    return {};
}

Routine ReparatorAI::Idle() {
    for (co_await NextFrame(); Enabled(); co_await Seconds(CheckSeconds)) {
        if (TryGetTentToRepair(_targetTent)) {
            SetState(StateType::Repair);
            co_return;
        }
    }
}

Routine ReparatorAI::Repair() {
    int checkCount = 0;
    for (co_await NextFrame(); NeedsRepair(_targetTent); co_await Seconds(CheckSeconds)) {
        const Vector3 tent = _targetTent->GetTransform().Position();
        const bool isAtTent = Vector3Utils::SqrDistanceXZ(GetTransform().Position(), tent) <= AtTentSquared;
        if (isAtTent && ++checkCount % ChecksPerBlow == 0) {
            GlintTool();
        }
        // Ordered anew on each check, even after arrival, which brings the worker back if it is
        // moved off the spot.
        WalkTo(tent);
    }
    SetState(StateType::GoToRest);
}

Routine ReparatorAI::GoToRest() {
    co_await NextFrame();
    // The walk is ordered before IsWalking is first asked. Without a spot and with no walk under
    // way, one round leads to Idle.
    do {
        if (const Ref<Building>& spot = _camp->ReparatorSpotBuilding()) {
            WalkTo(spot->GetTransform().Position());
        }
        if (TryGetTentToRepair(_targetTent)) {
            SetState(StateType::Repair);
            co_return;
        }
        co_await Seconds(CheckSeconds);
    } while (IsWalking());
    SetState(StateType::Idle);
}

}  // namespace switchback
