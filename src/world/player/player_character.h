#pragma once

#include "world/characters/game_character_movement.h"
#include "world/items/inventory.h"

namespace switchback {

/// The player's own body. What it walks over goes into the player's inventory.
class PlayerCharacter : public GameCharacterMovement, public IInventoryProvider {
public:
    IInventory& Inventory() override;
    Ref<Transform> CollectTransform() const override { return GameCharacterMovement::CollectTransform(); }
    bool CanCollectPickableItem() const override { return true; }
};

}  // namespace switchback
