/*
 * Chooses which of the registered interactables is in use and runs its begin and end hooks.
 * Registration, removal and changed answers update the lists, and each change of the current one
 * goes through `SetCurrentInteractable`. Those that turned to refusing are held in a separate
 * list, so that they too hear when this is disabled.
 */
#include "foundation/interaction/simple_interactor.h"

#include "engine/scene/transform.h"
#include "foundation/geometry/vector3_utils.h"

namespace switchback {

void SimpleInteractor::RegisterInteractable(IInteractable& interactable) {
    std::erase(_refusingInteractables, &interactable);
    _interactables.emplace_back(interactable);
    // A refusing interactable stays registered and can be chosen later. A newcomer needs a
    // strictly higher priority to take over: 1 displaces 0, but another 0 does not, however near
    // it is.
    if (interactable.CanInteract(*this) &&
        (!_currentInteractable || interactable.Priority() > _currentInteractable->Priority())) {
        SetCurrentInteractable(interactable);
    }
}

void SimpleInteractor::UnregisterInteractable(IInteractable& interactable) {
    std::erase(_refusingInteractables, &interactable);
    const auto entry = std::find(_interactables.begin(), _interactables.end(), &interactable);
    if (entry == _interactables.end()) {
        return;
    }
    // Removed before a successor is sought, or the same one could be chosen again.
    _interactables.erase(entry);
    if (_currentInteractable == &interactable) {
        TryUpdateCurrentInteractable();
    }
}

void SimpleInteractor::OnCanInteractChanged(IInteractable& interactable) {
    const bool isRegistered = std::count(_interactables.begin(), _interactables.end(), &interactable) > 0;
    if (interactable.CanInteract(*this)) {
        if (!isRegistered) {
            RegisterInteractable(interactable);
        }
        return;
    }
    if (isRegistered) {
        UnregisterInteractable(interactable);
    }
    // Erasing before adding keeps a single entry however often the refusal is reported.
    std::erase(_refusingInteractables, &interactable);
    _refusingInteractables.emplace_back(interactable);
}

void SimpleInteractor::TryUpdateCurrentInteractable() {
    SetCurrentInteractable(BestInteractable());
}

Ref<IInteractable> SimpleInteractor::BestInteractable() {
    // Distance is taken from a point ahead, which favours what is in front: from the origin facing
    // +z, a candidate at z = 1 scores 0 and one at z = -1 scores 4.
    const Vector3 ahead = GetTransform().Position() + GetTransform().Forward();
    Ref<IInteractable> best;
    float bestDistance = Infinity;
    // Runs over a copy, since `CanInteract` may call code that changes the list.
    for (const Ref<IInteractable>& candidate : std::vector(_interactables)) {
        if (!candidate || !candidate->CanInteract(*this)) {
            continue;
        }
        const float distance = Vector3Utils::SqrDistanceXZ(ahead, candidate->GetTransform().Position());
        // Priority decides before distance: priority 2 at squared distance 9 beats priority 1 at
        // 1. A full tie keeps the one registered earlier.
        if (!best || candidate->Priority() > best->Priority() ||
            (candidate->Priority() == best->Priority() && distance < bestDistance)) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

void SimpleInteractor::SetDisableInteractions(bool disableInteractions) {
    // Stores the new flag and compares the old one, so repeating a setting runs no hook. The
    // current interactable is kept while interactions are disabled, and enabling them begins it
    // again.
    if (std::exchange(_disableInteractions, disableInteractions) == disableInteractions || !_currentInteractable) {
        return;
    }
    if (disableInteractions) {
        _currentInteractable->OnEndInteract(*this);
    } else {
        _currentInteractable->OnBeginInteract(*this);
    }
}

void SimpleInteractor::OnDisable() {
    // Both lists are emptied before anyone is told, so a hook that comes back here finds nothing
    // to select. The interactables forget this interactor before the last call ends the current
    // interaction.
    std::vector<Ref<IInteractable>> known = std::exchange(_interactables, {});
    known.insert(known.end(), _refusingInteractables.begin(), _refusingInteractables.end());
    _refusingInteractables.clear();
    for (const Ref<IInteractable>& interactable : known) {
        if (interactable) {
            interactable->OnInteractorDisable(*this);
        }
    }
    SetCurrentInteractable(nullptr);
}

void SimpleInteractor::SetCurrentInteractable(Ref<IInteractable> interactable) {
    // While an end hook runs, nested changes are ignored, or the same interaction could be ended
    // twice. The outer call completes the switch.
    if (interactable == _currentInteractable || _isEndingInteraction) {
        return;
    }
    if (_currentInteractable && !_disableInteractions) {
        _isEndingInteraction = true;
        Guarded([&] { _currentInteractable->OnEndInteract(*this); });
        _isEndingInteraction = false;
        // The hook may have taken the successor away.
        if (!interactable.IsEmpty() && std::ranges::count(_interactables, interactable) == 0) {
            interactable = BestInteractable();
        }
    }
    // Set before the begin hook, so that a change made by the hook starts from the new state.
    _currentInteractable = interactable;
    if (interactable && !_disableInteractions) {
        interactable->OnBeginInteract(*this);
    }
    // Raised even if interactions are disabled or nothing is current any more.
    InteractionChanged.Raise(*this);
}

}  // namespace switchback
