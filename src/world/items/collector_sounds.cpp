/*
 * Plays the sounds of one collector from two events. The shared Picked event gives the money sound
 * for items that are not Pileable, and the pile's own CountChanged gives the load and unload
 * sounds.
 */
#include "world/items/collector_sounds.h"

#include "engine/assets/fields.h"
#include "foundation/sound/audio_source_plus.h"
#include "world/items/inventory.h"
#include "world/items/item_pile.h"

namespace switchback {

void CollectorSounds::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_pile", _pile);
    field("_moneySound", _moneySound);
    field("_loadSound", _loadSound);
    field("_unloadSound", _unloadSound);
}

void CollectorSounds::OnCreate() {
    ItemObject::Picked().Subscribe(this, &CollectorSounds::OnPicked);
    _pile->CountChanged.Subscribe(this, &CollectorSounds::OnPileChanged);
}

void CollectorSounds::OnPicked(ItemObject& item, IInventoryProvider& collector) {
    if (Owner().Find<IInventoryProvider>() == &collector && item.Data()->Type() != ItemData::ItemType::Pileable) {
        _moneySound->PlayRandomized();
    }
}

void CollectorSounds::OnPileChanged() {
    // The event carries no amount, so the last count is kept for comparison: 3 to 5 plays the load
    // sound, 5 to 4 the unload sound, and an unchanged count none.
    const int before = std::exchange(_pileCount, _pile->Count());
    if (_pileCount != before) {
        (_pileCount > before ? _loadSound : _unloadSound)->PlayRandomized();
    }
}

}  // namespace switchback
