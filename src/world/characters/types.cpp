/*
 * Enters the character components in the type registry, one Add call for each type.
 */
#include "world/types.h"

#include "engine/assets/type_registry.h"
#include "world/characters/action_range.h"
#include "world/characters/buoyant_character.h"
#include "world/characters/carry_character.h"
#include "world/characters/character_head_tracker.h"
#include "world/characters/jump_character.h"
#include "world/characters/npc_character.h"

namespace switchback {

// The registry learns of these types only when this is called, so call it before anything looks
// them up there.
void RegisterCharacterTypes(TypeRegistry& types) {
    types.Add<ActionRange>();
    types.Add<ActionRangeTarget>();
    types.Add<BuoyantCharacter>();
    types.Add<CarryCharacter>();
    types.Add<CharacterHeadTracker>();
    types.Add<JumpCharacter>();
    types.Add<NPCCharacter>();
}

}  // namespace switchback
