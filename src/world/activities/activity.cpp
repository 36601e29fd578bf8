/*
 * Takes hikers from the trigger or the line to a spot, has them served and sends them on. A hiker
 * past the line has a record that holds its running routine and its reservations. GoToActivity
 * creates the record and starts GoToSpot, which fetches a required good, claims a spot, walks
 * there and hands over to the OnActivity of the derived class. ServeLine feeds waiting hikers into
 * the same path whenever there is room. DropRecord undoes it by stopping the routine and giving
 * the reservations back.
 */
#include "world/activities/activity.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "foundation/geometry/vector3_utils.h"
#include "foundation/physics/trigger_listeners.h"
#include "navigation/navigators/navigator.h"
#include "navigation/places/navigation_position_group.h"
#include "navigation/places/navigation_queue.h"
#include "world/hikers/hiker_ai.h"
#include "world/items/item_pile.h"
#include "world/items/money_stack.h"
#include "world/stations/refill_point_interactable.h"

namespace switchback {
namespace {

constexpr float GoodCheckSeconds = 0.1f;
constexpr float SpotCheckSeconds = 0.2f;
constexpr float LineCheckSeconds = 0.5f;
// A squared distance, so a hiker within about 0.22 units of its spot, measured on the XZ plane,
// has arrived.
constexpr float AtSpotSquared = 0.05f;
/// A hiker who has stood this long while the shelf had goods, and was handed none, cannot get at them.
constexpr float ShelfPatienceSeconds = 10.0f;

}  // namespace

void Activity::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_price", _price);
    field("_moneyStack", _moneyStack);
    field("_refillPointRequired", _refillPointRequired);
}

bool Activity::TryRegister(HikerAI& hiker) {
    // A newcomer may not overtake the line: one waiting hiker turns it away even when a spot is
    // free.
    if (!_navigationQueue->Navigators().empty() || !CanGoToActivity()) {
        return false;
    }
    GoToActivity(hiker);
    return true;
}

bool Activity::TryRegisterToQueue(HikerAI& hiker) {
    if (!_navigationQueue->AddNavigator(hiker.GetNavigator())) {
        return false;
    }
    // ServeLine ends when the line runs empty, so whoever joins next has to start it again. The
    // check keeps a second loop from serving the same line.
    if (!_queueRoutineHandle.IsRunning()) {
        _queueRoutineHandle = StartRoutine(ServeLine());
    }
    return true;
}

void Activity::Unregister(HikerAI& hiker) {
    const bool wasRegistered = DropRecord(hiker);
    _navigationPositionGroup->Remove(hiker.GetNavigator());
    // RemoveNavigator stands first so that it runs even when a record was dropped. A hiker who was
    // neither in the line nor on record is not notified.
    if (_navigationQueue->RemoveNavigator(hiker.GetNavigator()) || wasRegistered) {
        hiker.OnEndActivity(this);
    }
}

void Activity::UnregisterAll() {
    std::erase_if(_registeredHikers, [](const RegisteredHiker& record) { return !record.HikerAI; });
    // Unregister erases the record it is given, which is what brings this loop to its end.
    while (!_registeredHikers.empty()) {
        Unregister(*_registeredHikers.back().HikerAI);
    }
}

bool Activity::CanGoToActivity() {
    // Without a required refill point only the free spots count.
    return !_navigationPositionGroup->IsFull() && !(_refillPointRequired && _refillPointRequired->IsEmpty());
}

void Activity::OnEndActivity(HikerAI& hiker, bool applyReward) {
    if (applyReward) {
        hiker.LootMoney(_moneyStack, _price);
    }
    _navigationPositionGroup->Remove(hiker.GetNavigator());
    hiker.OnEndActivity(this);
}

Routine Activity::Serve(Ref<HikerAI> hiker) {
    co_await Seconds(ServiceSeconds);
    OnEndActivity(*hiker, true);
}

// The refill point's registration and the entry in the record are made together, because
// DropRecord gives back exactly what is listed. A hiker without a record reserves nothing.
void Activity::Reserve(const HikerAI& hiker, const Ref<RefillPointInteractable>& refillPoint) {
    if (RegisteredHiker* record = FindRecord(hiker)) {
        refillPoint->RegisterHiker();
        record->Reservations.push_back(refillPoint);
    }
}

void Activity::OnCreate() {
    _navigationQueue = Owner().FindInChildren<NavigationQueue>();
    _navigationPositionGroup = Owner().FindInChildren<NavigationPositionGroup>();
    Owner().FindInChildren<EventTriggerListener>()->Enter.Subscribe(this, &Activity::OnEntered);
}

void Activity::OnEntered(Collider& other) {
    const Ref<HikerAI> hiker = other.Owner().Find<HikerAI>();
    // Nobody is registered here. The hiker is told of the activity and is left out when the line
    // is full.
    if (hiker && !_navigationQueue->IsFull()) {
        hiker->OnActivityEnter(this);
    }
}

void Activity::GoToActivity(HikerAI& hiker) {
    _registeredHikers.push_back({.HikerAI = hiker});
    OnGoToActivity(hiker);
    const RoutineHandle way = hiker.StartRoutine(GoToSpot(hiker));
    // The way may already be over when StartRoutine returns, and the record may have gone with it,
    // so the record is looked up anew and only a running handle is stored.
    if (RegisteredHiker* record = FindRecord(hiker); record && way.IsRunning()) {
        record->ActivityRoutine = way;
    }
}

Routine Activity::GoToSpot(Ref<HikerAI> hiker) {
    if (_refillPointRequired) {
        co_await FetchGood(hiker);
        // FetchGood also returns empty-handed, when the pile is full or the hiker's patience has
        // run out.
        if (!CarriesGood(*hiker)) {
            OnEndActivity(*hiker, false);
            co_return;
        }
    }

    std::shared_ptr<NavigationPositionGroup::INavigatorInfo> claim;
    if (!_navigationPositionGroup->Add(hiker->GetNavigator(), claim)) {
        // Others took the spots while it was fetching.
        DropRecord(*hiker);
        if (!TryRegisterToQueue(*hiker)) {
            OnEndActivity(*hiker, false);
        }
        co_return;
    }

    const Vector3 spot = claim->Waypoint()->Pos();
    hiker->GetNavigator().MoveTo(spot, true);
    // One who cannot get all the way is served as near as it has come.
    while (Vector3Utils::SqrDistanceXZ(hiker->GetNavigator().Position(), spot) > AtSpotSquared &&
           hiker->IsTravelling()) {
        co_await Seconds(SpotCheckSeconds);
    }
    co_await NextFrame();

    const RoutineHandle service = OnActivity(*hiker);
    // From here on the record has to hold the service, or DropRecord would stop a way that is
    // already over and let the service run on.
    if (RegisteredHiker* record = FindRecord(*hiker)) {
        record->ActivityRoutine = service;
    }
}

Routine Activity::FetchGood(Ref<HikerAI> hiker) {
    Reserve(*hiker, _refillPointRequired);
    hiker->GetNavigator().MoveTo(_refillPointRequired->TriggerPosition(), true);
    float secondsInVain = 0.0f;
    while (!CarriesGood(*hiker) && !hiker->Pile().IsFull() && secondsInVain < ShelfPatienceSeconds) {
        co_await Seconds(GoodCheckSeconds);
        // Walking, or waiting at an empty shelf, sets the count back to zero. Only checks in a row
        // without hope add up: at 0.1 seconds each, about a hundred of them use up the 10 seconds.
        const bool hasHope = hiker->IsTravelling() || _refillPointRequired->IsEmpty();
        secondsInVain = hasHope ? 0.0f : secondsInVain + GoodCheckSeconds;
    }
    // This reservation was pushed after those made in OnGoToActivity, so taking the last one
    // leaves the others in place.
    FindRecord(*hiker)->Reservations.pop_back();
    _refillPointRequired->UnregisterHiker();
}

Routine Activity::ServeLine() {
    while (!_navigationQueue->Navigators().empty()) {
        // The front of the line is left where it is while the spots are taken or the required
        // shelf is empty.
        if (!CanGoToActivity()) {
            co_await Seconds(LineCheckSeconds);
            continue;
        }
        const Ref<Navigator> first = _navigationQueue->Navigators().front().Navigator;
        _navigationQueue->RemoveNavigator(first);
        // A navigator that is no hiker has already left the line by now, so it cannot block those
        // behind it.
        if (const Ref<HikerAI> hiker = first->Owner().Find<HikerAI>()) {
            GoToActivity(*hiker);
        }
    }
}

bool Activity::CarriesGood(const HikerAI& hiker) const {
    return hiker.Pile().Contains(*_refillPointRequired->Item());
}

// The pointer leads into the vector and is good only until a record is added or erased. Look it up
// again after every wait.
Activity::RegisteredHiker* Activity::FindRecord(const HikerAI& hiker) {
    const auto found = std::ranges::find_if(_registeredHikers,
                                            [&](const RegisteredHiker& record) { return record.HikerAI == &hiker; });
    return found == _registeredHikers.end() ? nullptr : &*found;
}

bool Activity::DropRecord(const HikerAI& hiker) {
    RegisteredHiker* record = FindRecord(hiker);
    if (!record) {
        return false;
    }
    record->ActivityRoutine.Kill();
    for (const Ref<RefillPointInteractable>& refillPoint : record->Reservations) {
        if (refillPoint) {
            refillPoint->UnregisterHiker();
        }
    }
    // Subtracting the start of the vector turns the pointer into an index: the third record gives
    // 2.
    _registeredHikers.erase(_registeredHikers.begin() + (record - _registeredHikers.data()));
    return true;
}

}  // namespace switchback
