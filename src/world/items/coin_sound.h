#pragma once

#include "engine/scene/component.h"

namespace switchback {

class AudioSourcePlus;
class IInventoryProvider;
class ItemObject;

/// Chimes when the collector on its object picks up money.
class CoinSound : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnCreate() override;

private:
    void OnPicked(ItemObject& item, IInventoryProvider& collector);

    Ref<AudioSourcePlus> _audioSourcePlus;
};

}  // namespace switchback
