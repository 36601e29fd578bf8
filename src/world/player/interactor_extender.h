#pragma once

namespace switchback {

class IInteractor;

namespace InteractorExtender {

/// Whether this is the body that the player controls. Unlike `GamePlayer::IsPlayer` it expects a game to exist.
bool IsPlayer(const IInteractor& interactor);

}  // namespace InteractorExtender
}  // namespace switchback
