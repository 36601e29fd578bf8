/*
 * Compares addresses, so the interactor must be the very body under control; it answers false
 * while there is no player.
 */
#include "world/player/interactor_extender.h"

#include "game/game.h"
#include "world/characters/game_character_movement.h"
#include "world/player/game_player.h"

namespace switchback {

bool InteractorExtender::IsPlayer(const IInteractor& interactor) {
    const Ref<GamePlayer>& player = Game::Instance().Player();
    return player && player->ControlledCharacter().Get() == &interactor;
}

}  // namespace switchback
