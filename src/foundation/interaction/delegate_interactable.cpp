/*
 * Forwards the permission query and the begin and end hooks to replaceable handlers.
 */
#include "foundation/interaction/delegate_interactable.h"

namespace switchback {

// Replaces all three handlers and tells nobody; if the answer changes for those already inside,
// follow with `NotifyCanInteractChanged` or `RestartInteractions`.
void DelegateInteractable::Set(CanInteractEventHandler canInteract, InteractEventHandler beginInteract,
                               InteractEventHandler endInteract) {
    _canInteract = std::move(canInteract);
    _beginInteract = std::move(beginInteract);
    _endInteract = std::move(endInteract);
}

// Each handler runs as a copy, because it may call `Set`.

bool DelegateInteractable::CanInteract(IInteractor& interactor) {
    const auto handler = _canInteract;
    // The test for emptiness comes first because calling an empty `std::function` throws.
    return !handler || handler(*this, interactor);
}

void DelegateInteractable::OnBeginInteract(IInteractor& interactor) {
    if (const auto handler = _beginInteract) {
        handler(*this, interactor);
    }
}

void DelegateInteractable::OnEndInteract(IInteractor& interactor) {
    if (const auto handler = _endInteract) {
        handler(*this, interactor);
    }
}

}  // namespace switchback
