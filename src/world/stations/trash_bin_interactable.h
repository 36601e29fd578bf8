#pragma once

#include <vector>

#include "foundation/interaction/interactable.h"

namespace switchback {

class Building;
class CarryCharacter;
class ItemPile;

/// Takes the litter of the player and of cleaners. Once full, it turns it all into a trash bag for one of them to carry
/// off. Its content is not saved.
class TrashBinInteractable : public Interactable {
public:
    void Fields(FieldVisitor& field) override;
    void CheckFields() const override;

    int ItemsCount() const { return _itemsCount; }
    bool IsEmpty() const { return _itemsCount <= 0; }
    bool IsFull() const { return _itemsCount >= _maxItems; }
    /// It belongs to a building, and that is unlocked.
    bool IsUnlocked() const;

    void RegisterCarryCharacter(CarryCharacter& carryCharacter);
    void UnregisterCarryCharacter(CarryCharacter& carryCharacter);

    bool CanInteract(IInteractor& interactor) override;
    /// A cleaner who stays inside is served again whenever the bin or its own pile changes.
    void OnBeginInteract(IInteractor& interactor) override;
    void OnEndInteract(IInteractor& interactor) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Serve(CarryCharacter& carrier);
    void Store(ItemPile& pile);
    Ref<CarryCharacter> ChooseBagCarrier() const;
    void GiveBag(CarryCharacter& carrier);
    void SetItemsCount(int itemsCount);

    Ref<Transform> _trashThrowTransform;  ///< Where a bag appears.
    int _maxItems = 0;
    std::vector<Ref<SceneObject>> _itemsMeshes;  ///< All shown while it is full, and none otherwise.
    Ref<Component> _uiGaugeCompletion;           ///< The bin does not drive it.

    Ref<Building> _building;
    int _itemsCount = 0;
    bool _playerInInteraction = false;
    std::vector<Ref<CarryCharacter>> _registeredCarryCharacters;
};

}  // namespace switchback
