/*
 * Enters the six terrain components in the type registry, so that content can use them.
 * BuoyantObject is not among them, as it is abstract and only its subclasses can be created.
 */
#include "world/types.h"

#include "engine/assets/type_registry.h"
#include "world/terrain/buoyancy_area.h"
#include "world/terrain/elevator.h"
#include "world/terrain/force_character_respawn_trigger.h"
#include "world/terrain/jump_modifier_ground.h"
#include "world/terrain/slippy_ground.h"
#include "world/terrain/slow_ground.h"

namespace switchback {

void RegisterTerrainTypes(TypeRegistry& types) {
    types.Add<BuoyancyArea>();
    types.Add<ForceCharacterRespawnTrigger>();
    types.Add<JumpModifierGround>();
    types.Add<SlippyGround>();
    types.Add<SlowGround>();
    types.Add<Elevator>();
}

}  // namespace switchback
