/*
 * Runs one throwing routine per carrier, bags before litter, and turns the value of what is thrown
 * into delayed coins. The registered list ties a carrier to its routine, so that leaving stops the
 * throwing. OnFrame restarts the interaction for cleaners who became eligible after they entered.
 */
#include "world/stations/recycle_trash_bin_interactable.h"

#include "engine/assets/fields.h"
#include "game/game.h"
#include "game/levels/normal_level.h"
#include "game/levels/normal_level_data.h"
#include "world/characters/carry_character.h"
#include "world/items/item_pile.h"
#include "world/items/money_stack.h"
#include "world/player/game_player.h"
#include "world/stations/station_parts.h"
#include "world/workers/cleaner_ai.h"

namespace switchback {

void RecycleTrashBinInteractable::Fields(FieldVisitor& field) {
    Interactable::Fields(field);
    field("_throwTrashTransform", _throwTrashTransform);
    field("_moneyStack", _moneyStack);
}

bool RecycleTrashBinInteractable::CanInteract(IInteractor& interactor) {
    const auto cleaner = interactor.Owner().Find<CleanerAI>();
    return GamePlayer::IsPlayer(interactor) || (cleaner && cleaner->State() == CleanerAI::StateType::RecycleTrash);
}

void RecycleTrashBinInteractable::OnBeginInteract(IInteractor& interactor) {
    if (const Ref<CarryCharacter> carrier = CarrierOf(interactor)) {
        // The entry outlives a finished routine and goes only when the carrier leaves, so
        // IsThrowing must ask the handle as well as search the list.
        _registeredCarryCharacters.push_back({carrier, carrier->StartRoutine(ThrowTrash(carrier))});
    }
}

void RecycleTrashBinInteractable::OnEndInteract(IInteractor& interactor) {
    const Ref<CarryCharacter> carrier = CarrierOf(interactor);
    std::erase_if(_registeredCarryCharacters, [&](RegisteredCarryCharacter registered) {
        if (registered.CarryCharacter == carrier) {
            // Dropping the entry alone is not relied on to stop the routine; it is killed while
            // the handle is still at hand.
            registered.ThrowTrashRoutineHandle.Kill();
        }
        return registered.CarryCharacter == carrier;
    });
}

// A cleaner may decide to recycle while it already stands here.
void RecycleTrashBinInteractable::OnFrame() {
    for (const Ref<IInteractor>& interactor : EnteredInteractors()) {
        // CanInteract is asked again because a cleaner's state changes while it stands here. The
        // player is left out, so new litter in the player's pile does not restart anything here.
        if (!interactor || GamePlayer::IsPlayer(*interactor) || !CanInteract(*interactor)) {
            continue;
        }
        const Ref<CarryCharacter> carrier = CarrierOf(*interactor);
        if (carrier && !carrier->GetItemPile()->IsEmpty() && !IsThrowing(*carrier)) {
            RestartInteraction(interactor);
        }
    }
}

bool RecycleTrashBinInteractable::IsThrowing(const CarryCharacter& carrier) const {
    return std::ranges::any_of(_registeredCarryCharacters, [&](const RegisteredCarryCharacter& registered) {
        return registered.CarryCharacter == &carrier && registered.ThrowTrashRoutineHandle.IsRunning();
    });
}

Routine RecycleTrashBinInteractable::ThrowTrash(Ref<CarryCharacter> carrier) {
    using Type = PileableItemData::PileableItemType;
    const Ref<ItemPile> pile = carrier->GetItemPile();
    Ref<PileableItemData> kind;
    while (pile->HasType(Type::TrashBag, kind)) {
        // A bag is worth its litter: one of value 50 pays 50 / 5 = 10 coins. The division drops
        // any remainder.
        Pay(Throw(*pile, *kind) / TrashMoneyValue);
        if (const auto cleaner = carrier->Owner().Find<CleanerAI>()) {
            cleaner->SetHasTrashBag(false);
        }
        co_await Seconds(ThrowInterval);
    }
    while (pile->HasType(Type::Trash, kind)) {
        Throw(*pile, *kind);
        // Loose litter pays one coin whatever value the item carries.
        Pay(1);
        co_await Seconds(ThrowInterval);
    }
}

int RecycleTrashBinInteractable::Throw(ItemPile& pile, const PileableItemData& kind) {
    Ref<ItemObject> item;
    pile.RemoveJumpTo(kind, _throwTrashTransform, item, true);
    return item->Value();
}

void RecycleTrashBinInteractable::Pay(int coinCount) {
    for (int i = 0; i < coinCount; ++i) {
        // Coins run on the bin and not on the carrier, so killing the throwing routine does not
        // cancel coins already owed.
        StartRoutine(PayCoin());
    }
}

Routine RecycleTrashBinInteractable::PayCoin() {
    co_await Seconds(PayDelay);
    CurrencyItemData& money = *NormalLevel::Current()->Data()->MoneyData();
    _moneyStack->AddJumpToOrDrop(
        *SpawnItem(money, _throwTrashTransform->Position(), TrashMoneyValue, Game::Instance().GetTransform()));
}

}  // namespace switchback
