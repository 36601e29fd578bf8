#pragma once

#include "engine/scene/component.h"

namespace switchback {

class AudioSourcePlus;
class IInventoryProvider;
class ItemObject;
class ItemPile;

/// Lets the collector on its object be heard: picking up money, and putting things on and off its pile.
class CollectorSounds : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnCreate() override;

private:
    void OnPicked(ItemObject& item, IInventoryProvider& collector);
    void OnPileChanged();

    Ref<ItemPile> _pile;
    Ref<AudioSourcePlus> _moneySound;
    Ref<AudioSourcePlus> _loadSound;
    Ref<AudioSourcePlus> _unloadSound;

    int _pileCount = 0;
};

}  // namespace switchback
