/*
 * Adds the player component types to the registry passed in, one call per type. A component left
 * out of this list is not registered by this function, even if its class compiles.
 */
#include "world/types.h"

#include "engine/assets/type_registry.h"
#include "world/player/delegate_player_hold_interactable.h"
#include "world/player/enable_on_player_trigger.h"
#include "world/player/game_player.h"
#include "world/player/paraglider_character.h"
#include "world/player/player_character.h"
#include "world/player/player_input.h"

namespace switchback {

void RegisterPlayerTypes(TypeRegistry& types) {
    types.Add<DelegatePlayerHoldInteractable>();
    types.Add<EnableOnPlayerTrigger>();
    types.Add<GamePlayer>();
    types.Add<ParagliderCharacter>();
    types.Add<PlayerCharacter>();
    types.Add<PlayerInput>();
}

}  // namespace switchback
