/*
 * Collects litter from carriers and, once full, swaps the whole content for one bag. Serve either
 * stores litter or hands over a waiting bag; Store itself picks a taker when it fills the bin.
 * Cleaners are served on entry and in every frame, but the player directly only on entry. The list
 * of registered carriers and the flag for the player's presence decide who may get the bag.
 */
#include "world/stations/trash_bin_interactable.h"

#include "engine/assets/fields.h"
#include "game/data/game_resources.h"
#include "world/characters/carry_character.h"
#include "world/characters/game_character_movement.h"
#include "world/economy/building.h"
#include "world/items/item_pile.h"
#include "world/player/game_player.h"
#include "world/stations/recycle_trash_bin_interactable.h"
#include "world/stations/station_parts.h"
#include "world/workers/cleaner_ai.h"

namespace switchback {
namespace {

/// The player needs only room for it; a cleaner must have its hands free.
bool CanTakeBag(const Ref<CarryCharacter>& carrier) {
    const ItemPile& pile = *carrier->GetItemPile();
    // A cleaner who still holds one piece of litter is refused, while a player with the same piece
    // is accepted if the pile has room.
    return GamePlayer::IsPlayer(*carrier) ? !pile.IsFull() : pile.IsEmpty();
}

}  // namespace

void TrashBinInteractable::Fields(FieldVisitor& field) {
    Interactable::Fields(field);
    field("_trashThrowTransform", _trashThrowTransform);
    field("_maxItems", _maxItems);
    field("_itemsMeshes", _itemsMeshes);
    field("_uiGaugeCompletion", _uiGaugeCompletion);
}

void TrashBinInteractable::CheckFields() const {
    if (_maxItems < 1) {
        throw ContentError("_maxItems must be at least 1");
    }
}

bool TrashBinInteractable::IsUnlocked() const {
    return _building && _building->IsUnlocked();
}

void TrashBinInteractable::RegisterCarryCharacter(CarryCharacter& carryCharacter) {
    // Nothing filters duplicates here, and UnregisterCarryCharacter removes a single entry, so
    // each registration needs its own removal.
    _registeredCarryCharacters.emplace_back(carryCharacter);
}

void TrashBinInteractable::UnregisterCarryCharacter(CarryCharacter& carryCharacter) {
    const auto entry = std::find(_registeredCarryCharacters.begin(), _registeredCarryCharacters.end(), &carryCharacter);
    if (entry != _registeredCarryCharacters.end()) {
        _registeredCarryCharacters.erase(entry);
    }
}

bool TrashBinInteractable::CanInteract(IInteractor& interactor) {
    return GamePlayer::IsPlayer(interactor) || interactor.Owner().Find<CleanerAI>();
}

void TrashBinInteractable::OnBeginInteract(IInteractor& interactor) {
    if (const Ref<CarryCharacter> carrier = CarrierOf(interactor)) {
        // The flag and the registration must come before Serve: if this carrier's litter fills the
        // bin, ChooseBagCarrier looks at both, and the newcomer could not be chosen otherwise.
        _playerInInteraction = _playerInInteraction || GamePlayer::IsPlayer(interactor);
        RegisterCarryCharacter(*carrier);
        Serve(*carrier);
    }
}

void TrashBinInteractable::OnEndInteract(IInteractor& interactor) {
    if (const Ref<CarryCharacter> carrier = CarrierOf(interactor)) {
        UnregisterCarryCharacter(*carrier);
        _playerInInteraction = _playerInInteraction && !GamePlayer::IsPlayer(interactor);
    }
}

void TrashBinInteractable::OnCreate() {
    Interactable::OnCreate();
    // Inactive parents are searched too, so a building that is switched off is still found.
    _building = Owner().FindInParents<Building>(Inactive::Include);
    SetItemsCount(0);
}

void TrashBinInteractable::OnFrame() {
    // Walks over a copy, so that a change to the list while serving cannot invalidate the loop.
    for (const Ref<CarryCharacter>& carrier : std::vector(_registeredCarryCharacters)) {
        if (carrier && !GamePlayer::IsPlayer(*carrier)) {
            Serve(*carrier);
        }
    }
}

void TrashBinInteractable::Serve(CarryCharacter& carrier) {
    if (!IsFull()) {
        Store(*carrier.GetItemPile());
    } else if (CanTakeBag(carrier)) {
        GiveBag(carrier);
    }
}

void TrashBinInteractable::Store(ItemPile& pile) {
    Ref<PileableItemData> litter;
    // With a limit of 10, a pile of 12 pieces hands over 10 and keeps 2. Those 2 still take up
    // room when the bag carrier is chosen just below.
    while (!IsFull() && pile.HasType(PileableItemData::PileableItemType::Trash, litter)) {
        pile.Remove(*litter);
        SetItemsCount(_itemsCount + 1);
    }
    if (const Ref<CarryCharacter> carrier = IsFull() ? ChooseBagCarrier() : nullptr) {
        GiveBag(*carrier);
    }
}

/// The player comes first, then whoever came first.
Ref<CarryCharacter> TrashBinInteractable::ChooseBagCarrier() const {
    const Ref<GameCharacterMovement> player = GamePlayer::ControlledBody();
    // Being registered is not enough for the player: without room in the pile, the bag goes to a
    // cleaner instead.
    if (_playerInInteraction && player && CanTakeBag(player->GetCarryCharacter())) {
        return player->GetCarryCharacter();
    }
    const auto found = std::ranges::find_if(_registeredCarryCharacters, [](const Ref<CarryCharacter>& carrier) {
        return carrier && !GamePlayer::IsPlayer(*carrier) && CanTakeBag(carrier);
    });
    // With no taker the bin stays full, and Serve offers the bag again later.
    return found != _registeredCarryCharacters.end() ? *found : nullptr;
}

void TrashBinInteractable::GiveBag(CarryCharacter& carrier) {
    // The value must be taken before the count is reset below. Ten pieces give 10 * 5 = 50, which
    // the recycling bin turns back into 10 coins.
    const int value = SaturatingMultiply(_itemsCount, RecycleTrashBinInteractable::TrashMoneyValue);
    PileableItemData& bag = *GameResources::Instance().TrashBagPileableItemData();
    carrier.GetItemPile()->AddJumpTo(*SpawnItem(bag, _trashThrowTransform->Position(), value));
    if (const auto cleaner = carrier.Owner().Find<CleanerAI>()) {
        cleaner->SetHasTrashBag(true);
    }
    SetItemsCount(0);
}

void TrashBinInteractable::SetItemsCount(int itemsCount) {
    _itemsCount = itemsCount;
    // The meshes do not show partial filling: they are all on when the bin is full and all off
    // otherwise.
    ShowIndicators(_itemsMeshes, IsFull() ? static_cast<int>(_itemsMeshes.size()) : 0);
}

}  // namespace switchback
