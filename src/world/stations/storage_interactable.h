#pragma once

#include <map>

#include "foundation/interaction/interactable.h"

namespace switchback {

class CarryCharacter;
class Navigator;
class PileableItemData;

/// An endless supply of one good. It fills the pile of the player or a loader who stands still in it.
class StorageInteractable : public Interactable {
public:
    static constexpr float TimeToCollectOneItem = 1.0f;  ///< Seconds.

    void Fields(FieldVisitor& field) override;

    const Ref<PileableItemData>& ItemStored() const { return _itemStored; }

    bool CanInteract(IInteractor& interactor) override;
    void OnBeginInteract(IInteractor& interactor) override;
    void OnEndInteract(IInteractor& interactor) override;

private:
    static constexpr float JumpHeight = 1.5f;

    Routine HandOutItems(Ref<CarryCharacter> carrier, Ref<Navigator> navigator);

    Ref<PileableItemData> _itemStored;
    Ref<Transform> _spawnTransform;

    std::map<Ref<CarryCharacter>, RoutineHandle> _carryCharactersRegistered;
};

}  // namespace switchback
