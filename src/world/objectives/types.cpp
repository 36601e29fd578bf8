/*
 * Registers the objective list and its concrete objectives. `GameLevelObjective` is left out
 * because it is abstract and cannot be instantiated.
 */
#include "world/types.h"

#include "engine/assets/type_registry.h"
#include "world/objectives/game_level_objective.h"
#include "world/objectives/objectives.h"

namespace switchback {

void RegisterObjectiveTypes(TypeRegistry& types) {
    types.Add<GameLevelObjectiveCamp>();
    types.Add<GameLevelObjectiveTerraformable>();
    types.Add<Objectives>();
}

}  // namespace switchback
