/*
 * Turns changes of the enabled flag and of the owner's activity into the matching callbacks.
 * `CatchUp` compares what should run with what does, so calling it again without a change does
 * nothing.
 */
#include "engine/scene/component.h"

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/scene/log.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/scene_graph.h"

namespace switchback {

void Component::Fields(FieldVisitor& field) {
    field("enabled", _isEnabled);
}

void Component::Operations(OperationVisitor& operation) {
    operation("SetEnabled", this, &Component::SetEnabled);
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    // Before creation the flag is just stored, and `CatchUp` reads it later.
    if (_isCreated) {
        CatchUp();
    }
}

RoutineHandle Component::StartRoutine(Routine routine, Segment segment) {
    return Routines::Start(std::move(routine), *_owner, segment);
}

void Component::CatchUp() {
    const auto isLive = [this] { return !_isDying && _owner->IsActiveInHierarchy(); };
    if (!_isCreated && isLive()) {
        _isCreated = true;
        _isInCreateStep = true;
        Guarded([this] { OnCreate(); });
        _isInCreateStep = false;
    }

    const bool shouldRun = _isEnabled && isLive();
    // If `OnCreate` calls `SetEnabled(false)`, the nested call returns here; the outer one then
    // finds false on both sides and skips `OnEnable`.
    if (_isInCreateStep || shouldRun == _isRunning) {
        return;
    }
    _isRunning = shouldRun;
    if (shouldRun) {
        PerEngine<SceneGraph>().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

void Component::RunDestroyStep() {
    if (std::exchange(_isCreated, false)) {
        Guarded([this] { OnDestroy(); });
    }
}

}  // namespace switchback
