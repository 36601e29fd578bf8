#pragma once

#include <functional>

#include "foundation/interaction/interactable.h"

namespace switchback {

/// An interactable whose rules come from another component. Without them anybody may use it, to no effect.
class DelegateInteractable : public Interactable {
public:
    using CanInteractEventHandler = std::function<bool(DelegateInteractable& sender, IInteractor& interactor)>;
    using InteractEventHandler = std::function<void(DelegateInteractable& sender, IInteractor& interactor)>;

    /// Any of them may be empty. They are kept for as long as this lives, so capture a `Ref`, not `this`.
    void Set(CanInteractEventHandler canInteract, InteractEventHandler beginInteract, InteractEventHandler endInteract);

    bool CanInteract(IInteractor& interactor) override;
    void OnBeginInteract(IInteractor& interactor) override;
    void OnEndInteract(IInteractor& interactor) override;

private:
    CanInteractEventHandler _canInteract;
    InteractEventHandler _beginInteract;
    InteractEventHandler _endInteract;
};

}  // namespace switchback
