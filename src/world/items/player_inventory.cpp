/*
 * Splits what the player picks up into two paths. Pileable items are carried on the pile of the
 * controlled character. Others need a counter on the display: their value moves into a list of
 * flights, the item rises and vanishes, an icon flies to the counter, and only then does the table
 * grow. Until that moment the flight reserves its room in the count, and WithFlightsCounted lets a
 * save include it.
 */
#include "world/items/player_inventory.h"

#include "engine/math/random.h"
#include "engine/tweens/tween.h"
#include "engine/widgets/graphics/image.h"
#include "foundation/pooling/pool.h"
#include "game/data/data_count_table.h"
#include "game/data/game_resources.h"
#include "ui/display/ui_poolable_image.h"
#include "ui/hud/ui_currency.h"
#include "ui/hud/ui_hud.h"
#include "ui/root/game_ui.h"
#include "world/characters/carry_character.h"
#include "world/characters/game_character_movement.h"
#include "world/items/item_pile.h"
#include "world/player/game_player.h"

namespace switchback {
namespace {

constexpr float RiseHeight = 3.0f;
constexpr float RiseSeconds = 0.4f;
constexpr float IconFlightSeconds = 0.3f;
constexpr float IconStartScale = 1.5f;
constexpr float IconEndScale = 0.75f;

// One set for each engine, reached through the static getters, so listeners need no inventory at
// hand.
struct InventoryEvents {
    Event<ItemData&, int> itemsCollected;
    Event<ItemData&, int> itemsSpent;
};

bool IsPileable(const ItemData& data) {
    return data.Type() == ItemData::ItemType::Pileable;
}

/// Empty when the display shows no count of this item.
Ref<UICurrency> CounterOf(const ItemData& data) {
    if (!GameUI::HasInstance() || !GameUI::Instance().HUD()) {
        return {};
    }
    return GameUI::Instance().HUD()->TryGetCurrency(data);
}

Quaternion RandomTilt() {
    const auto eitherWay = [](float degrees) { return Random::Range(-degrees, degrees); };
    return FromEuler(Vector3{eitherWay(PlayerInventory::PitchRawRandom), eitherWay(PlayerInventory::YawRandom),
                             eitherWay(PlayerInventory::PitchRawRandom)});
}

// Takes over at the point where the coin vanished. An exception from here reaches
// AddToHUDAnimation, which logs it and still counts the money.
Routine FlyIcon(Ref<ItemData> data, Vector3 from, Ref<UICurrency> counter) {
    const Ref<UIPoolableImage> icon =
        Pool::Instance().Spawn(GameResources::Instance().PoolableImage(), UIPoolableImage::GetScreenPosition(from),
                               IdentityRotation, GameUI::Instance().ScreenSpaceTransform(), false);
    icon->GetTransform().SetLocalScale(Vector3(IconStartScale));
    icon->Image()->SetSprite(data->Icon());
    co_await AnimationUtils::MoveTo(icon->GetTransform(), counter->CurrencyIconTransform(), {}, {},
                                    Vector3(IconEndScale), IconFlightSeconds);
    icon->Unspawn();
    counter->PunchIcon();
}

}  // namespace

PlayerInventory::PlayerInventory(GamePlayer& owner)
    : Inventory(owner), _items(std::make_shared<DataCountTable<ItemData>>()) {}

void PlayerInventory::LoadProfile(std::shared_ptr<DataCountTable<ItemData>> items) {
    _items = std::move(items);
}

Event<ItemData&, int>& PlayerInventory::ItemsCollected() {
    return PerEngine<InventoryEvents>().itemsCollected;
}

Event<ItemData&, int>& PlayerInventory::ItemsSpent() {
    return PerEngine<InventoryEvents>().itemsSpent;
}

// Looks at the kind alone, so what is not pileable passes here. WouldTake also looks at the item's
// value and at the counter.
bool PlayerInventory::CanCollect(const ItemData& data) const {
    return !IsPileable(data) || !CarriedPile().IsFull();
}

bool PlayerInventory::WouldTake(const ItemObject& item) const {
    const ItemData& data = *item.Data();
    if (IsPileable(data)) {
        // The type field alone is not enough: the data must also be of the pileable class.
        return CanCollect(data) && dynamic_cast<const PileableItemData*>(&data);
    }
    return CounterOf(data).IsAlive() && item.Value() <= RoomFor(item.Data());
}

int PlayerInventory::AddItems(ItemData& itemData, int count, bool force) {
    if (count < 1) {
        return 0;
    }
    // With room for 20, a count of 50 asks for 20. The event then reports what was added and not
    // what was asked for.
    const int added = Inventory::AddItems(itemData, std::min(count, RoomFor(itemData)), force);
    if (added > 0) {
        ItemsCollected().Raise(itemData, added);
    }
    RefreshCounter(itemData);
    return added;
}

// Forcing changes nothing here: money is always welcome, and a full pile has no room either way.
RoutineHandle PlayerInventory::AddItemObject(ItemObject& itemObject, bool /*force*/) {
    const ItemData& data = *itemObject.Data();
    if (IsPileable(data)) {
        return AddPileableItemObject(itemObject);
    }
    const Ref<UICurrency> counter = CounterOf(data);
    return counter && itemObject.Value() <= RoomFor(itemObject.Data())
               ? Routines::Start(AddToHUDAnimation(itemObject, counter))
               : RoutineHandle();
}

RoutineHandle PlayerInventory::AddItemObject(ItemObject& itemObject, AudioClips /*collectingItemsAudioClips*/,
                                             bool force) {
    return AddItemObject(itemObject, force);
}

int PlayerInventory::RemoveItems(ItemData& data, int count) {
    const int removed = Inventory::RemoveItems(data, count);
    RefreshCounter(data);
    // Raised with the number that the base reports, even if that is 0.
    ItemsSpent().Raise(data, removed);
    return removed;
}

int PlayerInventory::CountInFlight(const ItemData& data) const {
    int count = 0;
    for (const Flight& flight : _flights) {
        count = SaturatingAdd(count, flight.data == &data ? flight.value : 0);
    }
    return count;
}

// Works on the table directly, so no events are raised and no counter changes while `save` runs.
void PlayerInventory::WithFlightsCounted(const std::function<void()>& save) {
    std::vector<Flight> advances;
    for (const Flight& flight : _flights) {
        // Remembers what the table accepted and not what the flight holds, so that exactly this
        // much is taken out again.
        advances.push_back({flight.data, _items->Add(flight.data, flight.value)});
    }
    const auto takeBack = [&] {
        for (const Flight& advance : advances) {
            _items->Remove(advance.data, advance.value);
        }
    };
    try {
        save();
    } catch (...) {
        // The advances must go on failure too, or the flights would be counted a second time when
        // they land.
        takeBack();
        throw;
    }
    takeBack();
}

DataCountTable<ItemData>& PlayerInventory::ItemsInternal() const {
    return *_items;
}

// Looked up at each call, so a change of the controlled character is followed.
ItemPile& PlayerInventory::CarriedPile() const {
    return *Owner().ControlledCharacter()->GetCarryCharacter().GetItemPile();
}

// A full count leaves the item where it is, rather than swallowing what it cannot count. What flies is kept room for,
// so that it always fits when it lands, whatever was added meanwhile.
int PlayerInventory::RoomFor(const Ref<ItemData>& data) const {
    // With 2,147,483,000 counted and 600 in flight, 47 more fit. A negative result becomes 0.
    return std::max(std::numeric_limits<int>::max() - _items->GetDataCount(data) - CountInFlight(*data), 0);
}

void PlayerInventory::RefreshCounter(ItemData& data) const {
    if (const Ref<UICurrency> counter = CounterOf(data)) {
        counter->Refresh(_items->GetDataCount(data), false);
    }
}

RoutineHandle PlayerInventory::AddPileableItemObject(ItemObject& itemObject) {
    return WouldTake(itemObject) ? Carry(itemObject, CarriedPile()) : RoutineHandle();
}

Routine PlayerInventory::AddToHUDAnimation(SpawnedItem item, Ref<UICurrency> counter) {
    item->SetIsPickable(false);
    // Must come before the value is set to 0: a money stack subtracts the value that the item
    // holds when it is removed, and would otherwise keep the coin in its total.
    item->LeaveContainer();
    const Flight load{item->Data(), item->Value()};
    // A list, because its iterators stay valid across the waits while other flights are added and
    // erased.
    const auto flight = _flights.insert(_flights.end(), load);
    // From here the value exists only in the flight, so the rising item cannot be counted again.
    item->SetValue(0);

    // Whatever becomes of the show, the money arrives.
    try {
        const Vector3 top = item->GetTransform().Position() + Vectors::Up * RiseHeight;
        co_await Rise(item, top);
        co_await FlyIcon(load.data, top, counter);
    } catch (const std::exception& error) {
        LogException(error);
    }
    // The room that it kept is freed, so the whole of it is counted.
    _flights.erase(flight);
    AddItems(*load.data, load.value, false);
}

Routine PlayerInventory::Rise(SpawnedItem item, Vector3 top) {
    item->StopJump();
    const Vector3 start = item->GetTransform().Position();
    const Quaternion startRotation = item->GetTransform().Rotation();
    const Quaternion endRotation = RandomTilt();
    const auto pose = [=](float t) {
        // Tested at each step, since the item may disappear while the tween is running.
        if (item) {
            item->GetTransform().SetPositionAndRotation(Lerp(start, top, t), Slerp(startRotation, endRotation, t));
        }
    };
    co_await TweenValue(*this, 0.0f, 1.0f, RiseSeconds, pose).Eased(Ease::InOutCubic);
    // The item goes at the top of its rise, where the icon appears in its place.
    if (item) {
        item->Unspawn();
    }
}

}  // namespace switchback
