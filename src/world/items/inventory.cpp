/*
 * Brings items to a collector and keeps its count. The calls that hand over an item object meet in
 * `StartCollecting`, which checks the rules and starts the `Collect` routine; that has the item
 * jump and adds its value to the table on landing, so the count lags behind the pickup by one
 * jump. `AddItems`, `RemoveItems` and `ClearItems` change the table at once. `Carry` bypasses the
 * count and puts the item on a pile.
 */
#include "world/items/inventory.h"

#include "engine/math/random.h"
#include "foundation/sound/audio_source_plus.h"
#include "game/data/data_count_table.h"
#include "game/game.h"
#include "game/levels/normal_level.h"
#include "world/characters/game_character_movement.h"
#include "world/items/item_pile.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

/// Items come faster than the emitter would otherwise allow.
constexpr float CollectingCooldown = 0.05f;
constexpr float UsualCooldown = 0.15f;

void PlayCollectingSound(IInventory::AudioClips clips) {
    AudioSourcePlus& emitter = *Game::Instance().Player()->ControlledCharacter()->GetAudioSourcePlus();
    emitter.Cooldown = CollectingCooldown;
    emitter.AudioClips = std::move(clips);
    emitter.PlayRandomized();
    // The emitter outlives this call, so the short cooldown must not stay on it. It gets the fixed
    // usual figure, whatever it had before.
    emitter.Cooldown = UsualCooldown;
}

/// A count that is full takes only part of an item, or none of it: the rest lies where the item arrived, to be picked
/// up.
void LeaveWhatWasNotCounted(ItemObject& item, int rest) {
    // An item worth 10 of which 7 were counted stays as an item worth 3; with nothing left over it
    // returns to the pool.
    if (rest <= 0) {
        item.Unspawn();
        return;
    }
    item.SetValue(rest);
    item.SetIsPickable(true);
}

}  // namespace

/// What happens when an item reaches the collector.
struct InventoryBase::Arrival {
    bool force = false;
    bool isCounted = true;
    std::optional<AudioClips> sound;
};

bool IInventory::WouldTake(const ItemObject& item) const {
    const ItemData& data = *item.Data();
    // Subtracting from the maximum cannot overflow as adding the two values could. With room for 5
    // more, an item worth 5 passes and one worth 6 is refused whole.
    return CanCollect(data) && item.Value() <= std::numeric_limits<int>::max() - Items().GetDataCount(item.Data());
}

const IDataCountTable<ItemData>& InventoryBase::Items() const {
    return ItemsInternal();
}

int InventoryBase::AddItems(ItemData& itemData, int count, bool force) {
    return count > 0 && (force || CanCollect(itemData)) ? ItemsInternal().Add(itemData, count) : 0;
}

RoutineHandle InventoryBase::AddItemObject(ItemObject& itemObject, bool force) {
    return StartCollecting(itemObject, {.force = force});
}

RoutineHandle InventoryBase::AddItemObject(ItemObject& itemObject, AudioClips collectingItemsAudioClips, bool force) {
    return StartCollecting(itemObject, {.force = force, .sound = std::move(collectingItemsAudioClips)});
}

RoutineHandle InventoryBase::JumpToObject(ItemObject& itemObject, AudioClips collectingItemsAudioClips, bool force) {
    return StartCollecting(itemObject,
                           {.force = force, .isCounted = false, .sound = std::move(collectingItemsAudioClips)});
}

int InventoryBase::RemoveItems(ItemData& data, int count) {
    if (count <= 0) {
        return 0;
    }
    ItemsInternal().Remove(data, count);
    return count;
}

void InventoryBase::ClearItems() {
    ItemsInternal().Clear();
}

RoutineHandle InventoryBase::Carry(ItemObject& itemObject, ItemPile& pile) {
    // Checked before anything is touched, so that a refused item stays pickable and on the level's
    // trash list.
    if (pile.IsFull()) {
        return {};
    }
    if (const Ref<NormalLevel> level = NormalLevel::Current(); level && IsTrash(*itemObject.Data())) {
        level->RemoveTrash(itemObject);
    }
    itemObject.SetIsPickable(false);
    return pile.AddJumpTo(itemObject);
}

RoutineHandle InventoryBase::StartCollecting(ItemObject& itemObject, Arrival arrival) {
    if (!arrival.force && !CanCollect(*itemObject.Data())) {
        return {};
    }
    return Routines::Start(Collect(this, itemObject, std::move(arrival)));
}

// Static, and tied to no object, so that the item goes back to the pool even when the collector is gone by then.
Routine InventoryBase::Collect(Ref<InventoryBase> inventory, SpawnedItem item, Arrival arrival) {
    // Kind and value are read before the wait, because the item may be back in the pool, or in
    // other use, when the jump ends.
    const Ref<ItemData> data = item->Data();
    const int value = item->Value();
    const Ref<Transform> collectPoint = inventory->_provider->CollectTransform();
    item->SetIsPickable(false);
    item->LeaveContainer();
    co_await item->JumpTo(collectPoint, {}, Random::Rotation(), AnimationUtils::DefaultJumpHeight,
                          collectPoint->Owner());

    // The collector may have gone during the jump. Then, as for an arrival that is not to be
    // counted, the whole value passes as counted, which leaves a rest of 0 and sends the item to
    // the pool.
    const bool isCounted = arrival.isCounted && inventory && inventory->_provider;
    const int counted = isCounted ? inventory->AddItems(*data, value, arrival.force) : value;
    if (item) {
        LeaveWhatWasNotCounted(*item, value - counted);
    }
    if (arrival.sound) {
        PlayCollectingSound(*arrival.sound);
    }
}

}  // namespace switchback
