/*
 * Lines hikers up at a rest site and gives them tents one after another. The trigger tells a hiker
 * of the camp, and ServeRestQueue, a loop without end, takes the first in line once it stands
 * still and a tent is usable. AssignTent then links hiker and tent in both directions. The saved
 * state is one record per tent, matched by position in the list.
 */
#include "world/camps/camp.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "foundation/physics/trigger_listeners.h"
#include "navigation/navigators/navigator.h"
#include "navigation/places/navigation_queue.h"
#include "world/economy/building.h"
#include "world/hikers/hiker_ai.h"
#include "world/items/money_stack.h"

namespace switchback {
namespace {

constexpr float SecondsBetweenGuests = 1.0f;
constexpr float TentCheckSeconds = 0.1f;

}  // namespace

void Camp::GameProfile::Fields(FieldVisitor& field) {
    field("Tents", Tents);
}

void Camp::AssignTent(Tent& tent, HikerAI& hiker) {
    hiker.AssignTent(tent);
    tent.RegisterHiker(hiker);
}

void Camp::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_tents", _tents);
    field("_moneyStack", _moneyStack);
    field("_reparatorSpotBuilding", _reparatorSpotBuilding);
}

void Camp::LoadProfile(std::shared_ptr<GameProfile> profile) {
    _profile = std::move(profile);
    // Makes the record as long as the list of tents. With two saved entries and three tents, index
    // 2 starts out null and is filled below; entries beyond the last tent are dropped.
    _profile->Tents.resize(_tents.size());
    for (std::size_t index = 0; index < _tents.size(); ++index) {
        // A reference, so that a new record lands in the camp's profile and the tent writes to the
        // same object.
        std::shared_ptr<Tent::GameProfile>& record = _profile->Tents[index];
        if (!record) {
            record = std::make_shared<Tent::GameProfile>();
        }
        _tents[index]->LoadProfile(record);
    }
}

bool Camp::IsBuilt() const {
    return std::ranges::any_of(_tents, &Tent::IsBuilt);
}

bool Camp::HasValidTent() const {
    return std::ranges::any_of(_tents, &Tent::IsUsable);
}

bool Camp::TryGetUsableTent(Ref<Tent>& tent) const {
    const auto found = std::ranges::find_if(_tents, &Tent::IsUsable);
    tent = found == _tents.end() ? nullptr : *found;
    return tent.IsAlive();
}

bool Camp::TryRegisterToTent(HikerAI& hiker) const {
    Ref<Tent> tent;
    if (!TryGetUsableTent(tent)) {
        return false;
    }
    AssignTent(*tent, hiker);
    return true;
}

void Camp::OnCreate() {
    _restQueue = Owner().FindInChildren<NavigationQueue>();
    Owner().FindInChildren<EventTriggerListener>()->Enter.Subscribe(this, &Camp::OnEntered);
    OnEnable();
}

void Camp::OnEnable() {
    // OnCreate calls this method too, and a second loop would take hikers out of the same line.
    if (!_restQueueRoutineHandle.IsRunning()) {
        _restQueueRoutineHandle = StartRoutine(ServeRestQueue());
    }
}

void Camp::OnEntered(Collider& other) {
    const Ref<HikerAI> hiker = other.Owner().Find<HikerAI>();
    if (hiker && HasValidTent() && !_restQueue->IsFull()) {
        hiker->OnCampEnter(this);
    }
}

Routine Camp::ServeRestQueue() {
    while (true) {
        // A hiker still walking up to the front is not served until it has stopped.
        while (!FirstInLine() || FirstInLine()->IsMoving()) {
            co_await NextFrame();
        }
        while (FirstInLine() && !HasValidTent()) {
            co_await Seconds(TentCheckSeconds);
        }
        // The first in line may have left during the wait for a tent. The outer loop then starts
        // over and waits for the next one.
        if (const Ref<Navigator> first = FirstInLine()) {
            _restQueue->RemoveNavigator(first);
            if (const Ref<HikerAI> hiker = first->Owner().Find<HikerAI>()) {
                TryRegisterToTent(*hiker);
            }
            co_await Seconds(SecondsBetweenGuests);
        }
    }
}

Ref<Navigator> Camp::FirstInLine() const {
    const std::vector<NavigationQueue::Item>& line = _restQueue->Navigators();
    return line.empty() ? nullptr : line.front().Navigator;
}

}  // namespace switchback
