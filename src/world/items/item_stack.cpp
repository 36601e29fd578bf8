/*
 * Keeps three views of one stack in step: the item object in each slot, the kind number of each
 * slot in the record, and the set of holes. Adding fills the lowest hole or opens a new slot on
 * top, writes the number and seats the item. Removing takes from the top and shortens the record,
 * while an item picked from elsewhere leaves a 0 and a hole. Holes close in a delayed check that
 * moves slots and record at once, so that the visible fall only catches up with what is already
 * booked.
 */
#include "world/items/item_stack.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "foundation/numbers/clamps.h"
#include "game/data/game_resources.h"
#include "game/game.h"

namespace switchback {
namespace {

// The item is tested after the wait, not before, as it may be gone by the time the jump ends.
Routine RestorePickableAfter(RoutineHandle jump, SpawnedItem item, bool isPickable) {
    co_await jump;
    if (item) {
        item->SetIsPickable(isPickable);
    }
}

}  // namespace

void ItemStack::GameProfile::Fields(FieldVisitor& field) {
    VGuidObject::Fields(field);
    field("ItemDataIDs", ItemDataIDs);
    field("Values", Values);
}

void ItemStack::Fields(FieldVisitor& field) {
    VGuidBehaviour::Fields(field);
    field("_positionStack", _positionStack);
    field("_itemsArePickable", _itemsArePickable);
    field("_itemsCanFall", _itemsCanFall);
}

// Items are seated directly and not through Add, so the record is not written a second time and
// OnAdded is not called. An empty record has a top index of -1 and spawns nothing.
void ItemStack::LoadProfile(std::shared_ptr<GameProfile> profile) {
    Unload();
    _profile = std::move(profile);
    const std::vector<Ref<ItemData>> kinds = RepairRecord();
    for (int slot = 0; slot <= TopIndex(); ++slot) {
        if (const int number = _profile->Values[slot]; number == 0) {
            _sparceIndexes.insert(slot);
        } else {
            const Ref<ItemObject> item = SpawnItem(*kinds[number - 1], GetTransform().Position(), 1, GetTransform());
            Seat(*item, slot);
            item->SetIsPickable(_itemsArePickable);
        }
    }
}

bool ItemStack::Add(ItemObject& item) {
    if (!HasRoomFor(item.Value())) {
        return false;
    }
    // Only after the room check, so that a refused item stays where it was, and before a slot is
    // chosen, so that a hole left in this same stack can be used.
    item.LeaveContainer();
    const int number = RecordNumberOf(*item.Data());
    const int slot = TakeFreeSlot();
    _profile->Values[slot] = number;
    Seat(item, slot);
    item.SetIsPickable(item.IsPickable() || _itemsArePickable);
    OnAdded(item);
    return true;
}

RoutineHandle ItemStack::AddJumpTo(ItemObject& item) {
    Transform& transform = item.GetTransform();
    const Vector3 startPosition = transform.Position();
    const Quaternion startRotation = transform.Rotation();
    if (!Add(item)) {
        return {};
    }
    // Add has already seated the item, which is how its place in the slot becomes known. The old
    // pose is then put back, so the jump starts from where the item was seen.
    const Vector3 slotPosition = transform.LocalPosition();
    // Read after Add, which may have switched it on for this stack, and before it is switched off
    // for the flight.
    const bool isPickable = item.IsPickable();
    item.SetIsPickable(false);
    transform.SetPositionAndRotation(startPosition, startRotation);
    return StartRoutine(BecomePickableAfter(item.JumpTo(GetTransform(), slotPosition), item, isPickable));
}

bool ItemStack::Add(ItemData& itemData) {
    return SpawnAndAdd(itemData, 1);
}

RoutineHandle ItemStack::AddJumpTo(const Transform& source, ItemData& itemData) {
    return SpawnAndAddJumpTo(source, itemData, 1);
}

RoutineHandle ItemStack::AddJumpToOrDrop(ItemObject& item) {
    if (HasRoomFor(item.Value())) {
        return AddJumpTo(item);
    }
    item.SetIsPickable(true);
    return {};
}

Ref<ItemObject> ItemStack::Remove() {
    if (IsEmpty()) {
        return {};
    }
    // Holes at the top go first, so that the top index ends on a real item. With Values {1, 2, 0}
    // and hole 2, one 0 is popped and slot 1 is taken. The stack is not empty here, so the loop
    // meets an item before the record runs out.
    while (_sparceIndexes.erase(TopIndex()) > 0) {
        _profile->Values.pop_back();
    }
    // The slot is emptied before the record is popped, since the pop lowers the top index.
    const Ref<ItemObject> item = std::exchange(Slots()[TopIndex()], nullptr);
    _profile->Values.pop_back();
    item->SetContainer(nullptr);
    item->StopJump();
    item->GetTransform().SetParent(Game::Instance().GetTransform());
    OnRemoved(*item);
    return item;
}

RoutineHandle ItemStack::RemoveJumpTo(const Ref<Transform>& target) {
    const Ref<ItemObject> item = Remove();
    if (!item) {
        return {};
    }
    // One that is still landing would have become pickable.
    const bool isPickable = item->IsPickable() || _itemsArePickable;
    item->SetIsPickable(false);
    return item->StartRoutine(RestorePickableAfter(item->JumpTo(target), *item, isPickable));
}

RoutineHandle ItemStack::RemoveJumpToAndUnspawn(const Ref<Transform>& target) {
    const Ref<ItemObject> item = Remove();
    if (!item) {
        return {};
    }
    item->SetIsPickable(false);
    const RoutineHandle jump = item->JumpTo(target, {}, {}, AnimationUtils::DefaultJumpHeight, target->Owner());
    return Routines::Start(UnspawnAfter(jump, *item));
}

void ItemStack::RemoveAndUnspawn() {
    Remove()->Unspawn();
}

// An item that is not in a slot is ignored. The record keeps its length even when the top item
// goes: that slot becomes a hole like the others, until it is filled again or Remove strips it.
void ItemStack::NotifyItemObjectRemoved(ItemObject& item) {
    const auto found = std::find(Slots().begin(), Slots().end(), &item);
    if (found == Slots().end()) {
        return;
    }
    const auto slot = static_cast<int>(found - Slots().begin());
    *found = nullptr;
    _profile->Values[slot] = 0;
    _sparceIndexes.insert(slot);
    OnRemoved(item);
    if (_itemsCanFall) {
        ScheduleFallCheck();
    }
}

// Later changes go into a copy, so the record that was handed in keeps the state of this moment.
void ItemStack::NotifyLevelLeft() {
    _profile = std::make_shared<GameProfile>(*_profile);
}

bool ItemStack::SpawnAndAdd(ItemData& itemData, int value) {
    // Room is checked before the spawn, so a refusal leaves no stray item behind.
    return HasRoomFor(RangeMin(value, 1)) && Add(*SpawnItem(itemData, Vectors::Zero, value));
}

RoutineHandle ItemStack::SpawnAndAddJumpTo(const Transform& source, ItemData& itemData, int value) {
    return HasRoomFor(RangeMin(value, 1)) ? AddJumpTo(*SpawnItem(itemData, source.Position(), value)) : RoutineHandle();
}

void ItemStack::OnEnable() {
    // Deactivation cuts jumps and falls short.
    for (int slot = 0; slot <= TopIndex(); ++slot) {
        if (const Ref<ItemObject> item = Slots()[slot]) {
            // The slots already hold the outcome of a fall, so seating finishes it at once.
            Seat(*item, slot);
            item->SetIsPickable(item->IsPickable() || _itemsArePickable);
        }
    }
    // CheckFalls clears this only after its wait, so if it is still set, the check was cut off and
    // has to wait afresh.
    if (_isFallCheckDue) {
        ScheduleFallCheck();
    }
}

// Resizing to the same capacity changes nothing. After Unload has taken the list away, the next
// call refills it with empty slots.
std::vector<Ref<ItemObject>>& ItemStack::Slots() const {
    _itemObjects.resize(static_cast<std::size_t>(_positionStack.Capacity()));
    return _itemObjects;
}

bool ItemStack::Holds(const SpawnedItem& item) const {
    return item && item->Container() == this;
}

/// Returns every item to the pool, and leaves the record as it was.
void ItemStack::Unload() {
    NotifyLevelLeft();
    for (const Ref<ItemObject>& item : std::exchange(_itemObjects, {})) {
        if (item) {
            item->SetContainer(nullptr);
            item->Unspawn();
        }
    }
    _sparceIndexes.clear();
}

/// Drops the slots that cannot be rebuilt and the ids that no slot uses. Returns the kind of each id that is left.
std::vector<Ref<ItemData>> ItemStack::RepairRecord() {
    std::vector<int>& values = _profile->Values;
    values.resize(std::min(values.size(), Slots().size()));

    std::vector<Ref<ItemData>> kinds;
    std::map<int, int> newNumbers;
    int oldNumber = 0;
    for (const std::string& id : std::exchange(_profile->ItemDataIDs, {})) {
        // The old number advances for unused ids too, because it stands for the position in the
        // old list.
        const bool isUsed = std::ranges::find(values, ++oldNumber) != values.end();
        if (const auto kind = isUsed ? GameResources::Instance().GetData<ItemData>(id) : nullptr) {
            kinds.push_back(kind);
            _profile->ItemDataIDs.push_back(id);
            newNumbers[oldNumber] = static_cast<int>(kinds.size());
        }
    }
    // With ids {a, b, c}, values {1, 3, 0, 2} and no data for b, the kinds are {a, c}, 3 becomes
    // 2, and the values end as {1, 2, 0, 0}. Holes stay 0, as old numbers start at 1.
    for (int& value : values) {
        value = newNumbers.contains(value) ? newNumbers.at(value) : 0;
    }
    return kinds;
}

int ItemStack::RecordNumberOf(const ItemData& itemData) {
    std::vector<std::string>& ids = _profile->ItemDataIDs;
    // An offset and not an iterator, so it still holds after the push. With ids {a, b}, item b
    // gives 2, and a new c is appended and gives 3.
    const auto index = std::ranges::find(ids, itemData.Id()) - ids.begin();
    if (index == std::ssize(ids)) {
        ids.push_back(itemData.Id());
    }
    return static_cast<int>(index) + 1;
}

int ItemStack::TakeFreeSlot() {
    if (_sparceIndexes.empty()) {
        // Without holes the count equals the number of slots, so the room check in Add keeps the
        // new index within capacity.
        _profile->Values.push_back(0);
        return TopIndex();
    }
    // The lowest hole has no hole beneath it, so nothing is put into mid-air.
    return _sparceIndexes.extract(_sparceIndexes.begin()).value();
}

void ItemStack::Seat(ItemObject& item, int slot) {
    Slots()[slot] = item;
    item.SetContainer(this);
    item.StopJump();
    item.GetTransform().SetParent(GetTransform(), KeepPose::Local);
    // At the stack's own scale, which may be anything while its building grows into view.
    item.GetTransform().SetLocalPose(_positionStack.GetLocalPosition(slot), IdentityRotation, Vectors::One);
}

Routine ItemStack::BecomePickableAfter(RoutineHandle jump, SpawnedItem item, bool isPickable) {
    co_await jump;
    co_await Seconds(PickableDelay);
    // The item may have been taken out during the jump or the delay, and then this stack no longer
    // decides whether it can be picked up.
    if (Holds(item)) {
        item->SetIsPickable(isPickable);
    }
}

void ItemStack::ScheduleFallCheck() {
    _isFallCheckDue = true;
    // Picks made during the wait share the check that is already running, and do not prolong it.
    if (!_checkFallRoutineHandle.IsRunning()) {
        _checkFallRoutineHandle = StartRoutine(CheckFalls());
    }
}

Routine ItemStack::CheckFalls() {
    co_await Seconds(FallCheckDelay);
    _isFallCheckDue = false;
    for (int cell = 0; cell < _positionStack.SlotsPerLayer(); ++cell) {
        CloseHoles(cell);
    }
}

// Walks one column upwards, a layer at a time, with `landing` as its lowest free slot. With 4
// slots to a layer, cell 1 has slots 1, 5 and 9: if 1 is a hole, 5 moves to 1, 9 moves to 5, and 9
// is the hole that remains. Values is not shortened.
void ItemStack::CloseHoles(int cell) {
    const int layerSize = _positionStack.SlotsPerLayer();
    int landing = cell;
    for (int slot = cell; slot <= TopIndex(); slot += layerSize) {
        const Ref<ItemObject> item = Slots()[slot];
        if (!item) {
            continue;
        }
        if (landing != slot) {
            std::swap(Slots()[landing], Slots()[slot]);
            std::swap(_profile->Values[landing], _profile->Values[slot]);
            _sparceIndexes.erase(landing);
            _sparceIndexes.insert(slot);
            item->StartRoutine(Fall(*item, landing));
        }
        landing += layerSize;
    }
}

Routine ItemStack::Fall(SpawnedItem item, int slot) {
    const float floor = _positionStack.GetLocalPosition(slot).y;
    float speed = 0.0f;
    // Ends when the item leaves the stack, or when a later check gives it a lower slot and starts
    // a fall of its own.
    for (; Holds(item) && Slots()[slot] == &*item; co_await NextFrame()) {
        // An item still flying in lands at its old slot first and falls from there.
        if (item->IsJumping()) {
            continue;
        }
        speed += FallAcceleration * Time::Delta();
        Vector3 position = item->GetTransform().LocalPosition();
        // Speed grows before the move: with frames of 0.05 s it is 1 and then 2, for drops of 0.05
        // and 0.1. The clamp returns the floor itself, which makes the exact comparison below
        // reliable.
        position.y = std::max(position.y - speed * Time::Delta(), floor);
        item->GetTransform().SetLocalPosition(position);
        if (position.y == floor) {
            co_return;
        }
    }
}

}  // namespace switchback
