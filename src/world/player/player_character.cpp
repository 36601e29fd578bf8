/*
 * Forwards to the current player's inventory; the player must already exist.
 */
#include "world/player/player_character.h"

#include "game/game.h"
#include "world/player/game_player.h"

namespace switchback {

IInventory& PlayerCharacter::Inventory() {
    return Game::Instance().Player()->Inventory();
}

}  // namespace switchback
