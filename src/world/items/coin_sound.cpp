/*
 * Plays a randomized sound when an item that is not Pileable is picked up by the collector on this
 * object.
 */
#include "world/items/coin_sound.h"

#include "engine/assets/fields.h"
#include "foundation/sound/audio_source_plus.h"
#include "world/items/inventory.h"
#include "world/items/item_data.h"
#include "world/items/item_object.h"

namespace switchback {

void CoinSound::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_audioSourcePlus", _audioSourcePlus);
}

void CoinSound::OnCreate() {
    ItemObject::Picked().Subscribe(this, &CoinSound::OnPicked);
}

void CoinSound::OnPicked(ItemObject& item, IInventoryProvider& collector) {
    // Picked is shared by all items and reports every collector's pickups, so those of others have
    // to be filtered out here.
    if (Owner().Find<IInventoryProvider>() == &collector && item.Data()->Type() != ItemData::ItemType::Pileable) {
        _audioSourcePlus->PlayRandomized();
    }
}

}  // namespace switchback
