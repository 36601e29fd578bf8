/*
 * Pairs targets with the ranges whose trigger colliders they touch, through a per-engine table
 * from collider to range. A trigger event on the target looks the range up there; then the target
 * records the range, and the range lists the target and raises its event. Disabling either side
 * takes the pair out of both lists.
 */
#include "world/characters/action_range.h"

#include "engine/physics/collider.h"
#include "engine/scene/per_engine.h"

namespace switchback {
namespace {

ActionRange::ColliderTable& Ranges() {
    return PerEngine<ActionRange::ColliderTable>();
}

}  // namespace

const ActionRange::ColliderTable& ActionRange::ColliderToActionRanges() {
    return Ranges();
}

Ref<ActionRange> ActionRange::TryGetFrom(const Ref<Collider>& collider) {
    const auto found = Ranges().find(collider);
    return found == Ranges().end() ? nullptr : found->second;
}

void ActionRange::RegisterTarget(const Ref<ActionRangeTarget>& target) {
    if (target) {
        _targets.push_back(target);
        TargetEntered.Raise(*this, *target);
    }
}

// By value, so that a reference into _targets would survive the erase, which moves the elements.
void ActionRange::UnregisterTarget(Ref<ActionRangeTarget> target) {
    if (target) {
        std::erase(_targets, target);
        TargetExited.Raise(*this, *target);
    }
}

void ActionRange::OnCreate() {
    _collider = Owner().Find<Collider>();
    _collider->SetEnabled(Enabled());
    Ranges()[_collider] = this;
}

void ActionRange::OnEnable() {
    _collider->SetEnabled(true);
}

void ActionRange::OnDisable() {
    // A copy, because each target calls back into UnregisterTarget, which erases from _targets.
    // Targets that entered as A, B, C leave as C, B, A.
    const std::vector lastFirst(_targets.rbegin(), _targets.rend());
    for (const Ref<ActionRangeTarget>& target : lastFirst) {
        if (target) {
            target->OnUnregisterTarget(*this);
        }
    }
    _targets.clear();
    if (_collider) {
        _collider->SetEnabled(false);
    }
}

void ActionRange::OnDestroy() {
    Ranges().erase(_collider);
}

void ActionRangeTarget::OnUnregisterTarget(ActionRange& range) {
    std::erase(_enteredActionRanges, &range);
    range.UnregisterTarget(this);
}

void ActionRangeTarget::OnTriggerEnter(Collider& other) {
    const Ref<ActionRange> range = ActionRange::TryGetFrom(other);
    if (range && std::ranges::count(_enteredActionRanges, range) == 0) {
        _enteredActionRanges.push_back(range);
        range->RegisterTarget(this);
    }
}

void ActionRangeTarget::OnTriggerExit(Collider& other) {
    if (const Ref<ActionRange> range = ActionRange::TryGetFrom(other)) {
        OnUnregisterTarget(*range);
    }
}

void ActionRangeTarget::OnDisable() {
    // Emptied before the loop, so that handlers of TargetExited already find this target in no
    // range.
    for (const Ref<ActionRange>& range : std::exchange(_enteredActionRanges, {})) {
        if (range) {
            range->UnregisterTarget(this);
        }
    }
}

}  // namespace switchback
