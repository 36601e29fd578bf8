#pragma once

#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"

namespace switchback {

class IInteractor;

/// Something that is used by standing in its trigger.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual Transform& GetTransform() const = 0;
    /// Of several within reach, the highest is used.
    virtual int Priority() const = 0;
    virtual float MaxAngle() const = 0;
    virtual Ref<Collider> Trigger() const = 0;
    /// Where widgets about it belong.
    virtual Vector3 UITargetPosition() const = 0;
    /// What its user looks at; may be empty.
    virtual Ref<Transform> HeadTrackingTarget() const = 0;

    virtual bool CanInteract(IInteractor& interactor) = 0;
    virtual void OnBeginInteract(IInteractor& interactor) = 0;
    virtual void OnEndInteract(IInteractor& interactor) = 0;
    /// The interactor was switched off and has forgotten this.
    virtual void OnInteractorDisable(IInteractor& interactor) = 0;
};

/// Somebody who uses interactables, one at a time.
class IInteractor {
public:
    virtual ~IInteractor() = default;

    virtual SceneObject& Owner() const = 0;
    virtual bool IsDestroyed() const { return false; }

    virtual void RegisterInteractable(IInteractable& interactable) = 0;
    virtual void UnregisterInteractable(IInteractable& interactable) = 0;
    virtual void OnCanInteractChanged(IInteractable& interactable) = 0;

    /// Looks for a `T` on the interactor's object.
    template <class T>
    bool TryGetComponent(Ref<T>& component) const {
        component = Owner().template Find<T>();
        return component.IsAlive();
    }
};

}  // namespace switchback
