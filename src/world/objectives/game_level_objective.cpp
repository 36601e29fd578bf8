/*
 * Ties objectives to the state of a camp or a tile. `Condition` reads that state afresh on each
 * call and is true while the goal is unmet. `IsComplete` is its negation in these classes, so a
 * value stored through `SetIsComplete` does not affect them.
 */
#include "world/objectives/game_level_objective.h"

#include "engine/assets/fields.h"
#include "engine/scene/transform.h"
#include "world/camps/camp.h"
#include "world/economy/terraformable_interactable.h"

namespace switchback {

void GameLevelObjectiveCamp::Fields(FieldVisitor& field) {
    GameLevelObjective::Fields(field);
    field("_camp", _camp);
}

Ref<Transform> GameLevelObjectiveCamp::ArrowTarget() const {
    return _camp->GetTransform();
}

bool GameLevelObjectiveCamp::Condition() const {
    return !_camp->IsBuilt();
}

void GameLevelObjectiveTerraformable::Fields(FieldVisitor& field) {
    GameLevelObjective::Fields(field);
    field("_terraformable", _terraformable);
}

Ref<Transform> GameLevelObjectiveTerraformable::ArrowTarget() const {
    return _terraformable->GetTransform();
}

bool GameLevelObjectiveTerraformable::Condition() const {
    return !_terraformable->IsUnlocked();
}

}  // namespace switchback
