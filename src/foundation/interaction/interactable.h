#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/interaction/interaction.h"

namespace switchback {

class AudioSourcePlus;

/// Base of the things that are used by standing in their trigger. It offers itself to every interactor that enters,
/// and its trigger is on exactly while it is enabled. A subclass that extends a step calls the base first.
class Interactable : public Component, public IInteractable {
public:
    /// Sits on the trigger's object, which need not be the interactable's, and passes its contacts on.
    class RemoteTriggerListener : public Component {
    public:
        Ref<switchback::Interactable> Interactable;

    protected:
        void OnTriggerEnter(Collider& other) override;
        void OnTriggerExit(Collider& other) override;
    };

    void Fields(FieldVisitor& field) override;

    Transform& GetTransform() const final { return Component::GetTransform(); }
    int Priority() const override { return 0; }
    float MaxAngle() const override { return Infinity; }
    Ref<Collider> Trigger() const final { return _trigger; }
    Vector3 UITargetPosition() const override;
    Ref<Transform> HeadTrackingTarget() const override { return {}; }
    void OnInteractorDisable(IInteractor& interactor) final;

    /// Where to walk to in order to use it: the middle of the trigger, at the interactable's own height.
    Vector3 TriggerPosition() const;

    /// Call when the answer of `CanInteract` may have changed. It does not start those who were refused as they
    /// entered; `RestartInteractions` does.
    void NotifyCanInteractChanged();
    /// As if everybody inside stepped out and in again.
    void RestartInteractions();

    /// The sound emitter on the same object, if there is one.
    Ref<switchback::AudioSourcePlus> AudioSourcePlus;

protected:
    /// Those who stand in the trigger, whether or not they use this.
    std::vector<Ref<IInteractor>> EnteredInteractors() const { return _enteredInteractors; }
    /// As if this one, if inside, stepped out and in again.
    void RestartInteraction(const Ref<IInteractor>& interactor);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Enter(IInteractor& interactor);
    void Leave(IInteractor& interactor);
    bool IsInside(const Ref<IInteractor>& interactor) const;

    Ref<Collider> _trigger;  ///< By default the collider on the same object.

    std::vector<Ref<IInteractor>> _enteredInteractors;  ///< In order of entering, each once.
    Ref<RemoteTriggerListener> _remoteTriggerListener;
};

}  // namespace switchback
