#pragma once

#include <functional>
#include <list>
#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/event.h"
#include "world/items/inventory.h"

namespace switchback {

class GamePlayer;
class UICurrency;

/// The player's items. Money flies to its counter on the display and is counted when it gets there; what can be piled
/// goes onto the character's back and is not counted.
class PlayerInventory : public Inventory<GamePlayer> {
public:
    /// How far a rising coin may turn either way, in degrees.
    static constexpr float PitchRawRandom = 45.0f;
    static constexpr float YawRandom = 180.0f;

    explicit PlayerInventory(GamePlayer& owner);

    /// From now on the counts live in this table of the player's record.
    void LoadProfile(std::shared_ptr<DataCountTable<ItemData>> items);

    static Event<ItemData&, int>& ItemsCollected();
    static Event<ItemData&, int>& ItemsSpent();

    bool CanCollect(const ItemData& data) const override;
    /// What is neither piled nor has a counter on the display is refused, and so is what its count could not hold in
    /// full together with all that is on its way there.
    bool WouldTake(const ItemObject& item) const override;

    /// Adds no more than fits beside what is on its way to the count.
    int AddItems(ItemData& itemData, int count, bool force = false) override;
    RoutineHandle AddItemObject(ItemObject& itemObject, bool force = false) override;
    /// The clips are not played.
    RoutineHandle AddItemObject(ItemObject& itemObject, AudioClips collectingItemsAudioClips,
                                bool force = false) override;
    int RemoveItems(ItemData& data, int count) override;

    /// How much has been picked up and is not counted yet. An item on its way has handed its value over and holds 0.
    int CountInFlight(const ItemData& data) const;
    /// Runs `save` with everything that is in flight counted, and then takes that out again.
    void WithFlightsCounted(const std::function<void()>& save);

protected:
    DataCountTable<ItemData>& ItemsInternal() const override;

private:
    struct Flight {
        Ref<ItemData> data;
        int value = 0;
    };

    ItemPile& CarriedPile() const;
    /// How much more the count can take beside what is on its way to it.
    int RoomFor(const Ref<ItemData>& data) const;
    void RefreshCounter(ItemData& data) const;

    RoutineHandle AddPileableItemObject(ItemObject& itemObject);
    Routine AddToHUDAnimation(SpawnedItem item, Ref<UICurrency> counter);
    Routine Rise(SpawnedItem item, Vector3 top);

    std::shared_ptr<DataCountTable<ItemData>> _items;
    std::list<Flight> _flights;
};

}  // namespace switchback
