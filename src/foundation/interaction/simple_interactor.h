#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/interaction/interaction.h"
#include "foundation/scene/event_handler.h"

namespace switchback {

/// Uses one of the interactables it stands in. The one it uses stays current until it is left or one of a higher
/// priority comes; the next is the one nearest to a point just ahead.
class SimpleInteractor : public Component, public IInteractor {
public:
    SceneObject& Owner() const final { return Component::Owner(); }
    bool IsDestroyed() const final { return !IsAlive(); }

    void RegisterInteractable(IInteractable& interactable) final;
    void UnregisterInteractable(IInteractable& interactable) final;
    void OnCanInteractChanged(IInteractable& interactable) final;

    const Ref<IInteractable>& CurrentInteractable() const { return _currentInteractable; }
    /// Chooses afresh. Call it after a change of one's own that an interactable may care about.
    void TryUpdateCurrentInteractable();

    /// While set, an interactable still becomes current but is not used.
    bool DisableInteractions() const { return _disableInteractions; }
    void SetDisableInteractions(bool disableInteractions);

    /// Raised after every change of the current interactable.
    EventHandler<SimpleInteractor> InteractionChanged;

protected:
    void OnDisable() override;

private:
    Ref<IInteractable> BestInteractable();
    void SetCurrentInteractable(Ref<IInteractable> interactable);

    std::vector<Ref<IInteractable>> _interactables;  ///< In order of registering.
    /// Dropped because they refused, although this still stands in them.
    std::vector<Ref<IInteractable>> _refusingInteractables;
    Ref<IInteractable> _currentInteractable;
    bool _disableInteractions = false;
    bool _isEndingInteraction = false;  ///< An end hook is running; the change that called it picks the successor.
};

}  // namespace switchback
