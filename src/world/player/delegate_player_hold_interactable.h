#pragma once

#include "foundation/interaction/delegate_interactable.h"

namespace switchback {

/// Others use it as soon as they step in. The player uses it only while leaving the joystick alone.
class DelegatePlayerHoldInteractable : public DelegateInteractable {
public:
    void Fields(FieldVisitor& field) override;

    /// For how many seconds the finger must be off the joystick first.
    float ConfirmDuration() const { return _confirmDuration; }
    void SetConfirmDuration(float seconds) { _confirmDuration = seconds; }

    void OnBeginInteract(IInteractor& interactor) override;
    void OnEndInteract(IInteractor& interactor) override;

private:
    Routine FollowJoystick(Ref<IInteractor> player);
    Routine AwaitConfirmation();
    void EndPlayerInteraction(IInteractor& player);

    /// Keeps a player who was warped or pushed in from using it unawares.
    bool _needToStartHoldingInputFirst = true;

    float _confirmDuration = -1.0f;
    Ref<IInteractor> _playerInteractor;
    RoutineHandle _playerConfirmRoutineHandle;
    bool _isPlayerHoldInteracting = false;
};

}  // namespace switchback
