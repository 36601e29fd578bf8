#pragma once

#include <memory>
#include <vector>

#include "foundation/interaction/vguid_interactable.h"

namespace switchback {

class ItemPile;
class PileableItemData;

/// A shelf of one good. The player and loaders stock it from their piles; hikers take one each.
class RefillPointInteractable : public VGuidInteractable {
public:
    struct GameProfile : VGuidObject {
        void Fields(FieldVisitor& field) override;

        int ItemsCount = 0;
    };

    void Fields(FieldVisitor& field) override;
    void CheckFields() const override;
    void Operations(OperationVisitor& operation) override;

    /// Keeps the record up to date from now on.
    void LoadProfile(std::shared_ptr<GameProfile> profile);

    const Ref<PileableItemData>& Item() const { return _itemFilled; }
    int ItemsCount() const { return _profile->ItemsCount; }
    bool IsEmpty() const { return ItemsCount() <= 0; }
    bool IsFull() const { return ItemsCount() >= _maxItems; }
    /// From 0 to 1.
    float FillingRate() const { return static_cast<float>(ItemsCount()) / static_cast<float>(_maxItems); }
    void ManualRemove(int countRemoved);

    /// A good is left that no hiker has reserved.
    bool CanRegisterCustomer() const { return ItemsCount() > _hikersRegisteredCount; }
    void RegisterHiker() { ++_hikersRegisteredCount; }
    void UnregisterHiker() { --_hikersRegisteredCount; }

    /// A loader has chosen this shelf, so the others pass it over.
    bool HasLoaderRegistered() const { return _hasLoaderRegistered; }
    void RegisterLoader() { _hasLoaderRegistered = true; }
    void UnregisterLoader() { _hasLoaderRegistered = false; }

    bool CanInteract(IInteractor& interactor) override;
    /// A hiker who finds the shelf empty is served when it is stocked, if it still stands there.
    void OnBeginInteract(IInteractor& interactor) override;
    void OnEndInteract(IInteractor& interactor) override;

protected:
    void OnCreate() override;

private:
    void SetItemsCount(int itemsCount);
    void Store(ItemPile& pile);
    void ServeWaitingHikers();

    Ref<PileableItemData> _itemFilled;
    int _maxItems = 0;
    bool _manualHikerInteract = false;  ///< Hikers take nothing by walking in.
    int _countPerItemStored = 1;
    std::vector<Ref<SceneObject>> _itemsMeshes;  ///< Shown in proportion to the count.

    int _hikersRegisteredCount = 0;
    bool _hasLoaderRegistered = false;
    std::vector<Ref<ItemPile>> _waitingPiles;  ///< Of the hikers inside who have had nothing yet, in order of coming.
    std::shared_ptr<GameProfile> _profile = std::make_shared<GameProfile>();
};

}  // namespace switchback
