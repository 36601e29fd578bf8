/*
 * Passes interactions on to the base class, at once for others but for the player through a
 * routine that follows the joystick. That routine waits until the stick is let go, begins the
 * interaction, ends it at the next touch and starts over, until the player leaves or may no longer
 * interact. The end can come from the routine or from `OnEndInteract`, so both go through
 * `EndPlayerInteraction`, which sends it once.
 */
#include "world/player/delegate_player_hold_interactable.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "game/game.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

bool IsJoystickHeld() {
    return Game::Instance().Player()->MoveInputHeld();
}

}  // namespace

void DelegatePlayerHoldInteractable::Fields(FieldVisitor& field) {
    DelegateInteractable::Fields(field);
    field("_needToStartHoldingInputFirst", _needToStartHoldingInputFirst);
}

void DelegatePlayerHoldInteractable::OnBeginInteract(IInteractor& interactor) {
    if (GamePlayer::IsPlayer(interactor)) {
        _playerInteractor = interactor;
        _playerConfirmRoutineHandle.Kill();
        _playerConfirmRoutineHandle = Routines::Start(FollowJoystick(interactor), interactor.Owner());
    } else {
        DelegateInteractable::OnBeginInteract(interactor);
    }
}

void DelegatePlayerHoldInteractable::OnEndInteract(IInteractor& interactor) {
    // Compared with the remembered interactor, because the controlled body may have changed since
    // the interaction began.
    if (_playerInteractor == &interactor) {
        _playerInteractor = nullptr;
        _playerConfirmRoutineHandle.Kill();
        EndPlayerInteraction(interactor);
    } else {
        DelegateInteractable::OnEndInteract(interactor);
    }
}

Routine DelegatePlayerHoldInteractable::FollowJoystick(Ref<IInteractor> player) {
    if (Enabled() && _needToStartHoldingInputFirst) {
        co_await Until(IsJoystickHeld);
    }
    // The owner's handlers may end the interaction at any point, even before this routine has a handle to be killed by.
    while (Enabled() && _playerInteractor == player) {
        co_await AwaitConfirmation();
        if (!CanInteract(*player)) {
            _playerInteractor = nullptr;
            co_return;
        }
        // Raised before the base call: a handler may end the interaction from inside it, and the
        // matching end goes out only if this is set.
        _isPlayerHoldInteracting = true;
        DelegateInteractable::OnBeginInteract(*player);

        co_await Until(IsJoystickHeld);
        EndPlayerInteraction(*player);
    }
}

Routine DelegatePlayerHoldInteractable::AwaitConfirmation() {
    co_await Until(std::not_fn(IsJoystickHeld));
    // With a duration of 0.5, a touch seen at 10.3 s puts the confirmation off to 10.8 s. The
    // default of -1 skips the loop, so letting go is enough.
    for (double lastTouch = Time::Now(); Time::Now() - lastTouch < _confirmDuration;) {
        co_await NextFrame();
        if (IsJoystickHeld()) {
            lastTouch = Time::Now();
        }
    }
}

void DelegatePlayerHoldInteractable::EndPlayerInteraction(IInteractor& player) {
    if (std::exchange(_isPlayerHoldInteracting, false)) {
        DelegateInteractable::OnEndInteract(player);
    }
}

}  // namespace switchback
