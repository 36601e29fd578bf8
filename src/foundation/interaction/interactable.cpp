/*
 * Keeps the list of interactors standing in a trigger and registers or unregisters itself with
 * them. Contacts arrive at a listener on the trigger's object, which passes them to `Enter` and
 * `Leave`. Calls to an interactor can run hooks that come back here and change the list, so loops
 * run over a copy and check membership again before each call.
 */
#include "foundation/interaction/interactable.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "foundation/geometry/vector_extenders.h"
#include "foundation/sound/audio_source_plus.h"

namespace switchback {
namespace {

bool IsPresent(const Ref<IInteractor>& interactor) {
    return interactor && !interactor->IsDestroyed();
}

}  // namespace

void Interactable::RemoteTriggerListener::OnTriggerEnter(Collider& other) {
    if (const auto interactor = other.Owner().Find<IInteractor>(); interactor && Interactable) {
        Interactable->Enter(*interactor);
    }
}

void Interactable::RemoteTriggerListener::OnTriggerExit(Collider& other) {
    if (const auto interactor = other.Owner().Find<IInteractor>(); interactor && Interactable) {
        Interactable->Leave(*interactor);
    }
}

void Interactable::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_trigger", _trigger);
}

Vector3 Interactable::UITargetPosition() const {
    return GetTransform().Position() + Vectors::Up;
}

Vector3 Interactable::TriggerPosition() const {
    return Vector3Extender::Y(_trigger->WorldBounds().center, GetTransform().Position().y);
}

void Interactable::OnInteractorDisable(IInteractor& interactor) {
    // Only the entry is dropped, with no call back to the interactor. From then on it counts as
    // outside until it enters again.
    std::erase(_enteredInteractors, &interactor);
}

void Interactable::NotifyCanInteractChanged() {
    for (const Ref<IInteractor>& interactor : EnteredInteractors()) {
        if (IsInside(interactor)) {
            interactor->OnCanInteractChanged(*this);
        }
    }
}

void Interactable::RestartInteractions() {
    for (const Ref<IInteractor>& interactor : EnteredInteractors()) {
        RestartInteraction(interactor);
    }
}

void Interactable::RestartInteraction(const Ref<IInteractor>& interactor) {
    if (IsInside(interactor)) {
        interactor->UnregisterInteractable(*this);
    }
    // Unregistering can run an end hook that removes the interactor, hence the second check. The
    // entry itself stays in the list, so the interactor still counts as inside when it is asked to
    // reconsider.
    if (IsInside(interactor)) {
        interactor->OnCanInteractChanged(*this);
    }
}

void Interactable::OnCreate() {
    // An assigned trigger takes precedence. It has to be settled before the listener is attached,
    // since the listener goes on the trigger's object.
    if (!_trigger) {
        _trigger = Owner().Find<Collider>();
    }
    AudioSourcePlus = Owner().Find<switchback::AudioSourcePlus>();
    _remoteTriggerListener = _trigger->Owner().Attach<RemoteTriggerListener>();
    _remoteTriggerListener->Interactable = this;
    // Brings the collider in line with a component that starts out disabled.
    _trigger->SetEnabled(Enabled());
}

void Interactable::OnEnable() {
    _trigger->SetEnabled(true);
}

void Interactable::OnDisable() {
    // Emptied first, so that an end hook that reports a change cannot offer this to anybody again.
    for (const Ref<IInteractor>& interactor : std::exchange(_enteredInteractors, {})) {
        if (IsPresent(interactor)) {
            interactor->UnregisterInteractable(*this);
        }
    }
    if (_trigger) {
        _trigger->SetEnabled(false);
    }
}

void Interactable::OnDestroy() {
    // The listener may sit on another object, so it is not sure to go away together with this one.
    Destroy(_remoteTriggerListener);
}

void Interactable::Enter(IInteractor& interactor) {
    std::erase_if(_enteredInteractors, std::not_fn(IsPresent));
    // An interactor already listed, for example one entering with a second collider, is not
    // registered twice.
    if (!IsInside(interactor)) {
        // Listed before registering, because registering may start the interaction at once and its
        // hook must already find the interactor inside.
        _enteredInteractors.emplace_back(interactor);
        interactor.RegisterInteractable(*this);
    }
}

void Interactable::Leave(IInteractor& interactor) {
    // The entry goes first, so a change reported by the end hook no longer reaches this
    // interactor. An exit without an entry does nothing.
    if (std::erase(_enteredInteractors, &interactor) > 0) {
        interactor.UnregisterInteractable(*this);
    }
}

bool Interactable::IsInside(const Ref<IInteractor>& interactor) const {
    return IsPresent(interactor) && std::ranges::count(_enteredInteractors, interactor) > 0;
}

}  // namespace switchback
