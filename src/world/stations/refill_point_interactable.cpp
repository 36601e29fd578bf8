/*
 * Keeps a count of goods in a profile record that it shares with whoever loaded it. Count changes
 * go through SetItemsCount, which holds the range and updates the meshes. Suppliers raise the
 * count from their piles, while hikers queue by pile; stocking, loading and manual removal each
 * end by serving that queue.
 */
#include "world/stations/refill_point_interactable.h"

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "foundation/numbers/clamps.h"
#include "game/profile/saved_amount.h"
#include "world/characters/carry_character.h"
#include "world/hikers/hiker_ai.h"
#include "world/items/item_pile.h"
#include "world/player/game_player.h"
#include "world/stations/station_parts.h"
#include "world/workers/loader_ai.h"

namespace switchback {
namespace {

bool IsSupplier(const IInteractor& interactor) {
    return GamePlayer::IsPlayer(interactor) || interactor.Owner().Find<LoaderAI>();
}

}  // namespace

void RefillPointInteractable::GameProfile::Fields(FieldVisitor& field) {
    VGuidObject::Fields(field);
    field("ItemsCount", ItemsCount);
}

void RefillPointInteractable::Fields(FieldVisitor& field) {
    VGuidInteractable::Fields(field);
    field("_itemFilled", _itemFilled);
    field("_maxItems", _maxItems);
    field("_manualHikerInteract", _manualHikerInteract);
    field("_countPerItemStored", _countPerItemStored);
    field("_itemsMeshes", _itemsMeshes);
}

void RefillPointInteractable::CheckFields() const {
    // Both limits matter later: SetItemsCount divides by _maxItems, and Store would use up items
    // without filling the shelf if each counted for 0.
    if (_maxItems < 1 || _countPerItemStored < 1) {
        throw ContentError("_maxItems and _countPerItemStored must be at least 1");
    }
}

void RefillPointInteractable::Operations(OperationVisitor& operation) {
    VGuidInteractable::Operations(operation);
    operation("ManualRemove", this, &RefillPointInteractable::ManualRemove);
}

void RefillPointInteractable::LoadProfile(std::shared_ptr<GameProfile> profile) {
    _profile = std::move(profile);
    // Empty, until the player brings goods.
    MendSavedAmount(_profile->ItemsCount, "ItemsCount", Owner().Path());
    SetItemsCount(ItemsCount());
    ServeWaitingHikers();
}

void RefillPointInteractable::ManualRemove(int countRemoved) {
    SetItemsCount(SaturatingSubtract(ItemsCount(), countRemoved));
    // A negative count adds goods, so there may now be something for those who wait.
    ServeWaitingHikers();
}

bool RefillPointInteractable::CanInteract(IInteractor& interactor) {
    return IsSupplier(interactor) || (!_manualHikerInteract && interactor.Owner().Find<HikerAI>());
}

void RefillPointInteractable::OnBeginInteract(IInteractor& interactor) {
    const Ref<CarryCharacter> carrier = CarrierOf(interactor);
    if (!carrier) {
        return;
    }
    if (IsSupplier(interactor)) {
        Store(*carrier->GetItemPile());
    } else {
        _waitingPiles.push_back(carrier->GetItemPile());
    }
    ServeWaitingHikers();
}

void RefillPointInteractable::OnEndInteract(IInteractor& interactor) {
    if (const Ref<CarryCharacter> carrier = CarrierOf(interactor)) {
        // Without this, a hiker who has walked off would still be given a good at the next
        // stocking.
        std::erase(_waitingPiles, carrier->GetItemPile());
    }
}

void RefillPointInteractable::OnCreate() {
    VGuidInteractable::OnCreate();
    // Brings the meshes into line with the count, which is 0 unless a profile was loaded before.
    SetItemsCount(ItemsCount());
}

void RefillPointInteractable::SetItemsCount(int itemsCount) {
    _profile->ItemsCount = Range(itemsCount, 0, _maxItems);
    // The division rounds down: with 5 meshes and 7 of 20 goods, 35 / 20 shows 1. A nearly empty
    // shelf may therefore show none.
    ShowIndicators(_itemsMeshes, static_cast<int>(std::ssize(_itemsMeshes) * ItemsCount() / _maxItems));
}

void RefillPointInteractable::Store(ItemPile& pile) {
    // The last item may overshoot, and the count is then cut to the limit: 8 of 10 plus 5 gives
    // 10.
    while (!IsFull() && pile.Contains(*_itemFilled)) {
        pile.Remove(*_itemFilled);
        SetItemsCount(SaturatingAdd(ItemsCount(), _countPerItemStored));
    }
}

void RefillPointInteractable::ServeWaitingHikers() {
    while (!IsEmpty() && !_waitingPiles.empty()) {
        // The pile is copied out before the erase, which would invalidate a reference to the
        // front. Piles that are gone or full leave the queue without using up stock.
        const Ref<ItemPile> pile = _waitingPiles.front();
        _waitingPiles.erase(_waitingPiles.begin());
        if (pile && !pile->IsFull()) {
            const Vector3 top = pile->GetTransform().Position() + pile->NextLocalPosition();
            pile->Add(*SpawnItem(*_itemFilled, top, 1, pile->GetTransform()));
            SetItemsCount(ItemsCount() - 1);
        }
    }
}

}  // namespace switchback
