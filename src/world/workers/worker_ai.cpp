/*
 * Puts a worker on duty once navigation is enabled and takes it off when disabled. Enabling starts
 * a routine that polls navigation and then calls SetOnDuty, from which the derived classes start
 * their state routines through RunState. Walk orders go to the body's navigator, or wait in
 * _postponedWalk while it crosses an off-mesh link.
 */
#include "world/workers/worker_ai.h"

#include "engine/assets/fields.h"
#include "navigation/service/navigation.h"
#include "presentation/effects/tool_fx.h"
#include "world/characters/carry_character.h"
#include "world/characters/npc_character.h"

namespace switchback {
namespace {

// Warm, so that it reads as work against the red of a warning.
constexpr Color GlintColor{1.0f, 0.86f, 0.4f, 0.9f};
constexpr float GlintSeconds = 0.3f;

}  // namespace

void WorkerAI::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_tool", _tool);
}

void WorkerAI::RunState(Routine routine) {
    // State routines get here through their own SetState, so the routine killed may be the caller.
    _stateRoutineHandle.Kill();
    _stateRoutineHandle = StartRoutine(std::move(routine));
}

ItemPile& WorkerAI::Pile() const {
    return *_npcCharacter->GetCarryCharacter().GetItemPile();
}

Navigator& WorkerAI::GetNavigator() const {
    return _npcCharacter->GetNavigator();
}

void WorkerAI::WalkTo(Vector3 position) {
    if (GetNavigator().IsOnOffMeshLink()) {
        _postponedWalk = position;
    } else {
        _postponedWalk.reset();
        GetNavigator().MoveTo(position, true);
    }
}

void WorkerAI::StopWalking() {
    _postponedWalk.reset();
    // A crossing is left to finish, so IsWalking stays true until it ends.
    if (!GetNavigator().IsOnOffMeshLink()) {
        GetNavigator().Stop();
    }
}

bool WorkerAI::IsWalking() const {
    return _postponedWalk || GetNavigator().IsOnOffMeshLink() || GetNavigator().IsMoving();
}

void WorkerAI::GlintTool() const {
    if (_tool) {
        _tool->Flash(GlintColor, GlintSeconds);
    }
}

void WorkerAI::OnCreate() {
    _npcCharacter = Owner().Find<switchback::NPCCharacter>();
}

void WorkerAI::OnStart() {
    _isInitialized = true;
    // OnEnable does nothing before this point, so the first report comes from here and later ones
    // from enabling.
    OnEnable();
}

void WorkerAI::OnEnable() {
    if (_isInitialized) {
        _reportHandle = StartRoutine(ReportForDuty());
    }
}

void WorkerAI::OnFrame() {
    if (_postponedWalk) {
        WalkTo(*_postponedWalk);
    }
}

void WorkerAI::OnDisable() {
    // Killed first, or a pending report could put a disabled worker on duty.
    _reportHandle.Kill();
    _postponedWalk.reset();
    SetOnDuty(false);
}

Routine WorkerAI::ReportForDuty() {
    while (!Navigation::Instance().Enabled()) {
        co_await Seconds(_navigationCheckSeconds);
    }
    SetOnDuty(true);
}

}  // namespace switchback
