/*
 * Adds the eight economy components to the registry that the caller passes in. The GameProfile
 * records nested in some of them and the IUnlockable interface are not added here; a new component
 * of this folder needs its own line in the function.
 */
#include "world/types.h"

#include "engine/assets/type_registry.h"
#include "world/economy/building.h"
#include "world/economy/hidden_by_terraformable.h"
#include "world/economy/spend_area_interactable.h"
#include "world/economy/terraformable_interactable.h"
#include "world/economy/terraformable_movement_trigger.h"
#include "world/economy/unlock_terraformable_animation.h"
#include "world/economy/unlockable.h"
#include "world/economy/upgrade_interactable.h"

namespace switchback {

void RegisterEconomyTypes(TypeRegistry& types) {
    types.Add<Building>();
    types.Add<HiddenByTerraformable>();
    types.Add<SpendAreaInteractable>();
    types.Add<TerraformableInteractable>();
    types.Add<TerraformableMovementTrigger>();
    types.Add<UnlockTerraformableAnimation>();
    types.Add<UnlockableDependant>();
    types.Add<UpgradeInteractable>();
}

}  // namespace switchback
