/*
 * Starts a routine for a carrier who enters and kills it when that carrier leaves. The routine
 * measures how long the carrier's navigator has stood still and adds an item each time the wait is
 * over. The map holds one routine per carrier, including a finished one.
 */
#include "world/stations/storage_interactable.h"

#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "navigation/navigators/navigator.h"
#include "world/characters/carry_character.h"
#include "world/items/item_pile.h"
#include "world/player/game_player.h"
#include "world/stations/station_parts.h"
#include "world/workers/loader_ai.h"

namespace switchback {

void StorageInteractable::Fields(FieldVisitor& field) {
    Interactable::Fields(field);
    field("_itemStored", _itemStored);
    field("_spawnTransform", _spawnTransform);
}

bool StorageInteractable::CanInteract(IInteractor& interactor) {
    return (GamePlayer::IsPlayer(interactor) || interactor.Owner().Find<LoaderAI>()) && CarrierOf(interactor);
}

void StorageInteractable::OnBeginInteract(IInteractor& interactor) {
    const Ref<CarryCharacter> carrier = CarrierOf(interactor);
    const Ref<Navigator> navigator = interactor.Owner().Find<Navigator>();
    if (carrier && navigator && !_carryCharactersRegistered.contains(carrier)) {
        // A finished routine keeps its entry, so the player gets a new one only after
        // OnEndInteract has removed it.
        _carryCharactersRegistered[carrier] = Routines::Start(HandOutItems(carrier, navigator));
    }
}

void StorageInteractable::OnEndInteract(IInteractor& interactor) {
    // For a carrier that was not registered, extract returns an empty node and nothing is killed.
    if (auto registration = _carryCharactersRegistered.extract(CarrierOf(interactor))) {
        registration.mapped().Kill();
    }
}

Routine StorageInteractable::HandOutItems(Ref<CarryCharacter> carrier, Ref<Navigator> navigator) {
    const Ref<ItemPile> pile = carrier->GetItemPile();
    // The player has to step out and in again after a full pile. A loader would not know to.
    const bool endsWhenFull = GamePlayer::IsPlayer(*carrier);
    float stillSeconds = 0.0f;
    for (;;) {
        co_await NextFrame();
        // The pile may disappear during the wait, so it is tested after each resume.
        if (!pile || (pile->IsFull() && endsWhenFull)) {
            co_return;
        }
        stillSeconds += Time::Delta();
        // Time keeps adding up beside a full pile, so a loader who stays still gets the next item
        // as soon as there is room.
        if (stillSeconds > TimeToCollectOneItem && !pile->IsFull()) {
            const auto item =
                SpawnItem(*_itemStored, _spawnTransform->Position(), 1, pile->GetTransform(), Random::Rotation());
            pile->AddJumpTo(*item, JumpHeight);
            stillSeconds = 0.0f;
        }
        if (navigator->IsMoving()) {
            stillSeconds = 0.0f;
        }
    }
}

}  // namespace switchback
